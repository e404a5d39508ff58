#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Data/Reflector.h"
#include "engine/Data/ScriptableObject.h"

namespace Core::Stone {

// One fragment kind: how hard its pieces are and their maximum health per stone level. A shared data
// asset under "StonePieceStats/"; its name is the id saves carry. An empty health table is reported when
// the asset loads.
class StonePieceStats final : public Engine::ScriptableObject {
public:
    static inline const std::string ResourcesPath = "StonePieceStats/";

    const std::string& ID() const { return GetName(); }
    float Fragility() const { return fragility; }
    const std::vector<float>& MaxBaseHealth() const { return maxBaseHealth; }

    // The loaded kind with this name, or null: a saved id is only ever matched against loaded assets.
    static StonePieceStats* LoadFromResources(std::string_view id);
    static std::vector<StonePieceStats*> LoadFromResources();

    void Reflect(Engine::Reflector& r) override {
        ScriptableObject::Reflect(r);
        r("fragility", fragility);
        r("maxBaseHealth", maxBaseHealth);
    }
    std::string_view TypeName() const override { return "StonePieceStats"; }

protected:
    void OnLoad() override;

private:
    float fragility = 0;
    std::vector<float> maxBaseHealth;
};
}  // namespace Core::Stone
