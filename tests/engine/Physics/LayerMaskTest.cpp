/*
 * Checks the static table that maps layer names to indices, and the bit masks built from it. Tests
 * read the shipped table or load a replacement from a temporary file, where an empty error list
 * means success. The table is shared by the whole process, so the fixture loads the shipped one
 * again after each test.
 */
#include "engine/Physics/LayerMask.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/Core/Paths.h"

using Engine::LayerMask;

namespace {
// Writes the text to a file for as long as the object lives. The path holds the name of the
// running test, so it must be created inside one, and two alive at once in the same test would
// share a path.
struct TempFile {
    std::filesystem::path path;
    explicit TempFile(const std::string& text) {
        path = std::filesystem::temp_directory_path() /
               ("vastrel-layers-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".json");
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // LoadLayers reads it.
        std::ofstream(path) << text;
    }
    ~TempFile() { std::filesystem::remove(path); }
};

// Puts the shipped layer table back after a test that loaded its own.
class LayerMaskTest : public ::testing::Test {
protected:
    void TearDown() override {
        EXPECT_TRUE(LayerMask::LoadLayers(Engine::Paths::ContentFolder() / "layers.json").empty());
    }
};
}  // namespace

TEST_F(LayerMaskTest, ShippedTableNamesTheGameLayers) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("Stone"), 8);
    EXPECT_EQ(LayerMask::NameToLayer("Screenshot"), 9);
    // Unknown and empty names give -1, which keeps them apart from layer 0. An index beyond the
    // table gives an empty name.
    EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    EXPECT_EQ(LayerMask::LayerToName(8), "Stone");
    EXPECT_EQ(LayerMask::LayerToName(40), "");
}

TEST_F(LayerMaskTest, GetMaskSetsOneBitPerKnownName) {
    EXPECT_EQ(LayerMask::GetMask("Stone").value, 1u << 8);
    EXPECT_EQ(LayerMask::GetMask("Stone", "Screenshot").value, (1u << 8) | (1u << 9));
    // An unknown name adds no bit and leaves the other names' bits alone.
    EXPECT_EQ(LayerMask::GetMask("Stone", "Missing").value, 1u << 8);
    EXPECT_TRUE(LayerMask::GetMask("Stone").Contains(8));
    EXPECT_FALSE(LayerMask::GetMask("Stone").Contains(0));
    // Layers run from 0 to 31, so 32 is not contained even in the full mask.
    EXPECT_FALSE(LayerMask::All().Contains(32));
}

TEST_F(LayerMaskTest, BadFilesNameFileObjectAndFieldAndKeepTheOldTable) {
    struct Case {
        const char* name;
        const char* text;
        const char* fragment;
    };
    const Case cases[] = {
        {"not json", "{", "parse error at line 1, column 2"},
        {"no array", R"({"layers": 3})", "root: field \"layers\""},
        {"not a string", R"({"layers": ["Default", 4]})", "layers[1]"},
        {"duplicate", R"({"layers": ["Default", "Stone", "Stone"]})", "layers[2]"},
        {"unknown field", R"({"layers": [], "extra": 1})", "unknown field \"extra\""},
    };
    for (const Case& c : cases) {
        // Made anew in each pass: the previous file is removed before the same path is written
        // again.
        TempFile file(c.text);
        auto errors = LayerMask::LoadLayers(file.path);
        ASSERT_FALSE(errors.empty()) << c.name;
        EXPECT_NE(errors[0].find(file.path.filename().string()), std::string::npos) << c.name;
        EXPECT_NE(errors[0].find(c.fragment), std::string::npos) << c.name << ": " << errors[0];
        // A failed load must leave nothing behind. In the duplicate case the file puts Stone at
        // index 1, so an 8 here also rules out a half-loaded table.
        EXPECT_EQ(LayerMask::NameToLayer("Stone"), 8) << c.name;
    }
}

TEST_F(LayerMaskTest, LoadedTableReplacesNames) {
    TempFile file(R"({"layers": ["Default", "Rock"]})");
    EXPECT_TRUE(LayerMask::LoadLayers(file.path).empty());
    EXPECT_EQ(LayerMask::NameToLayer("Rock"), 1);
    // Loading replaces the table and does not merge: names missing from the new file are gone.
    EXPECT_EQ(LayerMask::NameToLayer("Stone"), -1);
}
