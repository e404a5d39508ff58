vastrel_sources(
  Boosters/BoosterInfoDescription.cpp
  Boosters/BoosterSound.cpp
  Boosters/NotActiveBoosters.cpp
  Boosters/TimeBoosterIcon.cpp
)
vastrel_deps(engine_audio engine_physics engine_render engine_ui game_core)
