vastrel_sources(
  Common/SedimentaryRockListener.cpp
)
vastrel_deps(engine_data)
