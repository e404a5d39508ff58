vastrel_sources(
  LocationStatistics/LocationStatistics.cpp
)
vastrel_deps(engine_data)
