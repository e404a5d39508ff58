vastrel_sources(
  UserInput/CursorRotate.cpp
  UserInput/DefaultInput.cpp
  UserInput/MouseHandler.cpp
  UserInput/PinchInput.cpp
  UserInput/RotateInput.cpp
)
vastrel_deps(engine_input engine_physics)
