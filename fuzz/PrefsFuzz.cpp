// The preferences file: any bytes read as prefs.json never crash or throw, and what was kept of them
// saves and reads back the same.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/Platform/PlayerPrefs.h"
#include "fuzz/FuzzSupport.h"

using Engine::PlayerPrefs;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    (void)Fuzz::Folder();
    std::error_code ec;
    std::filesystem::remove(PlayerPrefs::FilePath().string() + ".bad", ec);
    Fuzz::WriteFile(PlayerPrefs::FilePath(), std::string(reinterpret_cast<const char*>(data), size));
    PlayerPrefs::Reload();
    const char* keys[] = {"volume", "music", "language", "vibration", ""};
    float floats[5];
    int ints[5];
    std::string strings[5];
    for (int i = 0; i < 5; ++i) {
        floats[i] = PlayerPrefs::GetFloat(keys[i], -7.5f);
        ints[i] = PlayerPrefs::GetInt(keys[i], -7);
        strings[i] = PlayerPrefs::GetString(keys[i], "none");
    }
    // A change forces a save of everything kept.
    PlayerPrefs::SetInt("fuzz-written", 1);
    if (!PlayerPrefs::Save()) Fuzz::Fail("the preferences could not be saved");
    PlayerPrefs::Reload();
    for (int i = 0; i < 5; ++i) {
        float f = PlayerPrefs::GetFloat(keys[i], -7.5f);
        if (!(f == floats[i] || (f != f && floats[i] != floats[i]))) Fuzz::Fail("a float changed in a save");
        if (PlayerPrefs::GetInt(keys[i], -7) != ints[i]) Fuzz::Fail("an int changed in a save");
        if (PlayerPrefs::GetString(keys[i], "none") != strings[i]) Fuzz::Fail("a string changed in a save");
    }
    return 0;
}
