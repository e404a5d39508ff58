#pragma once

#include <string>
#include <string_view>

#include "engine/Data/ScriptableObject.h"
#include "engine/Geometry/Fracture.h"

namespace Core::FossilAndStone {
class RuntimeFracture;

// Fracture settings, a data asset under "SplitBehavior/" owned by Resources. Every stone is cut with
// "StoneExample" and every fossil with "FossilExample".
class FractureArg : public Engine::ScriptableObject {
public:
    static constexpr std::string_view FOLDER = "SplitBehavior/";

    const std::string& ID() const { return GetName(); }
    int Amount() const { return amountOfFragments; }
    Engine::FractureSettings Settings() const;
    void SetFractureShatter(RuntimeFracture& shatter) const;

    // Null, with an error naming the path, when the asset is missing.
    static FractureArg* StoneExample();
    static FractureArg* FossilExample();
    static FractureArg* Load(std::string_view name);

    void Reflect(Engine::Reflector& r) override;

private:
    float absoluteSize = 0;
    int relativeSize = 0;
    int amountOfFragments = 0;
    bool removeCollinear = true;
    bool decompose = false;
    bool inputPrecap = false;
};
}  // namespace Core::FossilAndStone
