#pragma once

namespace Game {

// Registers the foundation's data types and its start-up hooks with Engine::Startup: the save file's
// reads and the savers, the real-time clock, the currencies and the data assets' start hooks. The app
// calls it once, before Engine::Startup::Run(); calling it again adds the hooks again.
void RegisterFoundation();
// Only the data types (settings, currencies, cycles, the loader), for tools that load data without
// starting the game; RegisterFoundation includes it.
void RegisterFoundationTypes();
}  // namespace Game
