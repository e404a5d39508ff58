#include "tools/ContentGen/Generators.h"
namespace ContentGen { void GenerateUi(Output&) {} }
