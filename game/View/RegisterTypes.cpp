#include "game/View/RegisterTypes.h"

#include "engine/Data/TypeRegistry.h"
#include "game/View/CommonUI/UISound.h"
#include "game/View/Errors/ErrorPanel.h"
#include "game/View/UI/ButtonCaption.h"
#include "game/View/UI/ButtonClickHandler.h"
#include "game/View/UI/ButtonClickSound.h"
#include "game/View/UI/HideMenuButton.h"
#include "game/View/UI/SettingsLoader.h"
#include "game/View/UI/Tab.h"

namespace View {
// One line per type, grouped by folder in folder order.
void RegisterTypes() {
    using Engine::TypeRegistry;
    TypeRegistry::Component<Common::UI::UISound>("UISound").Method("Play", &Common::UI::UISound::Play);
    TypeRegistry::Component<Errors::ErrorPanel>("ErrorPanel")
        .Method("Show", &Errors::ErrorPanel::Show)
        .Method("Hide", &Errors::ErrorPanel::Hide);
    using namespace Korvath::UI;
    TypeRegistry::Component<ButtonCaption>("ButtonCaption");
    TypeRegistry::Component<ButtonClickHandler>("ButtonClickHandler")
        .Method("OnClick", &ButtonClickHandler::OnClick);
    TypeRegistry::Component<ButtonClickSound>("ButtonClickSound");
    TypeRegistry::Component<HideMenuButton>("HideMenuButton")
        .Method("Hide", &HideMenuButton::Hide)
        .Method("Show", &HideMenuButton::Show)
        .Method("Toogle", &HideMenuButton::Toogle)
        .Method("SetIsHiden", &HideMenuButton::SetIsHiden);
    TypeRegistry::Component<SettingsLoader>("SettingsLoader");
    TypeRegistry::Component<Tab>("Tab").Method("Enable", &Tab::Enable);
}
}  // namespace View
