vastrel_sources(
  Icons/RockIconMaker.cpp
  Icons/RockMimics.cpp
  Icons/ScreenshotTaker.cpp
)
vastrel_deps(engine_data engine_render game_tools)
