vastrel_sources(
  CommonUI/UISound.cpp
  CommonUI/UiPlacement.cpp
)
vastrel_deps(engine_audio engine_animation engine_ui game_core)
