// Records: any text under a key reads without a crash or a throw, and whatever it read writes to a text
// that reads back whole to the same record.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Data/Json.h"
#include "fuzz/FuzzSupport.h"
#include "libs/MemorySaveSystem/Load.h"
#include "libs/MemorySaveSystem/Memory.h"
#include "libs/MemorySaveSystem/MemorySettings.h"
#include "libs/MemorySaveSystem/Save.h"

namespace {
enum class Step { None = 0, First = 1, Done = 2 };

struct Item {
    std::string DataID;
    int Weight = 0;
    float Health = -1;
    template <class V>
    void Reflect(V& v) {
        v("DataID", DataID);
        v("Weight", Weight);
        v("Health", Health);
    }
};

// Mixes enum, floating-point, wide and unsigned integer, flag, text, list, fixed array and
// optional fields, so that one text exercises many codecs.
struct Record {
    Step Step = Step::None;
    float Score = 0;
    double Total = 0;
    long long Big = 0;
    unsigned Count = 0;
    bool Done = false;
    std::string DateTime;
    std::vector<Item> Items;
    std::vector<bool> Flags;
    std::array<int, 3> Slots{};
    std::optional<Item> Best;
    template <class V>
    void Reflect(V& v) {
        v("Step", Step);
        v("Score", Score);
        v("Total", Total);
        v("Big", Big);
        v("Count", Count);
        v("Done", Done);
        v("DateTime", DateTime);
        v("Items", Items);
        v("Flags", Flags);
        v("Slots", Slots);
        v("Best", Best);
    }
};

// Takes one text through load, save and read-back as a T. The first load may drop or default
// whatever does not fit; from then on the value must survive unchanged.
template <class T>
void RoundTrip(const std::string& text) {
    // Parsed just to show that it does not crash; the result plays no part below.
    Engine::Json ignored;
    (void)Engine::ParseJson(text, ignored);
    // Empties the store first, so that an entry from the previous type or input cannot stand in
    // for this one.
    MemorySaveSystem::Memory::ResetForTests();
    MemorySaveSystem::Memory::Store("K", text);
    T read = MemorySaveSystem::Load<T>("K").Data();
    MemorySaveSystem::Save("K", read);
    const std::string* written = MemorySaveSystem::Memory::Find("K");
    if (written == nullptr) Fuzz::Fail("the record was not stored");
    T back{};
    std::string problem;
    // Both sides are compared as JSON text: the records need no equality operator, and a NaN,
    // which is unequal to itself, does not fail the comparison by that alone.
    std::string first = Engine::ToJson(read);
    // Anything short of Whole is a finding here, since this text comes from the engine's own
    // writer and not from the input.
    if (Engine::ReadRecord(first, back, &problem) != Engine::RecordRead::Whole)
        Fuzz::Fail("a written record does not read back whole: " + problem + "\n" + first);
    if (Engine::ToJson(back) != first) Fuzz::Fail("a record changed in a write-read:\n" + first);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    (void)Fuzz::Folder();
    MemorySaveSystem::MemorySettings::OverrideLevelForTests(
        MemorySaveSystem::MemorySettings::DebugMode::None);
    std::string text(reinterpret_cast<const char*>(data), size);
    // The same bytes are read as five types: an object at the root, bare number and enum values,
    // and a root array. RoundTrip stores the original text anew for each.
    RoundTrip<Record>(text);
    RoundTrip<float>(text);
    RoundTrip<int>(text);
    RoundTrip<Step>(text);
    RoundTrip<std::vector<Item>>(text);
    return 0;
}
