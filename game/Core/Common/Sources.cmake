vastrel_sources(
  Common/HolderListener.cpp
  Common/LookAtItem.cpp
  Common/SedimentaryRockListener.cpp
)
vastrel_deps(engine_data)
