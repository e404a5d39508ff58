/*
 * Waits one frame in a coroutine and then deactivates its own object, children included.
 */
#include "game/Core/HideAfterLoadSystem/HideAfterLoad.h"

#include "engine/Core/GameObject.h"

namespace Core::HideAfterLoadSystem {
void HideAfterLoad::Start() { StartCoroutine(HideNextFrame()); }

Engine::Task HideAfterLoad::HideNextFrame() {
    co_await Engine::NextFrame();
    GetGameObject().SetActive(false);
}
}  // namespace Core::HideAfterLoadSystem
