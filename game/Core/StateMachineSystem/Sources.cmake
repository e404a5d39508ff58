vastrel_sources(
  StateMachineSystem/StateMashine.cpp
)
