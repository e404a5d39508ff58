vastrel_sources(
  StateMachineSystem/SetStateButton.cpp
  StateMachineSystem/StateMashine.cpp
)
vastrel_deps(engine_ui engine_data)
