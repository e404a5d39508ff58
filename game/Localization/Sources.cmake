vastrel_sources(
  LocalizedTable.cpp
  RegisterTypes.cpp
)
vastrel_deps(engine_platform engine_ui engine_data)
