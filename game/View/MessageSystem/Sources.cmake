vastrel_sources(
  MessageSystem/MessageContainer.cpp
  MessageSystem/MessageShower.cpp
  MessageSystem/RegisterMessageTypes.cpp
  MessageSystem/SkipMessageButton.cpp
)
vastrel_deps(engine_animation engine_platform engine_render engine_ui engine_data game_core)
