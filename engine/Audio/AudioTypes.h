#pragma once

namespace Engine {
// Registers the audio components for data files and editor events; repeated calls are harmless.
void RegisterAudioTypes();
}  // namespace Engine
