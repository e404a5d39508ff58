vastrel_sources(
  CoinEffect/MoneyEffectLinker.cpp
  CoinEffect/MoneyStarter.cpp
)
vastrel_deps(engine_platform engine_input lib_quovarextentions fmt::fmt)
