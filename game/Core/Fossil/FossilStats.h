#pragma once

#include <memory>
#include <string>

#include "engine/Core/Ref.h"
#include "engine/Render/Sprite.h"
#include "game/Core/Fossil/FossilData.h"
#include "game/Core/Fossil/FossilRarity.h"

namespace Core::Fossil {

// The one concrete fossil kind: what the museum, the backpack and the labels show of it.
class FossilStats : public FossilData {
public:
    float MuseumPofitPerHour() const { return museumProfitPerHour; }
    float SoldCost() const { return soldCost; }
    // Resource path of the museum exhibit's template.
    const std::string& ViewPrefab() const { return viewPrefab; }
    const std::string& ViewName() const { return viewName; }
    const std::string& ViewDescription() const { return viewDescription; }
    // The cleaned fossil's icon, read on first use and kept by the asset.
    const std::shared_ptr<Engine::Sprite>& Icon();
    FossilRarity* GetFossilRarity() const { return fossilRarity.Get(); }

    void Reflect(Engine::Reflector& r) override;

private:
    Engine::Ref<FossilRarity> fossilRarity;
    float museumProfitPerHour = 0;
    float soldCost = 1;
    std::string viewPrefab;
    std::string icon;
    std::string viewName = "{name not found}";
    std::string viewDescription = "{description not found}";
    std::shared_ptr<Engine::Sprite> _iconSprite;
    bool _iconRead = false;
};
}  // namespace Core::Fossil
