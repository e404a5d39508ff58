/*
 * Checks generated art and audio from three sides: the committed files decode and keep their size
 * limits, the manifest and the art folder list the same files, and the generator gives equal bytes
 * when run again. The names the manifest must hold are built from the generator's own tables, so a
 * new kind there also demands its files. The closed mesh check the other tests lean on is tested
 * by damaging a good box.
 */
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
// The test decodes PNGs itself; nothing else in this program compiles the decoder.
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#include "engine/Geometry/MeshAnalysis.h"
#include "engine/Geometry/ObjFile.h"
#include "tools/ContentGen/Generators.h"

namespace fs = std::filesystem;

namespace {

// Without the environment variable the data folder is looked up under the working directory, so
// the tests then have to start from the source root.
fs::path DataDir() {
    const char* root = std::getenv("VASTREL_SOURCE_DIR");
    return fs::path(root != nullptr ? root : ".") / "data";
}

// Binary mode keeps the bytes unchanged on each platform. A file that cannot be opened gives an
// empty string, which later size, parse or equality checks turn into a failure.
std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Reads four bytes as a little-endian number, starting from the highest: 44 AC 00 00 in hex gives
// 0xAC44 = 44100. The caller must make sure that four bytes follow `at`. The cast keeps bytes
// above 127 from turning negative and spoiling the higher bits.
std::uint32_t U32(const std::string& s, size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(s[at + static_cast<size_t>(i)]);
    return v;
}

// Little-endian as well: the bytes 10 00 in hex give 16. Two bytes must be present.
std::uint16_t U16(const std::string& s, size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(s[at]) | (static_cast<unsigned char>(s[at + 1]) << 8));
}

