vastrel_sources(
  CommonUI/UISound.cpp
)
vastrel_deps(engine_audio game_core)
