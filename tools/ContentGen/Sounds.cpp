#include "tools/ContentGen/Generators.h"
namespace ContentGen { void GenerateSounds(Output&) {} }
