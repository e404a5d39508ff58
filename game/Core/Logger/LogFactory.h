#pragma once

#include <memory>

#include "game/Core/Logger/ILogger.h"

namespace Core::Logger {

// The process-wide default logger: a DebugLogger made on first use, alive until the process ends.
class LogFactory {
public:
    static ILogger& GetDefault();

private:
    static inline std::unique_ptr<ILogger> instance;
};
}  // namespace Core::Logger
