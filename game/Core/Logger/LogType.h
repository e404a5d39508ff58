/*
 * Severity of a message, by which DebugLogger picks the engine log call.
 */
#pragma once

namespace Core::Logger {
enum class LogType { Info = 0, Warning = 1, Error = 2 };
}  // namespace Core::Logger
