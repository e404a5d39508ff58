/*
 * Fills the engine's type registry for the View side of the game: one long function runs from top
 * to bottom and ties a text name to each C++ type. An entry starts with Component or Asset, and
 * Method and Requires are chained onto it to add the methods callable by name and the names it
 * needs. No entry uses another's result. What they share is one flat set of names, and the
 * namespace directives opened on the way, which change how later lines are read.
 */
#include "game/View/RegisterTypes.h"

#include "engine/Data/TypeRegistry.h"
#include "game/View/Abilities/RockAbilityPrice.h"
#include "game/View/Animations/RotationAnimation.h"
#include "game/View/Boosters/BoosterInfoDescription.h"
#include "game/View/Boosters/NotActiveBoosters.h"
#include "game/View/Boosters/TimeBoosterIcon.h"
#include "game/View/CameraComponents/CameraMovement.h"
#include "game/View/CoinEffect/MoneyEffectLinker.h"
#include "game/View/CoinEffect/MoneyStarter.h"
#include "game/View/CommonUI/UISound.h"
#include "game/View/Effects/LifeTime.h"
#include "game/View/Effects/RockHitEffectInput.h"
#include "game/View/Errors/ErrorPanel.h"
#include "game/View/Fossil/CleanedFossilInfo.h"
#include "game/View/Fossil/FossilHealthListener.h"
#include "game/View/Fossil/FossilStatsLabels.h"
#include "game/View/Fossil/SellFossilLabel.h"
#include "game/View/FossilInstruments/InstrumentPanels.h"
#include "game/View/FossilInstruments/InstrumentSoundEvents.h"
#include "game/View/FossilInstruments/InstrumentWidgets.h"
#include "game/View/FossilInstruments/ToolbarImageSwither.h"
#include "game/View/GameStates/ImmortalRockMessageShower.h"
#include "game/View/Health/HealthOutputs.h"
#include "game/View/Inventory/BackpackView.h"
#include "game/View/Inventory/CollectedItemsCapacityLabel.h"
#include "game/View/Inventory/CollectedItemsInventory.h"
#include "game/View/Inventory/InventoryFeedback.h"
#include "game/View/Inventory/UnloadFromBackpack.h"
#include "game/View/LookableObjectSystem/LookInput.h"
#include "game/View/LookableObjectSystem/LookableObject.h"
#include "game/View/LookableObjectSystem/LookableObjectSelector.h"
#include "game/View/MovingObjectSystem/MovingObjectSideView.h"
#include "game/View/RandomSpriteSystem/RandomSprite.h"
#include "game/View/Rock/FossilDamageEffect.h"
#include "game/View/Rock/IdleCameraToStone.h"
#include "game/View/RockCounter/NotReadyRockCounterCaption.h"
#include "game/View/RockCounter/NotReadyRockCounterTutorialCaption.h"
#include "game/View/RockInput/InspectScaling.h"
#include "game/View/SmoothUI/SmoothCounter.h"
#include "game/View/Trash/AnimationTimer.h"
#include "game/View/UI/ButtonCaption.h"
#include "game/View/UI/ButtonClickHandler.h"
#include "game/View/UI/ButtonClickSound.h"
#include "game/View/UI/ButtonGroupSystem/ButtonGroup.h"
#include "game/View/UI/ButtonGroupSystem/ElementAnimations.h"
#include "game/View/UI/ColoredToogle.h"
#include "game/View/UI/CurrencyView.h"
#include "game/View/UI/Dropdown/DropdownMenu.h"
#include "game/View/UI/HideMenuButton.h"
#include "game/View/UI/SettingsLoader.h"
#include "game/View/UI/Switcher/ObjectSwitcher.h"
#include "game/View/UI/Switcher/SwipePageSubsciber.h"
#include "game/View/UI/Switcher/UILevelView.h"
#include "game/View/UI/Tab.h"
#include "game/View/UI/UpgradeButton.h"
#include "game/View/UI/UpgradeCostView.h"

