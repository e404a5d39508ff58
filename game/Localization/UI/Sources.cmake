vastrel_sources(
  UI/LocalizedButtonLabel.cpp
  UI/LocalizedStringLabel.cpp
)
vastrel_deps(engine_platform engine_ui engine_data)
