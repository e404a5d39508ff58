/*
 * The null check builds the logger once; later calls return the same object.
 */
#include "game/Core/Logger/LogFactory.h"

#include "game/Core/Logger/DebugLogger.h"

namespace Core::Logger {
ILogger& LogFactory::GetDefault() {
    if (!instance) instance = std::make_unique<DebugLogger>();
    return *instance;
}
}  // namespace Core::Logger
