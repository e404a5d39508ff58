vastrel_sources(
  Inventory/CollectedItemsContainer.cpp
)
vastrel_deps(engine_data lib_memorysavesystem)
