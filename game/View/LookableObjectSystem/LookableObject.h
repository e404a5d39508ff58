#pragma once

#include <string>

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/UI/EventSystem.h"

namespace Korvath::LookableObjectSystem {
class LookableObjectSelector;

// Something the player can tap to see close up: its selector shows a copy of `_lookableObjectPrefab` (a
// template's resource path) at the viewing spot.
class LookableObject final : public Engine::Component, public Engine::IPointerClickHandler {
public:
    const std::string& LookableObjectPrefab() const { return _lookableObjectPrefab; }
    void SetLookableObjectPrefab(std::string path) { _lookableObjectPrefab = std::move(path); }
    LookableObjectSelector* Selector() const { return _selector.Get(); }

    // Asks the selector to show it, when this component is active and enabled.
    void Look();
    void OnPointerClick(Engine::PointerEventData& data) override;

    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "LookableObject"; }

private:
    Engine::Ref<LookableObjectSelector> _selector;
    std::string _lookableObjectPrefab;
};
}  // namespace Korvath::LookableObjectSystem
