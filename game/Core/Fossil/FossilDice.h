#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Core/Ref.h"
#include "engine/Data/ScriptableObject.h"
#include "game/Core/Fossil/FossilData.h"

namespace Core::Fossil {

// One entry of a drop table: a fossil kind (or its id) and its moving weight.
class FossilDiceValue {
public:
    int Weight() const { return _weight; }
    void SetWeight(int weight) { _weight = weight; }
    const std::string& DataID() const { return _dataID; }
    void SetDataID(std::string id) { _dataID = std::move(id); }
    int WeightOffsetWhenDropped() const { return _weightOffsetWhenDropped; }
    void SetWeightOffsetWhenDropped(int offset) { _weightOffsetWhenDropped = offset; }
    int WeightOffsetWhenOtherDropped() const { return _weightOffsetWhenOtherDropped; }
    void SetWeightOffsetWhenOtherDropped(int offset) { _weightOffsetWhenOtherDropped = offset; }

    // The kind; when none is set, looked up by DataID (and kept once found; a miss is tried again next time).
    FossilData* Data();

    template <class V>
    void Reflect(V& v) {
        v("_data", _data);
        v("_dataID", _dataID);
        v("_weight", _weight);
        v("_weightOffsetWhenDropped", _weightOffsetWhenDropped);
        v("_weightOffsetWhenOtherDropped", _weightOffsetWhenOtherDropped);
        v("Chance", Chance);
    }

    // Shown to the designer only.
    float Chance = 0;

private:
    Engine::Ref<FossilData> _data;
    std::string _dataID;
    int _weight = 0;
    int _weightOffsetWhenDropped = 0;
    int _weightOffsetWhenOtherDropped = 0;
};

// A weighted fossil drop table whose weights move after every draw and are kept in the save store under
// "FossilDice_" + its name; a run-time copy keeps the name of the table it copies as its save identity. A
// table stores its weights (after every draw and before every write of the save file) only once Init has
// restored them: the editor's table, never drawn from, leaves the record of its copies alone.
class FossilDice : public Engine::ScriptableObject {
public:
    static constexpr int MIN_WEIGHT = 1;
    static constexpr int MAX_WEIGHT = 10000;

    struct FossilDiceValueSave {
        int Weight = 0;
        std::string DataID;
        template <class V>
        void Reflect(V& v) {
            v("Weight", Weight);
            v("DataID", DataID);
        }
    };
    struct SaveData {
        std::vector<FossilDiceValueSave> Saves;
        template <class V>
        void Reflect(V& v) {
            v("Saves", Saves);
        }
    };

    FossilDice() = default;
    ~FossilDice() override;
    FossilDice(const FossilDice&) = delete;
    FossilDice& operator=(const FossilDice&) = delete;

    // One weighted draw, then the weights shift. Null when the drawn entry has no kind, and null with an
    // error logged when no entry has a positive weight (nothing is shifted then).
    FossilData* Get();
    // The copy the draws of a visit use: its record is this table's.
    std::unique_ptr<FossilDice> RuntimeCopy() const;
    // Restores the stored weights, then gives every entry without a kind weight 0. A record of an older
    // save under the copy's own name ("<name>(Clone)") is read instead, once: it moves to the table's key.
    void Init();
    std::vector<FossilData*> Values();

    std::vector<FossilDiceValue>& Entries() { return _values; }
    std::string SaveKey() const { return "FossilDice_" + (_saveName.empty() ? GetName() : _saveName); }
    void SaveValues();

    void Reflect(Engine::Reflector& r) override;

protected:
    void OnLoad() override;
    void OnUnload() override;
    std::vector<std::string> SaveKeys() const override { return {SaveKey()}; }

private:
    void LoadValues();
    void RegenerateList();
    FossilDiceValue* SelectValue();
    void ChangeWeights(const FossilDiceValue& selectedValue);
    void Unregister();

    std::vector<FossilDiceValue> _values;
    std::vector<FossilDiceValue*> _dataList;
    bool _registered = false;
    bool _restored = false;
    std::string _saveName;
};
}  // namespace Core::Fossil
