#pragma once

namespace Engine {
// Registers the platform components for data files and editor events; repeated calls are harmless.
void RegisterPlatformTypes();
}  // namespace Engine
