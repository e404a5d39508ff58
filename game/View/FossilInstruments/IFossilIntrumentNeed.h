#pragma once

#include "engine/Core/GameObject.h"
#include "game/Core/FossilInstruments/FossilInstrument.h"

namespace View::FossilInstruments {

// A widget about one instrument, handed its instrument by a card or a panel before it wakes.
class IFossilIntrumentNeed {
public:
    virtual ~IFossilIntrumentNeed() = default;
    virtual Engine::GameObject& gameObject() const = 0;
    virtual void Init(Core::FossilInstruments::FossilInstrument& instrument) = 0;
};
}  // namespace View::FossilInstruments
