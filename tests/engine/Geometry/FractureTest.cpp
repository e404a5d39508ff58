/*
 * Tests that Fracture gives the same fragments for the same mesh, name, settings and seed, and
 * that those fragments are closed, uniquely named and together fill the source.
 * ExpectSoundFragments holds the geometric checks, while HashFragments folds names, centres and
 * mesh data into one number for exact comparison. The random generator is pinned on its own,
 * because the fragments can only repeat if its numbers do. Later tests switch a setting such as
 * Decompose or RelativeSize and compare with a run on the same seed.
 */
#include "engine/Geometry/Fracture.h"

#include <cstring>
#include <set>

#include <gtest/gtest.h>

#include "engine/Geometry/FracturePrng.h"
#include "engine/Geometry/MeshAnalysis.h"
#include "engine/Geometry/PointInMesh.h"
#include "tests/engine/Geometry/GeometryFixtures.h"

namespace Engine {
namespace {

// FNV-1a step: each byte is xored in before the multiply, so the order of the bytes matters. The
// running hash comes in as h and goes back out, which lets callers chain several buffers into one
// value.
uint64_t HashBytes(uint64_t h, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) h = (h ^ bytes[i]) * 0x100000001B3ull;
    return h;
}

// Covers everything a saved fragment shows, but not Volume, SeedIndex or Island. Fragments are
// hashed in result order, so the same pieces in another order give another hash.
uint64_t HashFragments(const FractureResult& result) {
    uint64_t h = 0xCBF29CE484222325ull;
    for (const Fragment& f : result.Fragments) {
        h = HashBytes(h, f.Name.data(), f.Name.size());
        h = HashBytes(h, &f.Center, sizeof f.Center);
        h = HashBytes(h, f.Mesh.Positions.data(), f.Mesh.Positions.size() * sizeof(glm::vec3));
        h = HashBytes(h, f.Mesh.Normals.data(), f.Mesh.Normals.size() * sizeof(glm::vec3));
        h = HashBytes(h, f.Mesh.Uvs.data(), f.Mesh.Uvs.size() * sizeof(glm::vec2));
        for (const auto& s : f.Mesh.Submeshes) h = HashBytes(h, s.data(), s.size() * sizeof(uint32_t));
    }
    return h;
}

// The volumes are signed, so a fragment wound inside out lowers the total instead of hiding in it.
double TotalVolume(const FractureResult& result) {
    double total = 0.0;
    for (const Fragment& f : result.Fragments) total += SignedVolume(f.Mesh);
    return total;
}

// The source is only used for its volume, so it must be closed even when the mesh that was
// fractured was open. The label goes into each message because one test runs this for many meshes
// and seeds.
void ExpectSoundFragments(const MeshData& source, const FractureResult& result, const char* label) {
    EXPECT_TRUE(result.FailedCells.empty()) << label;
    EXPECT_FALSE(result.WholeMeshFallback) << label;
    std::set<std::string> names;
    for (const Fragment& f : result.Fragments) {
        // insert reports false in second when the name is already in the set, which is how a
        // duplicate is caught.
        EXPECT_TRUE(names.insert(f.Name).second) << label << ": duplicate " << f.Name;
        EXPECT_TRUE(f.Mesh.IsValid()) << label << ": " << f.Name;
        EXPECT_TRUE(IsClosed(f.Mesh, 0.0f)) << label << ": " << f.Name << " is open";
        EXPECT_GT(f.Volume, 0.0) << label << ": " << f.Name;
        EXPECT_NEAR(SignedVolume(f.Mesh), f.Volume, 1e-5) << label << ": " << f.Name;
        // The cut faces sit in the last submesh, after those of the source: a source with one
        // submesh has InnerSubmesh 1 and fragments with two. A failed ASSERT leaves only this
        // helper, and the calling test carries on.
        ASSERT_EQ(f.Mesh.Submeshes.size(), result.InnerSubmesh + 1) << label;
    }
    const double volume = SignedVolume(source);
    // Overlapping fragments push the sum up and gaps pull it down. The tolerance scales with the
    // source, so the U-block of volume 7 may be off by 0.0007.
    EXPECT_NEAR(TotalVolume(result), volume, 1e-4 * volume) << label;
}

TEST(FracturePrngTest, SequenceIsFrozen) {
    // Reference values of SplitMix64 from seed 0; a change here renames every saved fragment.
    FracturePrng prng(0);
    // Two draws in a row also pin how the state advances, not just how one output is mixed.
    EXPECT_EQ(prng.NextU64(), 0xE220A8397B1DCDAFull);
    EXPECT_EQ(prng.NextU64(), 0x6E789E6AA1B965F4ull);
    FracturePrng floats(42);
    // The range is half open. The upper bound is worth testing because turning a wide integer into
    // a float can round up to exactly 1.0. Both kinds of draw share one generator, so they are
    // checked on a mixed sequence.
    for (int i = 0; i < 1000; ++i) {
        const float f = floats.NextFloat();
        const double d = floats.NextDouble();
        ASSERT_TRUE(f >= 0.0f && f < 1.0f);
        ASSERT_TRUE(d >= 0.0 && d < 1.0);
    }
}

// Compares exactly, without tolerances, since any drift between two equal calls would break
// repeatability. Seed 8 then shows that the seed really reaches the cuts.
TEST(FractureTest, SameInputGivesIdenticalFragmentsAndAnotherSeedDoesNot) {
    const MeshData rock = GeometryFixtures::NoisyRock();
    FractureSettings settings;
    settings.AmountOfFragments = 32;
    const FractureResult first = Fracture(rock, "Stone(Clone)", settings, 7);
    const FractureResult second = Fracture(rock, "Stone(Clone)", settings, 7);
    // Must stop the test on a mismatch, because the loop indexes both lists with the same i.
    ASSERT_EQ(first.Fragments.size(), second.Fragments.size());
    for (std::size_t i = 0; i < first.Fragments.size(); ++i) {
        EXPECT_EQ(first.Fragments[i].Name, second.Fragments[i].Name);
        EXPECT_EQ(first.Fragments[i].Volume, second.Fragments[i].Volume);
    }
    EXPECT_EQ(HashFragments(first), HashFragments(second));
    EXPECT_NE(HashFragments(first), HashFragments(Fracture(rock, "Stone(Clone)", settings, 8)));

    // Names follow the seed index, in order.
    ASSERT_FALSE(first.Fragments.empty());
    // The object name is used as given, "(Clone)" included, with the suffix added behind it.
    EXPECT_EQ(first.Fragments[0].Name, "Stone(Clone)_frag_0");
    // Strictly increasing, so two fragments sharing a seed index would fail here, while skipped
    // indices would not.
    for (std::size_t i = 1; i < first.Fragments.size(); ++i)
        EXPECT_LT(first.Fragments[i - 1].SeedIndex, first.Fragments[i].SeedIndex);
    // One seed point is kept for each requested fragment.
    EXPECT_EQ(first.SeedPoints.size(), 32u);
}

TEST(FractureTest, OutputIsPinnedToTheAlgorithmVersion) {
    // Saved fragment names only mean something if every build cuts the same way. These fixtures need no
    // library maths, so the hashes must hold on every compiler and optimisation level; when a change to
    // the fracture moves them, bump kFractureVersion and update both together.
    static_assert(kFractureVersion == 2);
    // The same settings object serves both runs, so each run sets both fields before its call.
    FractureSettings settings;
    settings.AmountOfFragments = 12;
    settings.Decompose = true;
    const FractureResult l = Fracture(GeometryFixtures::LBlock(), "L", settings, 3);
    settings.AmountOfFragments = 20;
    settings.Decompose = false;
    const FractureResult cube = Fracture(GeometryFixtures::Box({-1, -1, -1}, {1, 1, 1}), "C", settings, 4);
    EXPECT_EQ(HashFragments(l), 0x34F9BC8C1C3E4A9Cull);
    EXPECT_EQ(HashFragments(cube), 0x17B50F672146748Bull);
    // HashFragments leaves Volume out, so the volumes get a hash of their own. It runs over the
    // L-block first and the cube second, and swapping them would change the value.
    uint64_t volumes = 0xCBF29CE484222325ull;
    for (const FractureResult* r : {&l, &cube})
        for (const Fragment& f : r->Fragments) volumes = HashBytes(volumes, &f.Volume, sizeof f.Volume);
    EXPECT_EQ(volumes, 0xB84C022B2BE7FC87ull);
}

// Six meshes with three seeds each make 18 fractures. The concave shapes run with Decompose on,
// the plain rock and the cube with it off.
TEST(FractureTest, FragmentsAreClosedAndFillTheSource) {
    struct Case {
        const char* name;
        MeshData mesh;
        int amount;
        bool decompose;
    };
    const Case cases[] = {
        {"rock 30", GeometryFixtures::NoisyRock(), 30, false},
        {"rock 100", GeometryFixtures::NoisyRock(), 100, false},
        {"dented rock, decompose", GeometryFixtures::NoisyRock(3, 0.45f, 0.7f), 40, true},
        {"L-block, decompose", GeometryFixtures::LBlock(), 12, true},
        {"U-block, decompose", GeometryFixtures::UBlock(), 6, true},
        {"cube", GeometryFixtures::Box({-1, -1, -1}, {1, 1, 1}), 20, false},
    };
    for (const Case& c : cases) {
        FractureSettings settings;
        settings.AmountOfFragments = c.amount;
        settings.Decompose = c.decompose;
        for (int seed : {1, 2, 3}) {
            const FractureResult result = Fracture(c.mesh, "Src", settings, seed);
            ExpectSoundFragments(c.mesh, result, c.name);
        }
    }
}

// The source has one submesh, so the cut faces land in submesh 1. Every fragment must have some,
// since ten cells leave none of them without a cut side.
TEST(FractureTest, CapsUseTheInnerSubmeshAndFaceOutward) {
    const MeshData rock = GeometryFixtures::NoisyRock();
    FractureSettings settings;
    settings.AmountOfFragments = 10;
    const FractureResult result = Fracture(rock, "Src", settings, 3);
    ASSERT_EQ(result.InnerSubmesh, 1u);
    for (const Fragment& f : result.Fragments) {
        EXPECT_FALSE(f.Mesh.Submeshes[1].empty()) << f.Name;
        MeshData caps = f.Mesh;
        // Dropping the outer submesh moves the caps to index 0. The vertex arrays stay whole, so
        // the cap indices remain valid.
        caps.Submeshes.erase(caps.Submeshes.begin());
        // A cap triangle's stored normal agrees with its winding.
        const auto& idx = caps.Submeshes[0];
        for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
            // The cross product of two edges points the way the winding faces. It is not
            // normalised, so a sliver gives a value near zero, which the small negative bound lets
            // through.
            const glm::vec3 n = glm::cross(caps.Positions[idx[i + 1]] - caps.Positions[idx[i]],
                                           caps.Positions[idx[i + 2]] - caps.Positions[idx[i]]);
            EXPECT_GE(glm::dot(n, caps.Normals[idx[i]]), -1e-6f) << f.Name;
        }
    }
}

