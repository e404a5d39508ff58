vastrel_sources(
  SmoothUI/SmoothCounter.cpp
)
