#pragma once

#include <string_view>

#include "game/Core/Logger/LogType.h"

namespace Core::Logger {

// Where the game's own messages go; LogFactory hands out the default one.
class ILogger {
public:
    virtual ~ILogger() = default;
    virtual void Log(std::string_view message, LogType logType) = 0;
};
}  // namespace Core::Logger
