vastrel_sources(
  PriceCounterSystem/IntToPriceConvert.cpp
)
