vastrel_sources(
  MovingObjectSystem/MovingObject.cpp
)
vastrel_deps(engine_animation engine_data lib_quovarextentions)
