/*
 * Carries earnings from one scene to the next currency: Init restores the stored amount and
 * subscribes to scene changes, and each change then runs TransferCurrency.
 */
#include "game/Core/Economics/LocationCurrency.h"

#include <fmt/format.h>

#include "engine/Core/Log.h"
#include "engine/Core/Scene.h"

namespace Core::Economics {

void LocationCurrency::Init() {
    Currency::Init();
    if (!_currencyToTransfer)
        Engine::Log::Error("The location currency has no _currencyToTransfer; its money stays in it", this);
    // The asset lives as long as Resources keeps it; the connection ends with it.
    _sceneChange = Engine::World::ActiveSceneChanged().Add(
        [this](Engine::Scene*, Engine::Scene*) { TransferCurrency(); });
}

void LocationCurrency::TransferCurrency() {
    Currency* target = _currencyToTransfer.Get();
    if (target == nullptr) return;
    if (Value() != 0)
        Engine::Log::Info(fmt::format("The location pays {} into {}", Value(), target->SAVE_KEY()), this);
    // With 30 here and 100 in the target, the target becomes 130 before this one is emptied; the
    // other order would add 0. An amount of 0 still raises both change events.
    target->SetValue(target->Value() + Value());
    SetValue(0);
}
}  // namespace Core::Economics