TEST(FractureTest, DecomposeSplitsIslandsWithStableNames) {
    // A cell reaching across the U's slot holds both prongs, which only Decompose separates.
    const MeshData l = GeometryFixtures::UBlock();
    FractureSettings settings;
    settings.AmountOfFragments = 2;
    std::size_t withIslands = 0;
    for (int seed = 1; seed <= 20; ++seed) {
        // Both runs share the seed, so Decompose is the only difference between whole and split.
        settings.Decompose = false;
        const FractureResult whole = Fracture(l, "L", settings, seed);
        settings.Decompose = true;
        const FractureResult split = Fracture(l, "L", settings, seed);
        EXPECT_GE(split.Fragments.size(), whole.Fragments.size());
        for (const Fragment& f : split.Fragments) {
            // Island 0 keeps the plain name, so turning Decompose on does not rename it. Island 1
            // of seed index 0 becomes "L_frag_0_1".
            if (f.Island == 0) EXPECT_EQ(f.Name, "L_frag_" + std::to_string(f.SeedIndex));
            else EXPECT_EQ(f.Name, "L_frag_" + std::to_string(f.SeedIndex) + "_" + std::to_string(f.Island));
        }
        if (split.Fragments.size() > whole.Fragments.size()) ++withIslands;
        ExpectSoundFragments(l, split, "U split");
    }
    // One seed may happen to cut the prongs apart already. At least one of the 20 must produce an
    // extra island, or the naming check above would never see a suffix.
    EXPECT_GT(withIslands, 0u);
}

