/*
 * Builds a pop-up menu from records, handles presses of its entries, and converts the records'
 * format arguments to and from JSON. DropdownShower passes its records and a marker's position to
 * DropdownMenu::Show, which makes entries from a template and gives each its record through Init
 * before activating the menu. A press goes through DropdownMenuElement::OnClick, whose first event
 * makes the menu hide and whose second reaches the record's own listeners.
 */
#include "game/View/UI/Dropdown/DropdownMenu.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Data/Reflector.h"
#include "engine/Data/SceneFile.h"
#include "engine/Platform/LocalizationSettings.h"
#include "game/View/CommonUI/UiPlacement.h"

namespace Korvath::UI::Dropdown {

void DropdownMenuElement::Reflect(Engine::Reflector& reflector) {
    LocalizedTable::Reflect(reflector);
    reflector("_image", _image)("_button", _button)("_caption", _caption)("_clicked", _clicked);
}

DropdownMenuElement& DropdownMenuElement::Init(DropdownMenuElementData data) {
    // The record and the flag come first: activating the entry may wake it at once.
    _data = std::move(data);
    _initialized = true;
    if (Engine::Button* button = _button.Get()) button->SetInteractable(_data.Interacteble);
    GetGameObject().SetActive(true);
    // An entry that has not woken yet gets its data applied by Awake instead; one that woke
    // earlier would otherwise keep showing its old record.
    if (_woken) ApplyData();
    return *this;
}

void DropdownMenuElement::Awake() {
    LocalizedTable::Awake();
    if (!_initialized) {
        Engine::Log::Error(GetGameObject().GetName() + " need initialize before use!", this);
        Engine::Destroy(GetGameObject());
        return;
    }
    _woken = true;
    ApplyData();
}

void DropdownMenuElement::OnEnable() {
    if (Engine::Button* button = _button.Get()) _click = button->OnClick().AddListener([this] { OnClick(); });
    _locale = Engine::LocalizationSettings::SelectedLocaleChanged().Add([this](const std::string&) {
        if (_woken) ApplyData();
    });
}

void DropdownMenuElement::OnDisable() {
    _click.Disconnect();
    _locale.Disconnect();
}

void DropdownMenuElement::OnClick() {
    // The menu listens to this event and hides. The record's listeners run after that, so one that
    // calls Show again leaves the menu open.
    _clicked.Invoke(this);
    if (_data.Clicked) _data.Clicked->Invoke(this);
}

std::string DropdownMenuElement::CaptionText() const {
    std::string text = _data.UseLocalization ? GetString(_data.ViewText) : _data.ViewText;
    // Without arguments the text is not treated as a format and is shown exactly as it stands.
    if (_data.ViewTextArguments.empty()) return text;
    return Engine::StringFormat::Format(text, _data.ViewTextArguments);
}

void DropdownMenuElement::ApplyData() {
    if (Engine::Image* image = _image.Get()) image->SetColor(_data.Color);
    if (Engine::Text* caption = _caption.Get()) caption->SetText(CaptionText());
}

void DropdownMenu::Reflect(Engine::Reflector& reflector) {
    Component::Reflect(reflector);
    reflector("_element_PREFAB", _element_PREFAB)("_background", _background)("_content", _content);
}

void DropdownMenu::OnEnable() {
    if (Engine::Button* background = _background.Get())
        _backgroundClick = background->OnClick().AddListener([this] { Hide(); });
}

void DropdownMenu::OnDisable() {
    _backgroundClick.Disconnect();
}

void DropdownMenu::Show(std::vector<DropdownMenuElementData>& datas, glm::vec3 position) {
    RemoveEntries();
    Engine::Transform* content = _content.Get();
    if (content == nullptr) {
        Engine::Log::Error(GetGameObject().GetName() + " has no content to put its entries in", this);
        return;
    }
    for (DropdownMenuElementData& data : datas) {
        // Stored in the caller's record before Init copies it, so that both hold the same event.
        if (!data.Clicked) data.Clicked = std::make_shared<DropdownClicked>();
        Engine::GameObject* made = Engine::Templates::Instantiate(_element_PREFAB, content);
        DropdownMenuElement* element = made ? made->GetComponent<DropdownMenuElement>() : nullptr;
        if (element == nullptr) {
            Engine::Log::Error("The entry template '" + _element_PREFAB + "' of " +
                                   GetGameObject().GetName() + " makes no DropdownMenuElement",
                               this);
            // An object made without the component is removed, and the remaining records still get
            // their entries.
            if (made != nullptr) Engine::Destroy(*made);
            continue;
        }
        element->Init(data);
        _entryClicks.push_back(element->Clicked().AddListener([this](DropdownMenuElement*) { Hide(); }));
        _elementInstances.emplace_back(element);
    }
    View::Common::UI::UiPlacement::SetPosition(*content, position);
    GetGameObject().SetActive(true);
}

void DropdownMenu::Hide() {
    RemoveEntries();
    GetGameObject().SetActive(false);
}

void DropdownMenu::RemoveEntries() {
    _entryClicks.clear();
    std::vector<Engine::Ref<DropdownMenuElement>> entries;
    // The list is emptied before anything is destroyed, so Elements doesn't return entries that
    // are on their way out.
    entries.swap(_elementInstances);
    for (const Engine::Ref<DropdownMenuElement>& entry : entries)
        if (entry) Engine::Destroy(entry->GetGameObject());
}
}  // namespace Korvath::UI::Dropdown

namespace Korvath {
void DropdownShower::Reflect(Engine::Reflector& reflector) {
    Component::Reflect(reflector);
    reflector("_datas", _datas)("_dot", _dot)("_menu", _menu);
}

void DropdownShower::Show() {
    UI::Dropdown::DropdownMenu* menu = _menu.Get();
    Engine::Transform* dot = _dot.Get();
    if (menu == nullptr || dot == nullptr) {
        Engine::Log::Warning("You didn't pass a menu and a place to " + GetGameObject().GetName(), this);
        return;
    }
    // `_datas` goes by reference, so an event that the menu makes for a record stays in it for
    // later calls.
    menu->Show(_datas, View::Common::UI::UiPlacement::Position(*dot));
}
}  // namespace Korvath

namespace Engine {
// Picks the JSON type from the type held; a float and a double both become a JSON number. A value
// of another type leaves `out` as it was.
void JsonCodec<FormatArg>::Write(const FormatArg& value, Json& out, DataContext&) {
    if (const int64_t* whole = value.As<int64_t>())
        out = *whole;
    else if (const float* single = value.As<float>())
        out = *single;
    else if (const double* number = value.As<double>())
        out = *number;
    else if (const bool* flag = value.As<bool>())
        out = *flag;
    else if (const std::string* text = value.As<std::string>())
        out = *text;
}

void JsonCodec<FormatArg>::Read(const Json& in, FormatArg& out, DataContext& context) {
    // Tested before is_number, which is also true for integers: 3 becomes an int64_t and 3.5 a
    // double. Input of another kind, such as null or an array, reports an error and leaves `out`
    // unchanged.
    if (in.is_number_integer())
        out = FormatArg(in.get<int64_t>());
    else if (in.is_number())
        out = FormatArg(in.get<double>());
    else if (in.is_boolean())
        out = FormatArg(in.get<bool>());
    else if (in.is_string())
        out = FormatArg(in.get<std::string>());
    else
        context.Error("expected a number, a string or true or false");
}
}  // namespace Engine
