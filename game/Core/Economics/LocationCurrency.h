#pragma once

#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "game/Core/Economics/Currency.h"

namespace Core::Economics {

// What a dig earns; paid out into its target currency at every change of the active scene.
class LocationCurrency : public Currency {
public:
    static inline const std::string KEY = "LOCATION_CURRENCY";
    const std::string& SAVE_KEY() const override { return KEY; }
    std::string_view TypeName() const override { return "LocationCurrency"; }

    void Init() override;
    // The target gets this value added (its events fire), then this one is set to 0. Without a target
    // the value stays here, so nothing earned is lost.
    void TransferCurrency();

    void Reflect(Engine::Reflector& reflector) override {
        Currency::Reflect(reflector);
        reflector("_currencyToTransfer", _currencyToTransfer);
    }

    Engine::Ref<Currency> _currencyToTransfer;

private:
    Engine::Connection _sceneChange;
};
}  // namespace Core::Economics
