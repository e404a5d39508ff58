vastrel_sources(
  Inventory/BackpackView.cpp
  Inventory/CollectedItemsCapacityLabel.cpp
  Inventory/CollectedItemsInventory.cpp
  Inventory/InventoryFeedback.cpp
  Inventory/UnloadFromBackpack.cpp
)
vastrel_deps(engine_animation engine_audio engine_data engine_platform engine_ui game_core)
