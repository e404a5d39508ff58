#pragma once

namespace DialogSystem {
// The dialog types data files name; harmless to call again.
void RegisterTypes();
}  // namespace DialogSystem
