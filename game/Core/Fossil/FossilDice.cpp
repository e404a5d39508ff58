#include "game/Core/Fossil/FossilDice.h"

#include <algorithm>

#include "engine/Core/Log.h"
#include "libs/MemorySaveSystem/Load.h"
#include "libs/MemorySaveSystem/Memory.h"
#include "libs/MemorySaveSystem/Save.h"
#include "libs/QuovarExtentions/Random/RandomTools.h"

namespace Core::Fossil {

FossilData* FossilDiceValue::Data() {
    if (_data == nullptr && !_dataID.empty()) _data = FossilData::LoadFromResources(_dataID);
    return _data.Get();
}

FossilDice::~FossilDice() {
    Unregister();
}

void FossilDice::OnLoad() {
    if (_registered) return;
    MemorySaveSystem::Memory::AddBeforeSaved(this, &FossilDice::SaveValues);
    _registered = true;
}

void FossilDice::OnUnload() {
    Unregister();
}

void FossilDice::Unregister() {
    if (!_registered) return;
    _registered = false;
    MemorySaveSystem::Memory::RemoveBeforeSaved(this, &FossilDice::SaveValues);
}

void FossilDice::Reflect(Engine::Reflector& r) {
    ScriptableObject::Reflect(r);
    r("_values", _values);
}

void FossilDice::RegenerateList() {
    _dataList.clear();
    for (FossilDiceValue& value : _values)
        for (int i = 0; i < value.Weight(); ++i) _dataList.push_back(&value);
}

FossilDiceValue* FossilDice::SelectValue() {
    if (_dataList.empty()) return nullptr;
    return _dataList[static_cast<size_t>(QuovarExtentions::Random::RandomTools::RandomIndex(_dataList))];
}

void FossilDice::ChangeWeights(const FossilDiceValue& selectedValue) {
    for (FossilDiceValue& value : _values) {
        int offset =
            &value == &selectedValue ? value.WeightOffsetWhenDropped() : value.WeightOffsetWhenOtherDropped();
        long long shifted = static_cast<long long>(value.Weight()) + offset;
        value.SetWeight(static_cast<int>(std::clamp<long long>(shifted, MIN_WEIGHT, MAX_WEIGHT)));
    }
}

FossilData* FossilDice::Get() {
    RegenerateList();
    FossilDiceValue* selected = SelectValue();
    if (selected == nullptr) {
        // A table whose entries all lost their kinds (renamed assets, say) must not stop rock making.
        Engine::Log::Error(
            "FossilDice " + GetName() + " has no entry of positive weight; the rock gets no fossil", this);
        return nullptr;
    }
    ChangeWeights(*selected);
    // Stored at once (memory only), so a table copy made for the next visit starts from these weights even
    // when it is made before the next write of the save file.
    SaveValues();
    return selected->Data();
}

std::unique_ptr<FossilDice> FossilDice::RuntimeCopy() const {
    std::unique_ptr<FossilDice> copy = Engine::Instantiate(*this);
    if (copy != nullptr) copy->_saveName = _saveName.empty() ? GetName() : _saveName;
    return copy;
}

void FossilDice::LoadValues() {
    using MemorySaveSystem::Memory;
    std::string key = SaveKey();
    // Older saves kept a copy's moving weights under the copy's engine name, and the editor weights under
    // the table's key: the older record is the progress. One that does not read stays where it is.
    std::string olderKey = key + "(Clone)";
    SaveData data;
    if (!_saveName.empty() && Memory::Contains(olderKey))
        data = MemorySaveSystem::Load<SaveData>(olderKey).Data();
    bool moved = !data.Saves.empty();
    if (!moved) {
        if (!Memory::Contains(key)) return;
        data = MemorySaveSystem::Load<SaveData>(key).Data();
    }
    for (const FossilDiceValueSave& save : data.Saves) {
        if (save.DataID.empty()) continue;
        for (FossilDiceValue& value : _values)
            if (value.DataID() == save.DataID) {
                // A saved weight obeys the same bounds as the weights the draws move.
                value.SetWeight(std::clamp(save.Weight, MIN_WEIGHT, MAX_WEIGHT));
                break;
            }
    }
    if (!moved) return;
    _restored = true;
    SaveValues();
    Memory::RemoveSave(olderKey);
}

void FossilDice::Init() {
    LoadValues();
    _restored = true;
    for (FossilDiceValue& value : _values)
        if (value.Data() == nullptr) value.SetWeight(0);
}

std::vector<FossilData*> FossilDice::Values() {
    std::vector<FossilData*> values;
    values.reserve(_values.size());
    for (FossilDiceValue& value : _values) values.push_back(value.Data());
    return values;
}

void FossilDice::SaveValues() {
    if (LoadFailed() || !_restored) return;
    SaveData data;
    data.Saves.reserve(_values.size());
    for (const FossilDiceValue& value : _values) data.Saves.push_back({value.Weight(), value.DataID()});
    MemorySaveSystem::Save(SaveKey(), data);
}
}  // namespace Core::Fossil
