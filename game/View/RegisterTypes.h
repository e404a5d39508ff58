#pragma once

namespace View {
// Registers the interface kit's and the screens' component types and their editor-callable methods.
void RegisterTypes();
}  // namespace View
