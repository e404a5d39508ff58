vastrel_sources(
  RandomTimeTimer/RandomTimer.cpp
)
vastrel_deps(engine_data lib_quovarextentions)