namespace View {
// One line per type, grouped by folder in folder order.
void RegisterTypes() {
    using Engine::TypeRegistry;
    // The dig input types come from a function of their own in Rock, so an entry missing from the
    // list below may be made there.
    Rock::RegisterDigInputTypes();
    // Requires takes plain strings, which the compiler cannot check, so they have to be kept in
    // step by hand with the names they refer to.
    TypeRegistry::Component<Abilities::RockAbilityPrice>("RockAbilityPrice").Requires({"label", "stats"});
    TypeRegistry::Component<Boosters::BoosterAudioSource>("BoosterAudioSource");
    TypeRegistry::Component<Boosters::BoosterInfoDescription>("BoosterInfoDescription");
    // Registered through Asset instead of Component, as is BackpackSounds further down; the two
    // are the only assets in this function.
    TypeRegistry::Asset<Boosters::BoosterSound>("BoosterSound");
    TypeRegistry::Component<Boosters::NotActiveSingleUseBooster>("NotActiveSingleUseBooster");
    TypeRegistry::Component<Boosters::NotActiveTimeBooster>("NotActiveTimeBooster");
    TypeRegistry::Component<Boosters::TimeBoosterIcon>("TimeBoosterIcon");
    TypeRegistry::Component<Boosters::TimeBoosterIconCreator>("TimeBoosterIconCreator");
    // The key is the bare class name: the namespaces Common::UI are dropped. A second UISound from
    // another namespace would claim the same key.
    TypeRegistry::Component<Common::UI::UISound>("UISound").Method("Play", &Common::UI::UISound::Play);
    // Each Method pairs a text name with a member pointer. A renamed C++ method breaks the build
    // here and is noticed, but a changed string compiles and only shows where something still
    // calls the old name.
    TypeRegistry::Component<Errors::ErrorPanel>("ErrorPanel")
        .Method("Show", &Errors::ErrorPanel::Show)
        .Method("Hide", &Errors::ErrorPanel::Hide);
    using Korvath::Vastrel::GameStates::ImmortalRockMessageShower;
    TypeRegistry::Component<ImmortalRockMessageShower>("ImmortalRockMessageShower")
        .Method("ShowMessage", &ImmortalRockMessageShower::ShowMessage)
        .Requires({"messageContainer", "_instrumentManager", "_holder"});
    TypeRegistry::Component<Korvath::SmoothUI::SmoothCounter>("SmoothCounter")
        .Method("SetValue", &Korvath::SmoothUI::SmoothCounter::SetValue);
    using namespace Korvath::UI;
    // From here to the end of the function, names from Korvath::UI can be written bare. The
    // directive makes them visible as if they stood in the global namespace, so a class of the
    // same name in View would be found first and registered instead, without an error.
    TypeRegistry::Component<ButtonCaption>("ButtonCaption");
    // SkipMessageButton overrides OnClick, so the method is virtual: this pointer runs the
    // override when the object is of a derived class.
    TypeRegistry::Component<ButtonClickHandler>("ButtonClickHandler")
        .Method("OnClick", &ButtonClickHandler::OnClick);
    TypeRegistry::Component<ButtonClickSound>("ButtonClickSound");
    TypeRegistry::Component<ButtonGroupSystem::ButtonGroup>("ButtonGroup");
    TypeRegistry::Component<ButtonGroupSystem::ButtonGroupElement>("ButtonGroupElement");
    TypeRegistry::Component<ButtonGroupSystem::ElementAnimations>("ElementAnimations")
        .Method("Select", &ButtonGroupSystem::ElementAnimations::Select)
        .Method("Deselect", &ButtonGroupSystem::ElementAnimations::Deselect);
    TypeRegistry::Component<ColoredToogle>("ColoredToogle")
        .Method("Toogle", &ColoredToogle::Toogle)
        .Method("SetIsOn", &ColoredToogle::SetIsOn);
    TypeRegistry::Component<CurrencyView>("CurrencyView");
    TypeRegistry::Component<Dropdown::DropdownMenu>("DropdownMenu")
        .Method("Hide", &Dropdown::DropdownMenu::Hide)
        .Method("OnClick", &Dropdown::DropdownMenu::OnClick);
    // OnClick is also a name on DropdownMenu and ButtonClickHandler. Methods are chained to the
    // entry of their own type, so the same name can be used again on each.
    TypeRegistry::Component<Dropdown::DropdownMenuElement>("DropdownMenuElement")
        .Method("OnClick", &Dropdown::DropdownMenuElement::OnClick);
    // DropdownShower sits directly in Korvath, which no directive opens, so it needs its prefix
    // although the dropdown classes before it do not.
    TypeRegistry::Component<Korvath::DropdownShower>("DropdownShower")
        .Method("Show", &Korvath::DropdownShower::Show);
    TypeRegistry::Component<HideMenuButton>("HideMenuButton")
        .Method("Hide", &HideMenuButton::Hide)
        .Method("Show", &HideMenuButton::Show)
        .Method("Toogle", &HideMenuButton::Toogle)
        .Method("SetIsHiden", &HideMenuButton::SetIsHiden);
    TypeRegistry::Component<SettingsLoader>("SettingsLoader");
    TypeRegistry::Component<Switcher>("Switcher")
        .Method("NextPage", &Switcher::NextPage)
        .Method("PreviousPage", &Switcher::PreviousPage)
        .Method("SetPageIndex", &Switcher::SetPageIndex);
    TypeRegistry::Component<ObjectSwitcher>("ObjectSwitcher").Method("SetOffcet", &ObjectSwitcher::SetOffcet);
    // This pair ends in OnDeselected, while UILevelView further down uses OnDeselect; text that
    // calls one has to match its type.
    TypeRegistry::Component<ObjectSwitcherElement>("ObjectSwitcherElement")
        .Method("OnSelect", &ObjectSwitcherElement::OnSelect)
        .Method("OnDeselected", &ObjectSwitcherElement::OnDeselected);
    TypeRegistry::Component<ObjectSwipeSwitcher>("ObjectSwipeSwitcher");
    TypeRegistry::Component<SwipePageSubsciber>("SwipePageSubsciber")
        .Method("OnSwipe", &SwipePageSubsciber::OnSwipe)
        .Method("OnSwipeEnd", &SwipePageSubsciber::OnSwipeEnd);
    TypeRegistry::Component<Tab>("Tab").Method("Enable", &Tab::Enable);
    // CoinEffect is a namespace on this line and in the MoneyStarter entry; Korvath::CoinEffect
    // below is a class, registered under the same word.
    TypeRegistry::Component<CoinEffect::MoneyEffectLinker>("MoneyEffectLinker")
        .Requires({"_starter", "_instrumentManager"});
    TypeRegistry::Component<CurrencyContainerSystem::EffectLinker>("EffectLinker");
    // The cast picks the StartAnimation that takes no arguments. For a method with several
    // overloads, the bare address would not tell the compiler which one is meant, and the line
    // would not build.
    TypeRegistry::Component<CoinEffect::MoneyStarter>("MoneyStarter")
        .Method("StartAnimation",
                static_cast<void (CoinEffect::MoneyStarter::*)()>(&CoinEffect::MoneyStarter::StartAnimation))
        .Requires({"_object_PREFAB"});
    TypeRegistry::Component<Korvath::LifeTime>("LifeTime");
    TypeRegistry::Component<Korvath::RockHitEffectInput>("RockHitEffectInput")
        .Requires({"_effect_PREFAB", "_fossilInstrumentManager"});
    TypeRegistry::Component<Korvath::CoinEffect>("CoinEffect");
    TypeRegistry::Component<Fossil::FossilHealthListener>("FossilHealthListener").Requires({"_holder"});
    TypeRegistry::Component<Common::StonePieceHealthPanel>("StonePieceHealthPanel")
        .Requires({"_instrumentManager"});
    // The widgets from here down to SelectInstrumentButton get a name and nothing more: these
    // entries expose no method of theirs and list no requirement.
    TypeRegistry::Component<FossilInstruments::InstrumentIconInit>("InstrumentIconInit");
    TypeRegistry::Component<FossilInstruments::HitsLeftLabel>("HitsLeftLabel");
    TypeRegistry::Component<FossilInstruments::InstrumentImage>("InstrumentImage");
    TypeRegistry::Component<FossilInstruments::InstrumentLevelInfo>("InstrumentLevelInfo");
    TypeRegistry::Component<FossilInstruments::InstrumentUpgradeInfo>("InstrumentUpgradeInfo");
    TypeRegistry::Component<FossilInstruments::InstrumentName>("InstrumentName");
    TypeRegistry::Component<FossilInstruments::InstrumentDescription>("InstrumentDescription");
    TypeRegistry::Component<FossilInstruments::SelectInstrumentButton>("SelectInstrumentButton");
    TypeRegistry::Component<FossilInstruments::InstrumentPanelInit>("InstrumentPanelInit")
        .Method("Destroy", &FossilInstruments::InstrumentPanelInit::Destroy);
    // Leading underscores vary from class to class and are part of the name:
    // restoreInstrument_PREFAB has none, _instrumentBox has one, and ImmortalStoneDamageEffect
    // reflects its own box as instrumentBox.
    TypeRegistry::Component<FossilInstruments::BrokenInstrumentListener>("BrokenInstrumentListener")
        .Requires({"restoreInstrument_PREFAB", "_instrumentBox"});
    TypeRegistry::Component<FossilInstruments::InstrumentRestoreCheckButton>("InstrumentRestoreCheckButton");
    TypeRegistry::Component<FossilInstruments::InstrumentRestoreButton>("InstrumentRestoreButton")
        .Method("Restore", &FossilInstruments::InstrumentRestoreButton::Restore)
        .Requires({"_instrumentBox"});
    TypeRegistry::Component<FossilInstruments::InstrumentRestoreLabel>("InstrumentRestoreLabel");
    TypeRegistry::Component<FossilInstruments::InstrumentUpgrade>("InstrumentUpgrade")
        .Method("Upgrade", &FossilInstruments::InstrumentUpgrade::Upgrade);
    TypeRegistry::Component<FossilInstruments::InstrumentUpgradeChecker>("InstrumentUpgradeChecker");
    TypeRegistry::Component<FossilInstruments::InstrumentUpgradeCost>("InstrumentUpgradeCost");
    TypeRegistry::Component<FossilInstruments::Sounds::InstrumentSoundEvents>("InstrumentSoundEvents");
    // Plain FossilInstruments in the neighbouring lines is a different namespace from
    // Korvath::FossilInstruments, so this class has to be written with its full path.
    TypeRegistry::Component<Korvath::FossilInstruments::UI::ToolbarImageSwither>("ToolbarImageSwither");
    TypeRegistry::Component<FossilInstruments::ButtonGroupInstrumentChanger>("ButtonGroupInstrumentChanger")
        .Requires({"_group", "_instrumentBox"});
    TypeRegistry::Component<Health::SliderHealthOutput>("SliderHealthOutput");
    TypeRegistry::Component<Health::WholeHeart>("WholeHeart");
    TypeRegistry::Component<Health::WholeHeartContainer>("WholeHeartContainer").Requires({"heart_PREFAB"});
    TypeRegistry::Component<Health::WholeHeartOutput>("WholeHeartOutput");
    // PlayEffect is declared in DamageFlash, which has no entry of its own here, so both flash
    // components bind the base method. Called by name, it flashes the image without any health
    // change or tap.
    TypeRegistry::Component<Rock::FossilDamageEffect>("FossilDamageEffect")
        .Method("PlayEffect", &Rock::DamageFlash::PlayEffect);
    // No requirement is listed for the instrument box; when it is missing, the component itself
    // logs an error on enabling and does not subscribe.
    TypeRegistry::Component<Rock::ImmortalStoneDamageEffect>("ImmortalStoneDamageEffect")
        .Method("PlayEffect", &Rock::DamageFlash::PlayEffect);
    TypeRegistry::Component<UpgradeButton>("UpgradeButton")
        .Method("UpdateView", &UpgradeButton::UpdateView)
        .Method("OnClick", &UpgradeButton::OnClick);
    TypeRegistry::Component<UILevelView>("UILevelView")
        .Method("OnSelect", &UILevelView::OnSelect)
        .Method("OnDeselect", &UILevelView::OnDeselect);
    TypeRegistry::Component<UpgradeCostView>("UpgradeCostView")
        .Method("UpdateCost", &UpgradeCostView::UpdateCost)
        .Method("UpdateString", &UpgradeCostView::UpdateString);
    TypeRegistry::Component<Animations::RotationAnimation>("RotationAnimation");
    TypeRegistry::Component<Animations::VibrationAnimation>("VibrationAnimation");
    // Off while an item is in hand, else a drag that turns the rock would also pan the camera.
    TypeRegistry::Component<CameraComponents::CameraMovement>("CameraMovement")
        .Method("SetEnabled", &Engine::Component::SetEnabled);
    // An info panel without its labels shows their raw formats.
    TypeRegistry::Component<Fossil::CleanedFossilInfo>("CleanedFossilInfo").Requires({"labelsObj"});
    TypeRegistry::Component<Fossil::CleanedFossilInfoHolder>("CleanedFossilInfoHolder").Requires({"_holder"});
    TypeRegistry::Component<Fossil::CleanedFossilName>("CleanedFossilName");
    TypeRegistry::Component<Fossil::CleanedFossilNameWithRarity>("CleanedFossilNameWithRarity");
    TypeRegistry::Component<Fossil::CleanedFossilRarity>("CleanedFossilRarity");
    TypeRegistry::Component<Fossil::CleanedFossilDescription>("CleanedFossilDescription");
    TypeRegistry::Component<Fossil::CleanedFossilProfit>("CleanedFossilProfit");
    TypeRegistry::Component<Fossil::CleanedFossilSellInfo>("CleanedFossilSellInfo");
    TypeRegistry::Component<Fossil::SellFossilLabel>("SellFossilLabel").Requires({"label", "_holder"});
    {
        using namespace Korvath::Vastrel::Inventory;
        // The braces end the Korvath::Vastrel::Inventory directive with this group. Without them
        // its names would stay visible for the rest of the function and could clash with those
        // that follow.
        TypeRegistry::Component<CollectedItemButton>("CollectedItemButton");
        TypeRegistry::Component<CollectedItemsCapacityLabel>("CollectedItemsCapacityLabel")
            .Method("UpdateLabel", &CollectedItemsCapacityLabel::UpdateLabel);
        TypeRegistry::Component<CollectedItemsInventory>("CollectedItemsInventory")
            .Method("Refresh", &CollectedItemsInventory::Refresh)
            .Method("DisableButtons", &CollectedItemsInventory::DisableButtons)
            .Method("ShowButtons", &CollectedItemsInventory::ShowButtons);
        TypeRegistry::Component<UnloadFromBackpack>("UnloadFromBackpack")
            .Method("Do", &UnloadFromBackpack::Do);
        TypeRegistry::Component<Korvath::UI::UnloadButton>("UnloadButton")
            .Method("Unload", &Korvath::UI::UnloadButton::Unload);
        // The leading :: starts the lookup at the global namespace, so nothing the directives
        // bring in can be mistaken for View.
        TypeRegistry::Asset<::View::Inventory::BackpackSounds>("BackpackSounds");
        TypeRegistry::Component<::View::Inventory::BackPackFullIconNotification>(
            "BackPackFullIconNotification");
        TypeRegistry::Component<::View::Inventory::BackpackFullSoundNotification>(
            "BackpackFullSoundNotification");
        TypeRegistry::Component<::View::Inventory::CollectebleItemsContainerEvents>(
            "CollectebleItemsContainerEvents");
        TypeRegistry::Component<::View::Inventory::CollectedItemsMessage>("CollectedItemsMessage");
        using namespace Korvath::UI::Backpack;
        // Korvath::UI::Backpack is opened only now, partway through the block, so its names are
        // visible to the lines below and not to those above.
        TypeRegistry::Component<BackpackView>("BackpackView");
        TypeRegistry::Component<BackpackDropItem>("BackpackDropItem");
        TypeRegistry::Component<ViewElement>("ViewElement").Method("View", &ViewElement::View);
        // SellItem belongs to no namespace. The :: says so in both places, so a SellItem in View
        // or in an opened namespace would not be taken by mistake.
        TypeRegistry::Component<::SellItem>("SellItem").Method("Sell", &::SellItem::Sell);
    }
    {
        using namespace Korvath::LookableObjectSystem;
        // A second block, for the same reason as the inventory one: Korvath::LookableObjectSystem
        // is open for three entries and closed again before the View types that follow.
        TypeRegistry::Component<LookableObject>("LookableObject").Method("Look", &LookableObject::Look);
        TypeRegistry::Component<LookableObjectSelector>("LookableObjectSelector")
            .Method("Deselect", &LookableObjectSelector::Deselect);
        TypeRegistry::Component<LookInput>("LookInput");
    }
    // DirectionChanged is public but not exposed by name: the component subscribes it to the
    // moving object itself when enabled. The key equals what TypeName returns, so a rename touches
    // both.
    TypeRegistry::Component<MovingObjectSystem::MovingObjectSideView>("MovingObjectSideView");
    // Needs no method, since the pick happens in Awake.
    TypeRegistry::Component<RandomSpriteSystem::RandomSprite>("RandomSprite");
    TypeRegistry::Component<Rock::IdleCameraToStone>("IdleCameraToStone");
    TypeRegistry::Component<RockCounter::NotReadyRockCounterCaption>("NotReadyRockCounterCaption")
        .Requires({"_notReadyRockContainer", "_caption"});
    TypeRegistry::Component<RockCounter::NotReadyRockCounterTutorialCaption>(
        "NotReadyRockCounterTutorialCaption");
    TypeRegistry::Component<Trash::AnimationTimer>("AnimationTimer")
        .Method("SetIsPlaying", &Trash::AnimationTimer::SetIsPlaying);
}
}  // namespace View
