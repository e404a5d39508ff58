#pragma once

namespace Core {
// Registers the components of game/Core for data files; call before any data loads (repeating is harmless).
void RegisterTypes();
}  // namespace Core