// Owns a fresh folder for the length of a scope. The object's address is part of the name, so two
// that are alive in one process cannot share a folder.
struct TempDir {
    fs::path path;
    explicit TempDir(const std::string& name) {
        path = fs::temp_directory_path() / (name + "-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                            "-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        // Leftovers under the same name would otherwise be counted and compared as new output.
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempDir() {
        // The error code overload reports a failed removal without throwing, since an exception
        // leaving a destructor ends the program.
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

// A missing or broken manifest makes parse throw, which fails the calling test.
nlohmann::json Manifest() { return nlohmann::json::parse(ReadAll(DataDir() / "art" / "manifest.json")); }

} // namespace

// Every committed mesh must be closed and outward-facing both as the engine reads it (welded) and strictly by
// shared position index, since the fracture clips them against Voronoi cells.
TEST(ContentMeshes, CommittedMeshesAreClosedOutwardAndSized) {
    int count = 0;
    for (const auto& entry : fs::recursive_directory_iterator(DataDir() / "art" / "meshes")) {
        if (entry.path().extension() != ".obj") continue;
        ++count;
        SCOPED_TRACE(entry.path().string());
        const Engine::ObjReadResult read = Engine::ReadObjFile(entry.path());
        // Stops the test here because read.Value is dereferenced next.
        ASSERT_TRUE(read) << read.Error;
        EXPECT_TRUE(Engine::IsClosed(read.Value->Mesh));
        // A closed mesh with its faces turned inward has a negative volume, so the sign tells the
        // direction.
        EXPECT_GT(Engine::SignedVolume(read.Value->Mesh), 0.0);

        ContentGen::Mesh strict;
        std::string error, why;
        ASSERT_TRUE(ContentGen::ParseObj(ReadAll(entry.path()), strict, &error)) << error;
        EXPECT_TRUE(ContentGen::IsClosed(strict, &why)) << why;
        const glm::vec3 size = ContentGen::BoundsSize(strict);
        // Only the longest side is fixed; the other two may vary with the shape.
        const float longest = std::max({size.x, size.y, size.z});
        if (entry.path().parent_path().filename() == "stones") {
            EXPECT_NEAR(longest, 0.95f, 0.01f);
            EXPECT_GE(strict.triangles.size(), 600u);
            EXPECT_LE(strict.triangles.size(), 1200u);
            // Fossil meshes stay within radius 0.3, so stone vertices beyond 0.32 keep a margin of
            // at least 0.02. The origin is the shared centre of both.
            for (const glm::vec3& p : strict.positions) ASSERT_GT(glm::length(p), 0.32f) << "a fossil would poke out";
        } else {
            // The lower bound catches a fossil that came out too small, which the upper bound
            // alone would accept.
            EXPECT_LE(ContentGen::MaxRadius(strict), 0.3f);
            EXPECT_GT(ContentGen::MaxRadius(strict), 0.25f);
        }
    }
    // An exact total, because the loop cannot notice a file that is gone. Adding or removing a
    // mesh means changing this number.
    EXPECT_EQ(count, 32 + 25);
}

TEST(ContentManifest, EveryEntryExistsAndDecodes) {
    const nlohmann::json manifest = Manifest();
    std::set<std::string> listed;
    for (const nlohmann::json& e : manifest.at("files")) {
        const std::string rel = e.at("path");
        SCOPED_TRACE(rel);
        listed.insert(rel);
        const fs::path file = DataDir() / rel;
        ASSERT_TRUE(fs::exists(file));
        const std::string ext = file.extension().string();
        if (ext == ".png") {
            int w = 0, h = 0, n = 0;
            // Asks for four channels whatever the file holds. The pixels themselves are not
            // compared: a full decode proves the file readable, and the size is checked against
            // the manifest.
            unsigned char* pixels = stbi_load(file.string().c_str(), &w, &h, &n, 4);
            ASSERT_NE(pixels, nullptr) << stbi_failure_reason();
            stbi_image_free(pixels);
            EXPECT_EQ(w, e.at("width").get<int>());
            EXPECT_EQ(h, e.at("height").get<int>());
        } else if (ext == ".wav") {
            const std::string bytes = ReadAll(file);
            // The fixed offsets below lie within the 44 header bytes, so this has to pass before
            // any of them is read.
            ASSERT_GE(bytes.size(), 44u);
            EXPECT_EQ(bytes.substr(0, 4), "RIFF");
            EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
            EXPECT_EQ(U16(bytes, 20), 1);  // PCM
            EXPECT_EQ(U16(bytes, 22), 1);  // mono
            EXPECT_EQ(U16(bytes, 34), 16); // bits
            EXPECT_EQ(U32(bytes, 24), e.at("sampleRate").get<std::uint32_t>());
            // Expects the data chunk right after a 16 byte format chunk: 12 + 8 + 16 = 36. An
            // extra chunk in between would fail.
            EXPECT_EQ(bytes.substr(36, 4), "data");
            // The samples must fill the rest of the file exactly: 88200 data bytes need a file of
            // 88244. A cut file or a trailing chunk breaks the sum.
            EXPECT_EQ(U32(bytes, 40) + 44u, bytes.size());
            EXPECT_GT(U32(bytes, 40), 0u);
        } else if (ext == ".obj") {
            EXPECT_TRUE(Engine::ReadObjFile(file));
        } else if (ext == ".json") {
            EXPECT_TRUE(nlohmann::json::accept(ReadAll(file)));
        } else {
            ADD_FAILURE() << "unexpected file type";
        }
    }
    // Nothing stale lies around unlisted.
    for (const auto& entry : fs::recursive_directory_iterator(DataDir() / "art")) {
        // The manifest does not list itself, so it is left out of the reverse check.
        if (!entry.is_regular_file() || entry.path().filename() == "manifest.json") continue;
        // Manifest paths start at the data folder and use forward slashes; generic_string gives
        // that form on each platform.
        EXPECT_TRUE(listed.count(fs::relative(entry.path(), DataDir()).generic_string()) != 0) << entry.path();
    }
}

// The names the data refers to: one table, checked against the manifest.
TEST(ContentManifest, ListsTheArtTheDataNames) {
    const nlohmann::json manifest = Manifest();
    std::set<std::string> listed;
    for (const nlohmann::json& e : manifest.at("files")) listed.insert(e.at("path").get<std::string>());
    std::vector<std::string> expected;
    for (const ContentGen::FossilKind& f : ContentGen::FossilKinds()) {
        expected.push_back(std::string("art/meshes/fossils/") + f.id + ".obj");
        expected.push_back(std::string("art/sprites/fossils/") + f.id + ".png");
    }
    for (const ContentGen::StoneKind& k : ContentGen::StoneKinds()) {
        expected.push_back(std::string("art/textures/stone_") + k.id + "_outer.png");
        expected.push_back(std::string("art/textures/stone_") + k.id + "_inner.png");
        // Variants are lettered from a, so three variants end in _a, _b and _c.
        for (int v = 0; v < k.variants; ++v)
            expected.push_back(std::string("art/meshes/stones/") + k.meshes + "_" + static_cast<char>('a' + v) + ".obj");
    }
    for (const char* t : {"brush", "chisel", "hammer", "pick"}) {
        expected.push_back(std::string("art/sprites/tools/tool_") + t + ".png");
        expected.push_back(std::string("art/sprites/tools/tool_") + t + "_broken.png");
        for (int i = 1; i <= 3; ++i) expected.push_back(std::string("art/audio/sfx/tool_") + t + "_hit_" + std::to_string(i) + ".wav");
    }
    for (const ContentGen::SitePalette& s : ContentGen::Sites()) {
        for (const char* p : {"card_", "bg_"}) expected.push_back(std::string("art/sprites/locations/") + p + s.id + ".png");
        for (const char* p : {"_sky", "_far", "_ground", "_decor_1", "_decor_2", "_decor_3"})
            expected.push_back(std::string("art/sprites/dig/") + s.id + p + ".png");
        expected.push_back(std::string("art/sprites/loading/load_") + s.id + ".png");
    }
    for (const char* family : {"sedimentary", "nodule", "frozen", "ash"})
        for (const char* clip : {"_first", "_hit_1", "_hit_2", "_hit_3", "_die"})
            expected.push_back(std::string("art/audio/sfx/stone_") + family + clip + ".wav");
    for (const char* name : {"sprites/icons/coin.png", "sprites/icons/amber.png", "sprites/icons/booster_iron_grip.png",
                             "sprites/icons/pickup_coin_pouch.png", "sprites/icons/quest_amber.png", "sprites/icons/settings.png",
                             "sprites/ui/panel.png", "sprites/ui/frame_legendary.png", "sprites/ui/slices.json",
                             "sprites/portraits/vera.png", "sprites/locations/bg_camp.png", "sprites/loading/load_camp.png",
                             "sprites/ads/house_ad_3.png", "sprites/fx/spark.png", "audio/sfx/fossil_break_bone.wav",
                             "audio/sfx/coins_fly.wav", "audio/sfx/unlock.wav", "audio/music/music_main.wav"})
        expected.push_back(std::string("art/") + name);
    // Checks one direction only: the manifest may list more than this table names.
    for (const std::string& path : expected) EXPECT_TRUE(listed.count(path) != 0) << path;
}

// Two runs into fresh folders give the same bytes, and the meshes are the committed ones.
TEST(ContentGenerator, IsDeterministicAndMatchesCommittedMeshes) {
    TempDir a("contentgen-a"), b("contentgen-b");
    for (const fs::path& dir : {a.path, b.path}) {
        ContentGen::Output meshes(dir.string(), {"meshes"});
        ContentGen::GenerateStones(meshes);
        ContentGen::Output rest(dir.string(), {"sprites", "audio"});
        ContentGen::GenerateUi(rest);
        ContentGen::GenerateSounds(rest);
        // Stops before the comparison, where a failed run would only show up as many differing
        // files.
        ASSERT_TRUE(meshes.Ok() && rest.Ok());
    }
    int compared = 0;
    for (const auto& entry : fs::recursive_directory_iterator(a.path)) {
        if (!entry.is_regular_file()) continue;
        const fs::path rel = fs::relative(entry.path(), a.path);
        SCOPED_TRACE(rel.string());
        const std::string bytes = ReadAll(entry.path());
        // A file the second run did not write reads as empty and so differs from its partner.
        EXPECT_EQ(bytes, ReadAll(b.path / rel));
        // Meshes must also equal the committed bytes. Images and sounds only have to agree between
        // the two runs.
        if (rel.extension() == ".obj") {
            // Comparing inside EXPECT_TRUE keeps a mismatch from printing two whole mesh files.
            EXPECT_TRUE(bytes == ReadAll(DataDir() / "art" / rel)) << "regenerate with tools/generate-content";
        }
        ++compared;
    }
    // Guards against a run that wrote little or nothing and would pass without comparing.
    EXPECT_GT(compared, 70);
    // One fossil of each archetype family, generated twice.
    for (const char* id : {"ammonite", "trilobite", "sealily", "tyrannosaurskull", "fossilfish", "turtleshell", "mammothtusk"}) {
        SCOPED_TRACE(id);
        // Built in memory, so these fossils need no output folder; equal arguments must give equal
        // text.
        const std::string first = ContentGen::ObjText(ContentGen::MakeFossil(id, 1), 2.0f, "check");
        EXPECT_EQ(first, ContentGen::ObjText(ContentGen::MakeFossil(id, 1), 2.0f, "check"));
    }
}

TEST(ContentGenerator, MeshCheckFindsOpenAndFlippedSurfaces) {
    // The box is proven closed first, so each failure below comes from the one triangle that was
    // changed.
    ContentGen::Mesh box = ContentGen::BoxGrid(2, 2, 2);
    ASSERT_TRUE(ContentGen::IsClosed(box));
    EXPECT_NEAR(ContentGen::Volume(box), 8.0f, 1e-4f);
    ContentGen::Mesh open = box;
    // Leaves three edges with a triangle on one side only.
    open.triangles.pop_back();
    EXPECT_FALSE(ContentGen::IsClosed(open));
    ContentGen::Mesh flipped = box;
    // Swapping two corners reverses the winding. There is no hole, but the edges now run the same
    // way as in the neighbours, which a count of shared edges alone would miss.
    std::swap(flipped.triangles[0].y, flipped.triangles[0].z);
    EXPECT_FALSE(ContentGen::IsClosed(flipped));
}
