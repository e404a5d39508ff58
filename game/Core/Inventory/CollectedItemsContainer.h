#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Core/EditorEvent.h"
#include "engine/Core/Event.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Ref.h"
#include "engine/Data/ScriptableObject.h"
#include "engine/Render/Sprite.h"
#include "game/Core/CompleteRock/ICollectableItem.h"
#include "game/Core/CompleteRock/SedimentaryRockSave.h"
#include "game/Core/Economics/Upgrader.h"
#include "game/Core/StoneGeneration/RockCreator.h"

namespace Core::Inventory {

// One stored item with its icon (kept by the entry: the icon's pixels go with it). Owned by its container;
// pointers handed out by events stay valid during the call.
class CollectableItemInventoryData {
public:
    CollectableItemInventoryData(std::shared_ptr<Engine::Sprite> sprite, CompleteRock::ICollectableItem* item)
        : Sprite(std::move(sprite)), _item(item) {}

    std::shared_ptr<Engine::Sprite> Sprite;
    CompleteRock::ICollectableItem* Item() const { return _item.Get(); }
    // The grid button that shows the entry, set by the backpack screen.
    Engine::Ref<Engine::Object> Sender;
    // The item's record as last written, kept for a write in which the item cannot give one.
    std::optional<CompleteRock::SedimentaryRockSave> LastRecord;

private:
    Engine::Ref<CompleteRock::ICollectableItem> _item;
};

// The order of an entry's priority: rocks by (stone level, put-away time), cleaned fossils as level 0.
// The priority sum means the same, but mixes levels up in sessions longer than 1000 s.
std::pair<int, float> SortKey(const CollectableItemInventoryData& entry);

// A slot-limited store of collectable items (the backpack and the storehouse). Stored items stay alive as
// inactive objects under a holder that survives scene changes; the container stores their records under
// its key before every write of the save file and rebuilds them at start-up.
class CollectedItemsContainer : public Engine::ScriptableObject {
public:
    static constexpr const char* DEFAULT_SAVE_KEY = "COLLECTED_ITEMS_";

    struct SaveData {
        std::vector<CompleteRock::SedimentaryRockSave> Items;
        // Slots bought on top of the base limit.
        int ExtraSlots = 0;
        template <class V>
        void Reflect(V& v) {
            v("Items", Items);
            v("ExtraSlots", ExtraSlots);
        }
    };

    CollectedItemsContainer() = default;
    ~CollectedItemsContainer() override;
    CollectedItemsContainer(const CollectedItemsContainer&) = delete;
    CollectedItemsContainer& operator=(const CollectedItemsContainer&) = delete;

    std::vector<CollectableItemInventoryData*> Items() const;
    int SlotsTaken() const;
    int SlotsLeft() const { return _limit - SlotsTaken(); }
    int MaxCapacity() const { return _limit; }
    void SetMaxCapacity(int capacity) { _limit = capacity < 1 ? 1 : capacity; }
    bool CanAdd(int itemCapacity) const { return _limit - SlotsTaken() >= itemCapacity; }
    bool CanAdd(const CompleteRock::ICollectableItem& item) const { return CanAdd(item.InventoryCapacity()); }

    bool Add(CompleteRock::ICollectableItem& item);
    void Take(CompleteRock::ICollectableItem& item);
    void Unload(CompleteRock::ICollectableItem& item);
    void Unload(CollectableItemInventoryData& entry);
    void Remove(CompleteRock::ICollectableItem& item);
    void Remove(CollectableItemInventoryData& entry);
    void Clear();
    void ResetItemParent(CompleteRock::ICollectableItem& item);
    void MoveAllToAnother(CollectedItemsContainer& another, bool unloadByOrder);
    bool MoveToAnother(CollectableItemInventoryData& entry, CollectedItemsContainer& another);
    void InvokeItemSelected(CollectableItemInventoryData& entry);
    void InvokeAddFailed() { _addFailed.Invoke(); }
    CollectableItemInventoryData* Find(const CompleteRock::ICollectableItem& item) const;

