/*
 * Start-up work for the instruments, in two independent static calls: one makes the instrument
 * types known to the registry by name, the other loads every instrument asset and has it read its
 * saved state. Neither keeps anything in this class.
 */
#include "game/Core/FossilInstruments/FossilInstrumentsInit.h"

#include "engine/Data/Resources.h"
#include "engine/Data/TypeRegistry.h"
#include "game/Core/FossilInstruments/DefaultInstrumentReset.h"
#include "game/Core/FossilInstruments/FossilInstrumentInteract.h"

namespace Core::FossilInstruments {

void FossilInstrumentsInit::Init() {
    for (FossilInstrument* instrument : Engine::Resources::LoadAll<FossilInstrument>()) instrument->Load();
}

void FossilInstrumentsInit::RegisterTypes() {
    using Engine::TypeRegistry;
    // The strings match what each asset's TypeName returns; a renamed type needs both changed
    // together.
    TypeRegistry::Asset<FossilInstrumentData>("FossilInstrumentData");
    TypeRegistry::Asset<StandardFossilInstrumentData>("StandardFossilInstrumentData");
    TypeRegistry::Asset<RangeFossilInstrumentData>("RangeFossilInstrumentData");
    TypeRegistry::Asset<FossilInstrumentSounds>("FossilInstrumentSounds");
    TypeRegistry::Asset<FossilInstrument>("FossilInstrument");
    TypeRegistry::Asset<FossilInstrumentBox>("FossilInstrumentBox");
    TypeRegistry::Asset<FossilInstrumentInteract>("FossilInstrumentInteract");
    TypeRegistry::Component<DefaultInstrumentReset>("DefaultInstrumentReset");
    // The method is registered under a name as well, so it can be found by string and not only
    // called from code.
    TypeRegistry::Component<InstrumentHealthReset>("InstrumentHealthReset")
        .Method("RestoreHealth", &InstrumentHealthReset::RestoreHealth);
}
}  // namespace Core::FossilInstruments
