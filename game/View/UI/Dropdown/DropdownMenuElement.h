#pragma once

#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"
#include "game/Localization/LocalizedTable.h"
#include "game/View/UI/Dropdown/DropdownMenuElementData.h"

namespace Korvath::UI::Dropdown {

// One entry of a dropdown menu, made from the entry template by DropdownMenu and given its record by
// Init before it first wakes. A press raises Clicked with the entry, then the record's own Clicked.
// While enabled its caption follows the language.
class DropdownMenuElement final : public Localization::LocalizedTable {
public:
    // Stores the record, then shows the entry; returns the entry.
    DropdownMenuElement& Init(DropdownMenuElementData data);
    const DropdownMenuElementData& Data() const { return _data; }
    DropdownClicked& Clicked() { return _clicked; }
    // Presses the entry, as its button does.
    void OnClick();

    void Reflect(Engine::Reflector& reflector) override;
    std::string_view TypeName() const override { return "DropdownMenuElement"; }

    Engine::Ref<Engine::Image> _image;
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::Text> _caption;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ApplyData();
    std::string CaptionText() const;

    DropdownClicked _clicked;
    DropdownMenuElementData _data;
    bool _initialized = false;
    bool _woken = false;
    Engine::Connection _click;
    Engine::Connection _locale;
};
}  // namespace Korvath::UI::Dropdown
