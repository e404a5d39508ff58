/*
 * Picks the engine log call by the message's type; the default branch also takes values outside
 * the enum, so no type is dropped.
 */
#include "game/Core/Logger/DebugLogger.h"

#include "engine/Core/Log.h"

namespace Core::Logger {
void DebugLogger::Log(std::string_view message, LogType logType) {
    switch (logType) {
        case LogType::Error:
            Engine::Log::Error(message);
            break;
        case LogType::Warning:
            Engine::Log::Warning(message);
            break;
        default:
            Engine::Log::Info(message);
            break;
    }
}
}  // namespace Core::Logger
