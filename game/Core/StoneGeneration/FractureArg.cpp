/*
 * Carries fracture settings from a data asset to the code that cuts meshes. Reflect fills the
 * fields, Settings copies them into the engine's struct, and SetFractureShatter hands that copy to
 * a RuntimeFracture before it cuts.
 */
#include "game/Core/StoneGeneration/FractureArg.h"

#include "engine/Data/Reflector.h"
#include "engine/Data/Resources.h"
#include "game/Core/StoneGeneration/RuntimeFracture.h"

namespace Core::FossilAndStone {

Engine::FractureSettings FractureArg::Settings() const {
    Engine::FractureSettings settings;
    settings.AmountOfFragments = amountOfFragments;
    settings.AbsoluteSize = absoluteSize;
    settings.RelativeSize = relativeSize;
    settings.RemoveCollinear = removeCollinear;
    settings.Decompose = decompose;
    settings.InputPrecap = inputPrecap;
    return settings;
}

void FractureArg::SetFractureShatter(RuntimeFracture& shatter) const {
    shatter.SetSettings(Settings());
}

FractureArg* FractureArg::StoneExample() {
    return Load("StoneExample");
}
FractureArg* FractureArg::FossilExample() {
    return Load("FossilExample");
}
// The path is the folder plus the name: "StoneExample" gives "SplitBehavior/StoneExample". FOLDER
// already ends in a slash.
FractureArg* FractureArg::Load(std::string_view name) {
    return Engine::Resources::Load<FractureArg>(std::string(FOLDER) + std::string(name));
}

// A new setting needs a line here and one in Settings(), or it never gets from the data to the
// cut.
void FractureArg::Reflect(Engine::Reflector& r) {
    ScriptableObject::Reflect(r);
    r("absoluteSize", absoluteSize);
    r("relativeSize", relativeSize);
    r("amountOfFragments", amountOfFragments);
    r("removeCollinear", removeCollinear);
    r("decompose", decompose);
    r("inputPrecap", inputPrecap);
}
}  // namespace Core::FossilAndStone
