vastrel_sources(
  Geometry/ColliderTools.cpp
  Geometry/InsideColliderAction.cpp
  Geometry/MeshTools.cpp
)
vastrel_deps(engine_geometry engine_physics)
