#include "tools/ContentGen/Generators.h"
