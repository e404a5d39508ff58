vastrel_sources(
  Trash/AnimationTimer.cpp
)
vastrel_deps(engine_animation engine_data lib_quovarextentions)
