vastrel_sources(
  CompleteRock/CollectableItemHolder.cpp
)
vastrel_deps(engine_data)
