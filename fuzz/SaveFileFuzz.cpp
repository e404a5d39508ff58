// The save file: any bytes read as save.json never crash or throw, and what the store keeps of them
// writes back to a file that reads to the same entries.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "libs/MemorySaveSystem/Memory.h"
#include "libs/MemorySaveSystem/MemorySettings.h"
#include "libs/MemorySaveSystem/StoreText.h"

using MemorySaveSystem::Memory;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto& folder = Fuzz::Folder();
    MemorySaveSystem::MemorySettings::OverrideLevelForTests(
        MemorySaveSystem::MemorySettings::DebugMode::None);
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        std::filesystem::remove_all(entry, ec);
    Fuzz::WriteFile(Memory::Path(), std::string(reinterpret_cast<const char*>(data), size));
    Memory::ResetForTests();
    Memory::ReadFromFile();

    std::vector<std::string> keys = Memory::Keys();
    // By position: a key may repeat, and each of its entries keeps its own text.
    std::vector<std::string> values = Memory::Values();
    MemorySaveSystem::StoreText back;
    std::string error;
    if (!back.Parse(Memory::ToFileText(), &error)) Fuzz::Fail("the store's own text does not read: " + error);
    if (back.entries.size() != keys.size() || !back.problems.empty())
        Fuzz::Fail("entries lost in a write-read");
    for (size_t i = 0; i < keys.size(); ++i)
        if (back.entries[i].first != keys[i] || back.entries[i].second != values[i])
            Fuzz::Fail("entry " + std::to_string(i) + " changed in a write-read");
    if (!Memory::WriteToFile()) Fuzz::Fail("the write failed");
    Memory::ResetForTests();
    if (!Memory::ReadFromFile() || Memory::Keys() != keys) Fuzz::Fail("the written file does not read back");
    return 0;
}