TEST(FractureTest, SizeFilterLeavesGapsInTheNumbering) {
    const MeshData rock = GeometryFixtures::NoisyRock();
    FractureSettings settings;
    settings.AmountOfFragments = 30;
    const FractureResult all = Fracture(rock, "Src", settings, 5);
    // A percentage of size, not of volume: sizes are compared as cube roots, so 30 keeps pieces
    // with at least 0.3 * 0.3 * 0.3 = 0.027 of the source volume.
    settings.RelativeSize = 30;
    const FractureResult filtered = Fracture(rock, "Src", settings, 5);
    EXPECT_FALSE(filtered.WholeMeshFallback);
    ASSERT_LT(filtered.Fragments.size(), all.Fragments.size());
    // With no fragments left, the loop below would pass without checking anything.
    ASSERT_FALSE(filtered.Fragments.empty());
    // Kept fragments are byte-for-byte the same as without the filter, under the same names.
    for (const Fragment& f : filtered.Fragments) {
        // Looked up by name, because the filter shifts positions in the list but must not renumber
        // the pieces.
        const auto same = std::find_if(all.Fragments.begin(), all.Fragments.end(),
                                       [&](const Fragment& a) { return a.Name == f.Name; });
        ASSERT_NE(same, all.Fragments.end());
        EXPECT_EQ(same->Mesh.Positions, f.Mesh.Positions);
        EXPECT_GE(std::cbrt(f.Volume), 0.3 * std::cbrt(SignedVolume(rock)));
    }
}

