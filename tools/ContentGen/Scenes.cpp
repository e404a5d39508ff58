#include "tools/ContentGen/Generators.h"
namespace ContentGen { void GenerateScenes(Output&) {} }
