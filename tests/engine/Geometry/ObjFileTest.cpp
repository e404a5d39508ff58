/*
 * Tests writing and reading OBJ text. One test sends a mesh through a real file and back, one
 * parses a small inline text that mixes the accepted face forms, and one feeds in broken text and
 * checks the reported position. Parsing goes through ParseObj with a made-up file name where no
 * file is needed, so errors can be matched exactly.
 */
#include "engine/Geometry/ObjFile.h"

#include <filesystem>
#include <random>

#include <gtest/gtest.h>

#include "tests/engine/Geometry/GeometryFixtures.h"

namespace Engine {
namespace {

// The random suffix keeps test runs from sharing a directory. The caller removes it when done.
std::filesystem::path FreshDir() {
    std::random_device rd;
    auto dir = std::filesystem::temp_directory_path() / ("vastrel_obj_" + std::to_string(rd()));
    std::filesystem::create_directories(dir);
    return dir;
}

TEST(ObjFileTest, RoundTripKeepsEveryAttributeAndSubmesh) {
    // One subdivision gives 20 * 4 = 80 triangles, so the 30 indices copied below are ten of them.
    MeshData mesh = GeometryFixtures::NoisyRock(1);
    mesh.Colors.assign(mesh.VertexCount(), glm::vec4(0.25f, 0.5f, 0.75f, 1.0f));
    // Second submesh: the first half of the triangles again, to check grouping survives.
    mesh.Submeshes.emplace_back(mesh.Submeshes[0].begin(), mesh.Submeshes[0].begin() + 30);
    const auto dir = FreshDir();
    const auto path = dir / "rock.obj";
    // WriteObjFile returns its error text, so an empty string means success.
    ASSERT_EQ(WriteObjFile(path, mesh, {"outer", "inner"}), "");

    const ObjReadResult read = ReadObjFile(path);
    ASSERT_TRUE(read) << read.Error;
    const MeshData& back = read.Value->Mesh;
    EXPECT_EQ(read.Value->SubmeshNames, (std::vector<std::string>{"outer", "inner"}));
    // The reader numbers vertices in face order, so compare corner by corner.
    ASSERT_EQ(back.Submeshes.size(), mesh.Submeshes.size());
    // Values must match exactly, so the writer has to print enough digits for each float to read
    // back unchanged.
    for (std::size_t s = 0; s < mesh.Submeshes.size(); ++s) {
        ASSERT_EQ(back.Submeshes[s].size(), mesh.Submeshes[s].size());
        for (std::size_t i = 0; i < mesh.Submeshes[s].size(); ++i) {
            const uint32_t a = back.Submeshes[s][i], b = mesh.Submeshes[s][i];
            ASSERT_EQ(back.Positions[a], mesh.Positions[b]);
            ASSERT_EQ(back.Normals[a], mesh.Normals[b]);
            ASSERT_EQ(back.Uvs[a], mesh.Uvs[b]);
            ASSERT_EQ(back.Colors[a], mesh.Colors[b]);
        }
    }
    // Corners with equal attributes must share a vertex again, also across submeshes, or the count
    // would grow.
    EXPECT_EQ(back.VertexCount(), mesh.VertexCount());
    std::filesystem::remove_all(dir);
}

TEST(ObjFileTest, FansPolygonsAndGroupsByMaterialOrGroupName) {
    const char* text =
        "# quad, then a triangle in another material, then back to the first\n"
        "mtllib rock.mtl\n"
        "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nv 0 0 1\n"
        "vt 0 0\nvt 1 0\nvt 1 1\nvt 0 1\n"
        "vn 0 0 1\n"
        "g rock\nusemtl stone\n"
        "f 1/1/1 2/2/1 3/3/1 4/4/1\n"
        "usemtl cut\n"
        "f -5/1/1 -4/2/1 -1/3/1\n"
        "usemtl stone\n"
        "f 1//1 3//1 5//1\n";
    const ObjReadResult read = ParseObj(text, "inline.obj");
    ASSERT_TRUE(read) << read.Error;
    const MeshData& mesh = read.Value->Mesh;
    // The usemtl names win over the "rock" group, and the second "stone" block joins the first
    // instead of opening a third submesh.
    EXPECT_EQ(read.Value->SubmeshNames, (std::vector<std::string>{"stone", "cut"}));
    ASSERT_EQ(mesh.Submeshes.size(), 2u);
    // The quad fans into two triangles, 6 indices, and the last face adds 3.
    EXPECT_EQ(mesh.Submeshes[0].size(), 9u);
    EXPECT_EQ(mesh.Submeshes[1].size(), 3u);
    EXPECT_TRUE(mesh.IsValid());
    // The last face has no uvs, yet its vertices still need entries to keep the array in step with
    // the positions.
    EXPECT_EQ(mesh.Uvs.size(), mesh.VertexCount());
    // Negative indices count back from the latest vertex: with five read, -1 is the fifth, (0, 0,
    // 1).
    EXPECT_EQ(mesh.Positions[mesh.Submeshes[1][2]], glm::vec3(0, 0, 1));
}

TEST(ObjFileTest, MalformedInputNamesFileAndLine) {
    struct Case {
        const char* name;
        const char* text;
        const char* line;
    };
    const Case cases[] = {
        {"bad number", "v 0 0 0\nv 1 x 0\n", "bad.obj:2:"},
        {"index out of range", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 4\n", "bad.obj:4:"},
        {"index zero", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 0 1 2\n", "bad.obj:4:"},
        {"two-vertex face", "v 0 0 0\nv 1 0 0\nf 1 2\n", "bad.obj:3:"},
        {"missing normal", "v 0 0 0\nv 1 0 0\nv 0 1 0\n\nf 1//1 2//1 3//1\n", "bad.obj:5:"},
        {"short vertex", "v 1 2\n", "bad.obj:1:"},
        {"garbage index", "v 0 0 0\nf a b c\n", "bad.obj:2:"},
        // Files that are no mesh at all used to load as an empty one.
        {"not a mesh", "v 0 0 0\n\x89PNG\x1a binary\n", "bad.obj:2: unknown statement"},
        {"no faces", "# a comment\nv 0 0 0\nv 1 0 0\n", "bad.obj:3: the file has no faces"},
        {"empty", "", "bad.obj:1: the file has no faces"},
    };
    for (const Case& c : cases) {
        const ObjReadResult read = ParseObj(c.text, "bad.obj");
        EXPECT_FALSE(read) << c.name;
        // Searching backwards from position 0 can only match at the very start, which makes this a
        // prefix test.
        EXPECT_EQ(read.Error.rfind(c.line, 0), 0u) << c.name << ": " << read.Error;
    }
    // A file that cannot be opened must come back as an error naming the path.
    const ObjReadResult missing = ReadObjFile("/nonexistent/dir/rock.obj");
    EXPECT_FALSE(missing);
    EXPECT_NE(missing.Error.find("/nonexistent/dir/rock.obj"), std::string::npos);
}

}  // namespace
}  // namespace Engine
