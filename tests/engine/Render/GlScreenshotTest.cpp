/*
 * Renders a lit cube and a canvas button into a real window and judges the finished picture by its
 * pixels. The test builds camera, sun, cube and button first, then has the fixture run one frame
 * and hand back a copy of it. Sample points come from the camera's projection and the button's
 * rect, and the checks are bounds, not exact values, except for the flat background.
 */
#include <gmock/gmock.h>

#include "engine/Core/Transform.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Light.h"
#include "engine/Render/MeshFilter.h"
#include "engine/Render/MeshRenderer.h"
#include "engine/Render/Screen.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"
#include "tests/engine/Render/GlWindowTest.h"

namespace {
using namespace Engine;

// Each face gets four vertices of its own, 24 in all, because a shared corner could hold just one
// of its three face normals.
MeshData Cube(float half) {
    MeshData data;
    const glm::vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    std::vector<uint32_t> indices;
    for (const glm::vec3& n : normals) {
        // u must not be parallel to n or the cross product would be zero: the x faces take the y
        // axis, the others the x axis. Since u × v gives n back, the corners turn the same way
        // about the normal on all six faces.
        glm::vec3 u = std::abs(n.x) > 0 ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
        glm::vec3 v = glm::cross(n, u);
        // Taken before the four corners go in, so it is the index of the face's first vertex: the
        // second face starts at 4 and adds 4, 5, 6 and 4, 6, 7.
        auto base = static_cast<uint32_t>(data.Positions.size());
        for (glm::vec2 corner : {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)}) {
            data.Positions.push_back((n + u * corner.x + v * corner.y) * half);
            data.Normals.push_back(n);
        }
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    data.Submeshes = {indices};
    data.RecalculateBounds();
    return data;
}

using GlScreenshotTest = EngineTest::GlWindowTest;

TEST_F(GlScreenshotTest, LitMeshAndRussianButtonLabelAreDrawn) {
    // The sampling grid below is in pixels of this exact size.
    ASSERT_EQ(Screen::Size(), glm::ivec2(270, 480));
    Camera& camera = AddCamera({0, 0, -6}, {0, 0, 0.4f, 1});
    // The low ambient term leaves a wide gap between faces the sun reaches and faces it doesn't.
    AddSun({30, 20, 0}, Color(0.1f, 0.1f, 0.1f, 1));

    auto& rock = GameObject::Create("Rock");
    rock.GetTransform().SetEulerAngles({25, 35, 0});
    rock.AddComponent<MeshFilter>().SetSharedMesh(std::make_shared<Mesh>(Cube(1.0f)));
    auto material = std::make_shared<Material>("Rock");
    material->SetColor({0.9f, 0.2f, 0.1f, 1});
    rock.AddComponent<MeshRenderer>().SetSharedMaterial(material);

    auto& canvasObject = GameObject::Create("Canvas");
    canvasObject.AddComponent<Canvas>();
    auto& buttonObject = GameObject::Create("Button", &canvasObject.GetTransform());
    auto& buttonRect = RectTransform::Ensure(buttonObject);
    buttonRect.Set({0.5f, 0}, {0.5f, 0}, {0, 200}, {800, 200});
    buttonObject.AddComponent<Image>().SetColor({0.9f, 0.9f, 0.9f, 1});
    buttonObject.AddComponent<Button>();
    auto& labelObject = GameObject::Create("Label", &buttonObject.GetTransform());
    RectTransform::Ensure(labelObject).Stretch();
    auto& label = labelObject.AddComponent<Text>();
    // Cyrillic letters make the text path handle characters outside ASCII.
    label.SetText("Начать игру");
    label.SetFontSize(90);
    label.SetColor({0, 0, 0, 1});
    label.SetAlignment(TextAnchor::MiddleCenter);

    // The whole scene has to stand by now: one frame is run and captured.
    std::unique_ptr<Texture2D> shot = Shot("lit");
    ASSERT_NE(shot, nullptr);
    ASSERT_EQ(shot->Width(), 270);
    ASSERT_EQ(shot->Height(), 480);

    // Background: the camera's clear colour.
    EXPECT_EQ(shot->GetPixel32(5, 475), Color32(0, 0, 102, 255));
    // The cube at the centre: red, and lit beyond the ambient term on at least one face.
    glm::vec3 centre = camera.WorldToScreenPoint({0, 0, 0});
    // The camera looks straight at the origin, so this is about (135, 240), the middle of the
    // frame.
    Color32 mid = shot->GetPixel32(static_cast<int>(centre.x), static_cast<int>(centre.y));
    // The material's red to green is 0.9 to 0.2, a ratio of 4.5, so a factor of two leaves room
    // for shading.
    EXPECT_GT(mid.r, 2 * mid.g);
    int brightest = 0;
    for (int y = 180; y < 300; y += 4)
        for (int x = 80; x < 190; x += 4) brightest = std::max<int>(brightest, shot->GetPixel32(x, y).r);
    // Ambient light alone gives a red of 0.9 * 0.1 * 255, about 23; three times that, about 69,
    // needs the sun.
    EXPECT_GT(brightest, 0.9f * 0.1f * 255 * 3);

    // The button: light grey with dark label pixels across its middle, none near its ends.
    auto corners = buttonRect.GetWorldCorners();
    int x0 = static_cast<int>(corners[0].x), x1 = static_cast<int>(corners[2].x);
    int y0 = static_cast<int>(corners[0].y), y1 = static_cast<int>(corners[2].y);
    EXPECT_GT(shot->GetPixel32(x0 + 3, y0 + 3).r, 200);
    int dark = 0, darkColumnsLeft = 0, darkColumnsRight = 0;
    for (int x = x0 + 2; x < x1 - 2; ++x) {
        bool column = false;
        for (int y = y0 + 2; y < y1 - 2; ++y)
            if (shot->GetPixel32(x, y).r < 80) {
                // Counts pixels, while the flag counts a column once however many dark pixels it
                // holds.
                ++dark;
                column = true;
            }
        if (column && x < (x0 + x1) / 2) ++darkColumnsLeft;
        if (column && x >= (x0 + x1) / 2) ++darkColumnsRight;
    }
    EXPECT_GT(dark, 150);
    // Together with the lower bound this tells lettering from an empty button and from a solid
    // dark block.
    EXPECT_LT(dark, (x1 - x0) * (y1 - y0) / 2);
    EXPECT_GT(darkColumnsLeft, 20);
    EXPECT_GT(darkColumnsRight, 20);
}
}  // namespace
