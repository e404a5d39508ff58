vastrel_sources(
  Errors/ErrorPanel.cpp
)
vastrel_deps(engine_ui)
