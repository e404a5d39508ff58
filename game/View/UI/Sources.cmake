vastrel_sources(
  UI/ButtonCaption.cpp
  UI/ButtonClickHandler.cpp
  UI/ButtonClickSound.cpp
  UI/HideMenuButton.cpp
  UI/Tab.cpp
)
vastrel_deps(engine_ui engine_animation engine_audio)
