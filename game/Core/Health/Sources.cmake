vastrel_sources(
  Health/MonoHealth.cpp
  Health/StandardHealth.cpp
)
