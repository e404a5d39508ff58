vastrel_sources(
  UserInput/ClickDebug.cpp
  UserInput/ClickHandler.cpp
  UserInput/ClickSceneCheck.cpp
  UserInput/CursorRotate.cpp
  UserInput/DefaultInput.cpp
  UserInput/MouseHandler.cpp
  UserInput/PinchInput.cpp
  UserInput/PointerOverUI.cpp
  UserInput/RotateInput.cpp
  UserInput/SimpleWorldClickHandler.cpp
)
vastrel_deps(engine_input engine_physics engine_render engine_ui engine_data fmt::fmt)
