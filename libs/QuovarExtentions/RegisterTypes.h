#pragma once

namespace QuovarExtentions {
// Registers the library's components for data files; call before any data loads (repeating is harmless).
void RegisterTypes();
}  // namespace QuovarExtentions
