#pragma once

namespace Core::Stone {
// The stone data assets and fragment components, and the piece graph's components, for data files.
void RegisterStoneTypes();
}  // namespace Core::Stone
