vastrel_sources(
  Fossil/CleanedFossilInfo.cpp
  Fossil/FossilHealthListener.cpp
  Fossil/FossilStatsLabels.cpp
  Fossil/HeldFossil.cpp
  Fossil/SellFossilLabel.cpp
)
vastrel_deps(engine_data engine_platform engine_ui game_core game_localization fmt::fmt)