TEST(FractureTest, OneCellOrAnOpenMeshStillGivesPieces) {
    FractureSettings settings;
    settings.AmountOfFragments = 1;
    const MeshData cube = GeometryFixtures::Box({0, 0, 0}, {1, 1, 1});
    const FractureResult one = Fracture(cube, "C", settings, 1);
    // A single cell returns the whole cube, still with a numbered name.
    ASSERT_EQ(one.Fragments.size(), 1u);
    EXPECT_EQ(one.Fragments[0].Name, "C_frag_0");
    EXPECT_NEAR(one.Fragments[0].Volume, 1.0, 1e-9);

    // A cube without its top: the precap closes it, so the pieces are closed and fill the cube.
    MeshData open = cube;
    auto& idx = open.Submeshes[0];
    // Indices 6 to 11 are the two triangles of the box's z = 1 face.
    idx.erase(idx.begin() + 6, idx.begin() + 12);
    settings.AmountOfFragments = 8;
    settings.InputPrecap = true;
    // Compared against the full cube, since the open mesh has no meaningful volume of its own.
    ExpectSoundFragments(cube, Fracture(open, "C", settings, 2), "precapped");
    EXPECT_TRUE(IsClosed(Fracture(open, "C", settings, 2).Fragments[0].Mesh, 0.0f));
}

}  // namespace
}  // namespace Engine
