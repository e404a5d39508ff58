vastrel_sources(
  InteractSystem/InteractInput.cpp
  InteractSystem/Interacteble.cpp
)
vastrel_deps(engine_input engine_physics engine_render engine_data)
