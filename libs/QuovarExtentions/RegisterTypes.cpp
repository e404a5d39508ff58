/*
 * Ties each component type to the name that data files use for it. Those names live in saved data,
 * so changing a string here cuts off files that still use the old one.
 */
#include "libs/QuovarExtentions/RegisterTypes.h"

#include "engine/Data/TypeRegistry.h"
#include "libs/QuovarExtentions/Random/RandomRotate.h"
#include "libs/QuovarExtentions/Random/RandomScale.h"
#include "libs/QuovarExtentions/SpriteCopy.h"
#include "libs/QuovarExtentions/TransformCopy.h"

namespace QuovarExtentions {
void RegisterTypes() {
    using Engine::TypeRegistry;
    TypeRegistry::Component<Random::RandomRotate>("RandomRotate");
    TypeRegistry::Component<Random::RandomScale>("RandomScale");
    TypeRegistry::Component<SpriteCopy>("SpriteCopy");
    TypeRegistry::Component<TransformCopy>("TransformCopy");
}
}  // namespace QuovarExtentions