    Engine::EditorEvent<>& AddFailed() { return _addFailed; }
    Engine::EditorEvent<>& Full() { return _full; }
    Engine::Event<CollectableItemInventoryData*>& ItemAdded() { return _itemAdded; }
    Engine::Event<CollectableItemInventoryData*>& ItemRemoved() { return _itemRemoved; }
    Engine::Event<CompleteRock::ICollectableItem*>& ItemSelected() { return _itemSelected; }

    // Start-up: a fresh holder, the base limit, the before-save action, then every stored record rebuilt
    // without a capacity check. A record that cannot be rebuilt is logged and kept as it was, and written
    // back at every save; the others still load.
    void Init();
    void UpdateRockScreenshots();
    void SaveItems();

    // No upgrade sells more extra slots than this; a saved count beyond it is taken down to it.
    static constexpr int MAX_EXTRA_SLOTS = 100;

    const std::string& SaveKey() const { return SAVE_KEY; }
    Engine::GameObject* Holder() const { return _container.Get(); }
    int ExtraSlots() const { return _extraSlots; }
    // A bought slot: one more than now, kept in the record.
    void AddExtraSlot();
    void SetCreator(CompleteRock::CollectableItemCreator* creator) { _creator = creator; }
    int KeptRecordCount() const { return static_cast<int>(_keptRecords.size()); }

    void Reflect(Engine::Reflector& r) override;

protected:
    void OnUnload() override;
    std::vector<std::string> SaveKeys() const override {
        return {SAVE_KEY == DEFAULT_SAVE_KEY ? std::string(DEFAULT_SAVE_KEY) + GetName() : SAVE_KEY};
    }

private:
    std::unique_ptr<CollectableItemInventoryData> Detach(CollectableItemInventoryData& entry);
    void Store(std::unique_ptr<CollectableItemInventoryData> entry);
    void Unregister();
    // The holder is going, and the items under it with it (at the end of the run): their records are
    // taken while they still give them.
    void HolderGoing();

    std::string SAVE_KEY = DEFAULT_SAVE_KEY;
    Engine::Ref<CompleteRock::CollectableItemCreator> _creator;
    Engine::EditorEvent<> _addFailed;
    Engine::EditorEvent<> _full;
    int _baseLimit = 5;
    int _limit = 5;
    int _extraSlots = 0;
    std::vector<std::unique_ptr<CollectableItemInventoryData>> _takenItems;
    std::vector<std::string> _keptRecords;
    Engine::Event<CollectableItemInventoryData*> _itemAdded;
    Engine::Event<CollectableItemInventoryData*> _itemRemoved;
    Engine::Ref<Engine::GameObject> _container;
    Engine::Connection _holderGoing;
    // Set once the holder went: the stored items went with it, and their last records stand for them.
    bool _holderGone = false;
    Engine::Event<CompleteRock::ICollectableItem*> _itemSelected;
    bool _registered = false;
};

// The paid container upgrade: each level bought is one more slot, kept with the container's record.
class CollectedItemsUpgrader : public Economics::Upgrader {
public:
    float Cost() const override;
    bool IsMaxUpgrade() const override;
    bool CanUpgrade() override;
    int Level() const;

    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "CollectedItemsUpgrader"; }

protected:
    void PerformUpgrade() override;

private:
    float initCost = 100;
    float costMultiply = 1.1f;
    int _level = 1;
    int _maxExtraSlots = 5;
    Engine::Ref<CollectedItemsContainer> _container;
};

// Brings every container asset up before the first scene and gives rebuilt items their icons after it.
class ContainersInit {
public:
    static void InitContainers();
    static void UpdateScreenshots();
    // The containers found at start-up that are still loaded.
    static std::vector<CollectedItemsContainer*> Containers();
};
}  // namespace Core::Inventory
