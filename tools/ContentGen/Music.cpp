#include "tools/ContentGen/Generators.h"
namespace ContentGen { void GenerateMusic(Output&) {} }
