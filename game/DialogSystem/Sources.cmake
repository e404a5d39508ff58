vastrel_sources(
  Answer.cpp
  AnswerView.cpp
  Dialog.cpp
  DialogRelays.cpp
  Dialoger.cpp
  RegisterTypes.cpp
)
vastrel_deps(engine_data engine_platform engine_render engine_ui)
