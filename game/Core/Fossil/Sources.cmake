vastrel_sources(
  Fossil/ArtFiles.cpp
  Fossil/FossilCore.cpp
  Fossil/FossilData.cpp
  Fossil/FossilDice.cpp
  Fossil/FossilLinks.cpp
  Fossil/FossilMesh.cpp
  Fossil/FossilRarity.cpp
  Fossil/FossilSoundEvents.cpp
  Fossil/FossilSounds.cpp
  Fossil/FossilStats.cpp
)
vastrel_deps(engine_data engine_render engine_audio engine_geometry engine_physics lib_memorysavesystem
             lib_quovarextentions)
