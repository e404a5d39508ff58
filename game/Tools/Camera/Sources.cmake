vastrel_sources(
  Camera/CameraTools.cpp
)
vastrel_deps(engine_render)
