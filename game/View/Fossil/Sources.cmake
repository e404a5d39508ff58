vastrel_sources(
  Fossil/FossilHealthListener.cpp
  Fossil/HeldFossil.cpp
)
