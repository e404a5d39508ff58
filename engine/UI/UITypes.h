#pragma once

namespace Engine {
// Registers the UI components, and GameObject's SetActive, for data files and editor events; call before any
// data loads (repeating is harmless). Image sprites are art paths (see engine/Render/RenderCodecs.h), text
// fonts font paths or null (see UiCodecs.h).
void RegisterUITypes();
}  // namespace Engine
