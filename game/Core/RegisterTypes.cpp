#include "game/Core/RegisterTypes.h"

#include "engine/Data/TypeRegistry.h"
#include "game/Core/CompleteRock/RockHolderEvents.h"
#include "game/Core/FossilInstruments/FossilInstrumentsInit.h"
#include "game/Core/Fossil/FossilDice.h"
#include "game/Core/Fossil/FossilRarity.h"
#include "game/Core/Fossil/FossilSounds.h"
#include "game/Core/Fossil/FossilStats.h"
#include "game/Core/HideAfterLoadSystem/HideAfterLoad.h"
#include "game/Core/MovingObjectSystem/MovingObject.h"
#include "game/Core/RandomTimeTimer/RandomTimer.h"
#include "game/Core/Stone/StoneRegisterTypes.h"
#include "game/Core/StoneGeneration/FractureArg.h"
#include "game/Core/TimeComponents/ContiniousTimer.h"
#include "game/Core/TimeComponents/SingleUseTimer.h"

namespace Core {
// One line per type, grouped by folder in folder order.
void RegisterTypes() {
    using Engine::TypeRegistry;
    CompleteRock::RockHolderEventsInit::RegisterTypes();
    FossilInstruments::FossilInstrumentsInit::RegisterTypes();
    Stone::RegisterStoneTypes();
    TypeRegistry::Asset<FossilAndStone::FractureArg>("FractureArg");
    TypeRegistry::Asset<Fossil::FossilStats>("FossilStats");
    TypeRegistry::Asset<Fossil::FossilSounds>("FossilSounds");
    TypeRegistry::Asset<Fossil::FossilRarity>("FossilRarity");
    TypeRegistry::Asset<Fossil::FossilDice>("FossilDice");
    TypeRegistry::Component<HideAfterLoadSystem::HideAfterLoad>("HideAfterLoad");
    TypeRegistry::Component<MovingObjectSystem::MovingObject>("MovingObject");
    TypeRegistry::Component<RandomTimeTimer::RandomTimer>("RandomTimer");
    TypeRegistry::Component<TimeComponents::ContiniousTimer>("ContiniousTimer")
        .Method("Reset", &TimeComponents::ContiniousTimer::Reset);
    TypeRegistry::Component<TimeComponents::SingleUseTimer>("SingleUseTimer");
}
}  // namespace Core
