vastrel_sources(
  Fossil/ArtFiles.cpp
  Fossil/FossilData.cpp
  Fossil/FossilDice.cpp
  Fossil/FossilRarity.cpp
  Fossil/FossilSounds.cpp
  Fossil/FossilStats.cpp
)
vastrel_deps(engine_data engine_render engine_audio engine_geometry lib_memorysavesystem lib_quovarextentions)
