#pragma once

namespace MessageSystem {
// The message types data files name; harmless to call again.
void RegisterMessageTypes();
}  // namespace MessageSystem
