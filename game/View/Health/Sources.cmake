vastrel_sources(
  Health/HealthOutputs.cpp
)
vastrel_deps(engine_ui)
