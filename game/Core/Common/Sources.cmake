vastrel_sources(
  Common/HolderListener.cpp
  Common/InstantCrushButton.cpp
  Common/LookAtItem.cpp
  Common/RockConverter.cpp
  Common/RockHelper.cpp
  Common/SearchRockInput.cpp
  Common/SedimentaryRockListener.cpp
  Common/UsualRockSelector.cpp
)
vastrel_deps(engine_data engine_ui)
