vastrel_sources(
  MobileInput/SwipeInput.cpp
  MobileInput/SwipingInput.cpp
)
vastrel_deps(engine_input engine_data)
