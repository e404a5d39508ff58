#pragma once

#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Transform.h"
#include "engine/UI/Button.h"
#include "game/View/UI/Dropdown/DropdownMenuElement.h"

namespace Korvath::UI::Dropdown {

// A pop-up menu on its own object: hidden, it is inactive with no entries; Show builds one entry per
// record under `_content`, moves `_content` to the place and activates the menu. Pressing an entry or the
// background hides it. Entries removed go at the end of the frame, so a record's listeners still see
// their entry alive.
class DropdownMenu final : public Engine::Component {
public:
    // The records get an event when they have none. Showing a shown menu replaces its entries.
    void Show(std::vector<DropdownMenuElementData>& datas, glm::vec3 position);
    void Hide();
    void OnClick() { Hide(); }
    const std::vector<Engine::Ref<DropdownMenuElement>>& Elements() const { return _elementInstances; }

    void Reflect(Engine::Reflector& reflector) override;
    std::string_view TypeName() const override { return "DropdownMenu"; }

    // The entry template's resource path ("Prefabs/UI/DropdownMenuElement").
    std::string _element_PREFAB;
    Engine::Ref<Engine::Button> _background;
    Engine::Ref<Engine::Transform> _content;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void RemoveEntries();

    std::vector<Engine::Ref<DropdownMenuElement>> _elementInstances;
    Engine::Connection _backgroundClick;
    std::vector<Engine::Connection> _entryClicks;
};
}  // namespace Korvath::UI::Dropdown

namespace Korvath {

// Shows a fixed menu at a marker; Show is bound in data.
class DropdownShower final : public Engine::Component {
public:
    void Show();

    void Reflect(Engine::Reflector& reflector) override;
    std::string_view TypeName() const override { return "DropdownShower"; }

    std::vector<UI::Dropdown::DropdownMenuElementData> _datas;
    Engine::Ref<Engine::Transform> _dot;
    Engine::Ref<UI::Dropdown::DropdownMenu> _menu;
};
}  // namespace Korvath
