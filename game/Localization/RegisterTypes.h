#pragma once

namespace Korvath::Localization {
// Registers the label bases for data files; call before any data loads (repeating is harmless).
void RegisterTypes();
}  // namespace Korvath::Localization
