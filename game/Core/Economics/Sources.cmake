vastrel_sources(
  Economics/Currency.cpp
  Economics/CurrencyInit.cpp
  Economics/LocationCurrency.cpp
  Economics/Upgrader.cpp
)
vastrel_deps(engine_data lib_memorysavesystem)
