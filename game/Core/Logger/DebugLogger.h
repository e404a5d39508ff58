#pragma once

#include "game/Core/Logger/ILogger.h"

namespace Core::Logger {

// Writes to the engine log: Error and Warning to those levels, any other type as plain information.
class DebugLogger final : public ILogger {
public:
    void Log(std::string_view message, LogType logType) override;
};
}  // namespace Core::Logger
