#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "game/Core/CompleteRock/CollectableItemHolder.h"
#include "game/Core/FossilInstruments/FossilInstrumentBox.h"
#include "game/View/MessageSystem/MessageContainer.h"

namespace Korvath::Vastrel::GameStates {

// Tells the player, at every maxNumberOfHits-th strike on the held rock that did no damage, that the rock is
// too hard. A damaging strike leaves the count as it is. The count starts full when a rock is put in hand and
// when the component is enabled.
class ImmortalRockMessageShower final : public Engine::Component {
public:
    void CheckIfStone(::Core::CompleteRock::ICollectableItem* item);
    void CheckHits(const ::Core::FossilInstruments::InstrumentUsedData& data);
    void ShowMessage();
    int HitsLeft() const { return _hits; }

    void Setup(MessageSystem::MessageContainer* container,
               ::Core::FossilInstruments::FossilInstrumentBox* box,
               ::Core::CompleteRock::CollectableItemHolder* holder, int hits);
    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "ImmortalRockMessageShower"; }

protected:
    void OnEnable() override;
    void OnDisable() override { _connections.Clear(); }

private:
    Engine::Ref<MessageSystem::MessageContainer> messageContainer;
    int maxNumberOfHits = 3;
    Engine::Ref<::Core::FossilInstruments::FossilInstrumentBox> _instrumentManager;
    Engine::Ref<::Core::CompleteRock::CollectableItemHolder> _holder;
    int _hits = 0;
    Engine::ConnectionList _connections;
};
}  // namespace Korvath::Vastrel::GameStates
