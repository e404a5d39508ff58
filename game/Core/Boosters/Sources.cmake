vastrel_sources(
  Boosters/BoosterEffects.cpp
  Boosters/BoosterInfo.cpp
  Boosters/SingleUseBooster.cpp
  Boosters/TimeBooster.cpp
  Boosters/TimeBoosterContainer.cpp
)
vastrel_deps(engine_data engine_render engine_platform)
