vastrel_sources(
  FossilInstruments/InstrumentPanels.cpp
  FossilInstruments/InstrumentSoundEvents.cpp
  FossilInstruments/InstrumentWidgets.cpp
  FossilInstruments/ToolbarImageSwither.cpp
)
vastrel_deps(engine_audio engine_render engine_ui game_localization lib_quovarextentions)
