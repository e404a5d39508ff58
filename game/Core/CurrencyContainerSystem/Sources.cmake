vastrel_sources(
  CurrencyContainerSystem/CurrencyContainer.cpp
)
vastrel_deps(engine_data lib_quovarextentions)
