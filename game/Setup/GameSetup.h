#pragma once

namespace Game {

// Every type that data files can name, from every engine module and game library. The app, the data lint
// and the end-to-end tests call it before any data loads; calling it again is harmless.
void RegisterAllTypes();

// The types and every start-up hook of the game, for Engine::Startup::Run. Called once by the app.
void RegisterAll();
}  // namespace Game
