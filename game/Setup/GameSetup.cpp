#include "game/Setup/GameSetup.h"

#include "engine/Animation/AnimationTypes.h"
#include "engine/Audio/AudioTypes.h"
#include "engine/Platform/PlatformTypes.h"
#include "game/Core/RegisterTypes.h"
#include "game/FileWorker/Foundation.h"
#include "libs/QuovarExtentions/RegisterTypes.h"

namespace Game {
void RegisterAllTypes() {
    Engine::RegisterAnimationTypes();
    Engine::RegisterAudioTypes();
    Engine::RegisterPlatformTypes();
    QuovarExtentions::RegisterTypes();
    Core::RegisterTypes();
    RegisterFoundationTypes();
}

void RegisterAll() {
    RegisterAllTypes();
    RegisterFoundation();
}
}  // namespace Game
