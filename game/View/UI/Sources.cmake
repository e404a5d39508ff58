vastrel_sources(
  UI/ButtonCaption.cpp
  UI/ButtonClickHandler.cpp
  UI/ButtonClickSound.cpp
  UI/ButtonGroupSystem/ButtonGroup.cpp
  UI/ButtonGroupSystem/ElementAnimations.cpp
  UI/ColoredToogle.cpp
  UI/Dropdown/DropdownMenu.cpp
  UI/CurrencyView.cpp
  UI/HideMenuButton.cpp
  UI/Switcher/ObjectSwitcher.cpp
  UI/Switcher/SwipePageSubsciber.cpp
  UI/Switcher/UILevelView.cpp
  UI/Tab.cpp
  UI/UpgradeButton.cpp
  UI/UpgradeCostView.cpp
)
vastrel_deps(engine_ui engine_animation engine_audio game_core game_localization)
