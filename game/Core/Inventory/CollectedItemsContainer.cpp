/*
 * Keeps collected items in entries it owns, counts their capacity against a limit and saves them
 * as JSON. Init comes first: it makes the holder object, registers SaveItems to run before each
 * save and rebuilds the items from the stored record. Add and Init both end in Store, and removals
 * go through Detach, so the list and its events stay in step. Item records that cannot be rebuilt
 * are carried along and written back. The upgrader grows a container by extra slots, and
 * ContainersInit finds the container assets and starts them.
 */
#include "game/Core/Inventory/CollectedItemsContainer.h"

#include <algorithm>
#include <cmath>

#include "engine/Core/Log.h"
#include "engine/Core/Transform.h"
#include "engine/Data/Json.h"
#include "engine/Data/Reflector.h"
#include "engine/Data/Resources.h"
#include "libs/MemorySaveSystem/Memory.h"

namespace Core::Inventory {
using CompleteRock::ICollectableItem;
using CompleteRock::SedimentaryRockSave;

// Pairs compare by the first part, then the second, so {0, 5} comes before {1, 2}. An item that is
// not a rock has 0 as its first part, and an entry whose item is gone counts as {0, 0}.
std::pair<int, float> SortKey(const CollectableItemInventoryData& entry) {
    ICollectableItem* item = entry.Item();
    if (item == nullptr) return {0, 0.0f};
    if (const auto* rock = dynamic_cast<const CompleteRock::RockBase*>(item)) return rock->PriorityKey();
    return {0, item->InventoryPriority()};
}

// The before-save callback is bound to this object and must not outlive it.
CollectedItemsContainer::~CollectedItemsContainer() {
    Unregister();
}

void CollectedItemsContainer::Reflect(Engine::Reflector& r) {
    ScriptableObject::Reflect(r);
    r("SAVE_KEY", SAVE_KEY);
    r("_creator", _creator);
    r("_addFailed", _addFailed);
    r("_full", _full);
    r("_baseLimit", _baseLimit);
    r("_limit", _limit);
}

void CollectedItemsContainer::OnUnload() {
    // A container that was never initialised holds nothing, and saving it would put an empty list
    // over its stored record.
    if (!_registered) return;
    // The last state goes to the store once more when the asset goes.
    Unregister();
    SaveItems();
}

void CollectedItemsContainer::Unregister() {
    if (!_registered) return;
    // The flag makes a second call harmless, as when the destructor follows OnUnload.
    _registered = false;
    MemorySaveSystem::Memory::RemoveBeforeSaved(this, &CollectedItemsContainer::SaveItems);
}

std::vector<CollectableItemInventoryData*> CollectedItemsContainer::Items() const {
    std::vector<CollectableItemInventoryData*> items;
    items.reserve(_takenItems.size());
    for (const auto& entry : _takenItems) items.push_back(entry.get());
    return items;
}

// Adds up capacities, not entries: items of capacity 1 and 3 take 4 slots. An entry whose item is
// gone takes none.
int CollectedItemsContainer::SlotsTaken() const {
    int taken = 0;
    for (const auto& entry : _takenItems)
        if (ICollectableItem* item = entry->Item()) taken += item->InventoryCapacity();
    return taken;
}

// Matches by address, so another item with equal contents is not found.
CollectableItemInventoryData* CollectedItemsContainer::Find(const ICollectableItem& item) const {
    for (const auto& entry : _takenItems)
        if (entry->Item() == &item) return entry.get();
    return nullptr;
}

// Does not check the limit, so saved items all come back even if they take more than it allows.
// The entry's item must be live when there is a holder.
void CollectedItemsContainer::Store(std::unique_ptr<CollectableItemInventoryData> entry) {
    if (Engine::GameObject* holder = _container.Get()) entry->Item()->TakeToInventory(holder->GetTransform());
    // The pointer is taken before the move empties the unique_ptr. Listeners hear of the entry
    // once it is in the list.
    CollectableItemInventoryData* stored = entry.get();
    _takenItems.push_back(std::move(entry));
    _itemAdded.Raise(stored);
}

bool CollectedItemsContainer::Add(ICollectableItem& item) {
    if (!CanAdd(item)) {
        _addFailed.Invoke();
        return false;
    }
    // The icon is made before Store hands the item to the holder.
    Store(std::make_unique<CollectableItemInventoryData>(item.Icon(), &item));
    // Checked with the new item counted: with a limit of 10, an item of capacity 2 that brings 8
    // to 10 raises it.
    if (SlotsTaken() == _limit) _full.Invoke();
    return true;
}

// Passes ownership of the entry to the caller and raises no event. Null means that the entry is
// not in this container.
std::unique_ptr<CollectableItemInventoryData> CollectedItemsContainer::Detach(
    CollectableItemInventoryData& entry) {
    auto it = std::find_if(_takenItems.begin(), _takenItems.end(),
                           [&](const auto& e) { return e.get() == &entry; });
    if (it == _takenItems.end()) return nullptr;
    std::unique_ptr<CollectableItemInventoryData> detached = std::move(*it);
    _takenItems.erase(it);
    return detached;
}

void CollectedItemsContainer::Unload(CollectableItemInventoryData& entry) {
    // Kept alive through the event, so listeners may read it.
    std::unique_ptr<CollectableItemInventoryData> detached = Detach(entry);
    if (detached) _itemRemoved.Raise(detached.get());
}

void CollectedItemsContainer::Unload(ICollectableItem& item) {
    if (CollectableItemInventoryData* entry = Find(item)) Unload(*entry);
}

void CollectedItemsContainer::Take(ICollectableItem& item) {
    // An item that is not stored here stays as it is.
    if (Find(item) == nullptr) return;
    Unload(item);
    // Unload freed only the entry. The item lives on and is handed back active, at unit scale and
    // at its parent's origin.
    item.SetActive(true);
    item.GetGameObject().GetTransform().SetLocalScale(glm::vec3(1.0f));
    item.GetGameObject().GetTransform().SetLocalPosition(glm::vec3(0.0f));
}

void CollectedItemsContainer::Remove(CollectableItemInventoryData& entry) {
    // Read first, because Unload frees the entry and leaves the reference dangling.
    ICollectableItem* item = entry.Item();
    Unload(entry);
    if (item != nullptr) item->Destroy();
}

void CollectedItemsContainer::Remove(ICollectableItem& item) {
    if (CollectableItemInventoryData* entry = Find(item)) Remove(*entry);
}

void CollectedItemsContainer::Clear() {
    // Items returns a separate list of pointers, so Remove can erase from the container during the
    // loop.
    for (CollectableItemInventoryData* entry : Items()) Remove(*entry);
}

void CollectedItemsContainer::ResetItemParent(ICollectableItem& item) {
    if (Engine::GameObject* holder = _container.Get()) item.TakeToInventory(holder->GetTransform());
}

bool CollectedItemsContainer::MoveToAnother(CollectableItemInventoryData& entry,
                                            CollectedItemsContainer& another) {
    ICollectableItem* item = entry.Item();
    // Added there before it is unloaded here, so a refusal leaves the item where it was. Listeners
    // of the other container hear of it first, while both containers still list it.
    if (item == nullptr || !another.Add(*item)) return false;
    Unload(entry);
    return true;
}

void CollectedItemsContainer::MoveAllToAnother(CollectedItemsContainer& another, bool unloadByOrder) {
    std::vector<CollectableItemInventoryData*> order = Items();
    // Stable, so items with equal keys keep the order in which they were stored.
    if (unloadByOrder)
        std::stable_sort(order.begin(), order.end(),
                         [](const auto* a, const auto* b) { return SortKey(*a) < SortKey(*b); });
    // Stops at the first refusal: a later item is not tried, even if it is small enough to fit.
    for (CollectableItemInventoryData* entry : order)
        if (!MoveToAnother(*entry, another)) break;
}

void CollectedItemsContainer::InvokeItemSelected(CollectableItemInventoryData& entry) {
    _itemSelected.Raise(entry.Item());
}

void CollectedItemsContainer::AddExtraSlot() {
    // Counted apart from the limit because the save holds only the extras. Init adds them to the
    // base again: a base of 10 and 2 extras give 12.
    ++_extraSlots;
    SetMaxCapacity(_limit + 1);
}

// May run again on the same container: contents, extras and limit are reset first, so nothing is
// counted twice.
void CollectedItemsContainer::Init() {
    _takenItems.clear();
    _keptRecords.clear();
    _extraSlots = 0;
    _limit = _baseLimit;
    // Must come before the old holder is destroyed. Otherwise its going would call HolderGoing,
    // which would save the list just emptied over the stored record.
    _holderGoing.Disconnect();
    if (Engine::GameObject* old = _container.Get()) Engine::Destroy(*old);
    Engine::GameObject& holder = Engine::GameObject::Create(GetName() + "'s container");
    holder.DontDestroyOnLoad();
    _container = &holder;
    _holderGone = false;
    _holderGoing = holder.GetTransform().Going().Add([this] { HolderGoing(); });
    if (SAVE_KEY == DEFAULT_SAVE_KEY) {
        // A fresh key per run would lose the contents at every restart: the asset's name is stable.
        SAVE_KEY = std::string(DEFAULT_SAVE_KEY) + GetName();
        Engine::Log::Error("Container " + GetName() + " has the default save key; it saves under " + SAVE_KEY,
                           this);
    }
    // Registered once, however often Init runs.
    if (!_registered) {
        MemorySaveSystem::Memory::AddBeforeSaved(this, &CollectedItemsContainer::SaveItems);
        _registered = true;
    }

    const std::string* text = MemorySaveSystem::Memory::Find(SAVE_KEY);
    if (text == nullptr) return;
    Engine::Json record;
    std::string error;
    if (!Engine::ParseJson(*text, record, &error) || !record.is_object()) {
        // Kept whole: nothing of it is read, and it is written back as it was.
        Engine::Log::Error("Container " + GetName() + ": the record under " + SAVE_KEY + " does not read (" +
                               error + "); it is kept as it is",
                           this);
        _keptRecords.push_back(*text);
        return;
    }
    if (record.contains("ExtraSlots") && record["ExtraSlots"].is_number_integer()) {
        // Compared as the widest integer first: a saved count is outside input like any other.
        const Engine::Json& slots = record["ExtraSlots"];
        // An unsigned count above INT64_MAX is capped before the conversion, which would otherwise
        // make it negative and let the clamp turn it into 0 instead of the maximum.
        long long saved = slots.is_number_unsigned()
                              ? static_cast<long long>(std::min<uint64_t>(slots.get<uint64_t>(), INT64_MAX))
                              : slots.get<long long>();
        _extraSlots = static_cast<int>(std::clamp<long long>(saved, 0, MAX_EXTRA_SLOTS));
        if (_extraSlots != saved)
            Engine::Log::Warning("Container " + GetName() + ": " + std::to_string(saved) +
                                     " saved extra slots are more than the " +
                                     std::to_string(MAX_EXTRA_SLOTS) + " any upgrade sells; " +
                                     std::to_string(_extraSlots) + " are kept",
                                 this);
        SetMaxCapacity(_limit + _extraSlots);
    }
    if (!record.contains("Items") || !record["Items"].is_array()) return;
    for (const Engine::Json& item : record["Items"]) {
        SedimentaryRockSave save;
        ICollectableItem* rebuilt = nullptr;
        std::string problem;
        if (!Engine::FromJsonValue(item, save, &problem)) {
            problem = "does not read (" + problem + ")";
        } else if (_creator.Get() == nullptr) {
            problem = "has no item creator";
        } else {
            // One item that throws must not cost the rest: the exception becomes a problem text
            // and is handled like the other failures below.
            try {
                rebuilt = _creator.Get()->CreateFromSave(save);
                if (rebuilt == nullptr) problem = "could not be rebuilt";
            } catch (const std::exception& exception) {
                problem = std::string("could not be rebuilt: ") + exception.what();
            }
        }
        if (rebuilt == nullptr) {
            Engine::Log::Error(
                "Container " + GetName() + ": a stored item " + problem + "; its record is kept", this);
            // Kept as text and added to the list again by SaveItems, so an item that fails now can
            // still be rebuilt at a later start.
            _keptRecords.push_back(Engine::DumpJson(item));
            continue;
        }
        // Stored without a picture; UpdateRockScreenshots supplies it later. The record just read
        // is set as the last one, so the item can be saved even if it never gives a new one.
        auto entry = std::make_unique<CollectableItemInventoryData>(nullptr, rebuilt);
        entry->LastRecord = save;
        Store(std::move(entry));
    }
}

// Replaces the pictures of all live items, including those that Init left without one. An entry
// whose item is gone keeps its old picture.
void CollectedItemsContainer::UpdateRockScreenshots() {
    for (const auto& entry : _takenItems)
        if (ICollectableItem* item = entry->Item()) entry->Sprite = item->Icon();
}

void CollectedItemsContainer::HolderGoing() {
    _holderGoing.Disconnect();
    // Saved while the items can still be asked, which refreshes each LastRecord. Only then is the
    // flag set, and later saves write those records without logging missing items as errors.
    SaveItems();
    _holderGone = true;
}

void CollectedItemsContainer::SaveItems() {
    // A container that failed to load leaves the stored record untouched.
    if (LoadFailed()) return;
    Engine::Json items = Engine::Json::array();
    for (const auto& entry : _takenItems) {
        ICollectableItem* item = entry->Item();
        // Gone with the holder: the record taken as it went is the item's.
        if (item == nullptr && _holderGone) {
            if (entry->LastRecord) items.push_back(Engine::ToJsonValue(*entry->LastRecord));
            continue;
        }
        try {
            // Thrown to the handler below, so a missing item and a failing CreateSave end the same
            // way. LastRecord is assigned only after CreateSave returns, so a failure leaves the
            // previous record in place.
            if (item == nullptr) throw std::runtime_error("the item is gone");
            entry->LastRecord = item->CreateSave();
        } catch (const std::exception& exception) {
            Engine::Log::Error("Container " + GetName() + ": an item gives no record (" + exception.what() +
                                   "); its last record is written",
                               this);
        }
        // An entry that has never given a record has nothing to write and is left out.
        if (entry->LastRecord) items.push_back(Engine::ToJsonValue(*entry->LastRecord));
    }
    for (const std::string& kept : _keptRecords) {
        Engine::Json raw;
        if (!Engine::ParseJson(kept, raw)) continue;
        // A whole record that did not read is written back in place of the items' list only when there
        // is nothing else to write; otherwise its items are kept one by one.
        if (raw.is_object() && raw.contains("Items") && raw["Items"].is_array())
            for (const Engine::Json& item : raw["Items"]) items.push_back(item);
        else
            items.push_back(raw);
    }
    Engine::Json record = Engine::Json::object();
    record["Items"] = std::move(items);
    record["ExtraSlots"] = _extraSlots;
    // Stored as its JSON text: the kept records are not items this build can read, so they do not go
    // through the typed record.
    MemorySaveSystem::Memory::Replace(SAVE_KEY, Engine::DumpJson(record));
}

float CollectedItemsUpgrader::Cost() const {
    // The first level costs initCost itself. With an initCost of 100 and a costMultiply of 1.5,
    // level 3 costs 100 * 1.5^2 = 225.
    return initCost * std::pow(costMultiply, static_cast<float>(Level() - 1));
}

int CollectedItemsUpgrader::Level() const {
    // Bought levels are not counted here but read from the container's extra slots, which are
    // saved with it. A _level of 1 and 2 extra slots give level 3.
    return _level + (_container.Get() != nullptr ? _container.Get()->ExtraSlots() : 0);
}

bool CollectedItemsUpgrader::IsMaxUpgrade() const {
    // Without a container the upgrade counts as fully bought.
    return _container.Get() == nullptr || _container.Get()->ExtraSlots() >= _maxExtraSlots;
}

bool CollectedItemsUpgrader::CanUpgrade() {
    // Nothing is sold without a container to grow.
    return _container.Get() != nullptr && Upgrader::CanUpgrade();
}

void CollectedItemsUpgrader::PerformUpgrade() {
    if (CollectedItemsContainer* container = _container.Get()) container->AddExtraSlot();
}

void CollectedItemsUpgrader::Reflect(Engine::Reflector& r) {
    Upgrader::Reflect(r);
    r("initCost", initCost);
    r("costMultiply", costMultiply);
    r("_level", _level);
    r("_maxExtraSlots", _maxExtraSlots);
    r("_container", _container);
}

namespace {
// By Ref: the assets go with Resources::UnloadAll, and a later call then finds none.
std::vector<Engine::Ref<CollectedItemsContainer>>& Kept() {
    static std::vector<Engine::Ref<CollectedItemsContainer>> containers;
    return containers;
}
}  // namespace

// Builds the list of containers anew and then initialises each. The other two methods work from
// this list and find nothing before the first call.
void ContainersInit::InitContainers() {
    Kept().clear();
    for (CollectedItemsContainer* container : Engine::Resources::LoadAll<CollectedItemsContainer>(""))
        Kept().emplace_back(container);
    for (CollectedItemsContainer* container : Containers()) {
        // A container that throws is logged, and the ones after it are still initialised.
        try {
            container->Init();
        } catch (const std::exception& exception) {
            Engine::Log::Exception(exception, container);
        }
    }
}

void ContainersInit::UpdateScreenshots() {
    for (CollectedItemsContainer* container : Containers()) container->UpdateRockScreenshots();
}

// Leaves out assets that have been unloaded since. The result is a separate list, so a change to
// the kept one does not disturb a loop over it.
std::vector<CollectedItemsContainer*> ContainersInit::Containers() {
    std::vector<CollectedItemsContainer*> live;
    for (const auto& container : Kept())
        if (CollectedItemsContainer* c = container.Get()) live.push_back(c);
    return live;
}
}  // namespace Core::Inventory
