/*
 * Checks that scene JSON sets up cameras, lights and renderers, that bad fields are reported by
 * place, and that resources are shared, copied or written back as they should be. Most cases run
 * on a fixture that stages JSON against the repository's content folder and commits it only when
 * no error was found. Others build objects in code and compare pointers to tell a shared resource
 * from a copy. The art cache stands behind all of it: one path gives one object, and that object
 * leads back to its path.
 */
#include "engine/Render/RenderTypes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

#include "engine/Core/GameObject.h"
#include "engine/Core/Paths.h"
#include "engine/Core/PlayerLoop.h"
#include "engine/Core/Scene.h"
#include "engine/Data/Instantiate.h"
#include "engine/Data/Json.h"
#include "engine/Data/SceneFile.h"
#include "engine/Render/ArtCache.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Light.h"
#include "engine/Render/MeshFilter.h"
#include "engine/Render/MeshRenderer.h"
#include "engine/Render/RenderCodecs.h"
#include "engine/Render/SpriteRenderer.h"
#include "tests/engine/Render/ContentSceneTest.h"

namespace {
using namespace Engine;

// Adds the second half of loading to the base fixture: staging checks the JSON, committing puts it
// into the scene.
class RenderTypesTest : public EngineTest::ContentSceneTest {
protected:
    // Stages the objects; on success commits them into the scene and returns the first root.
    GameObject* Load(const std::string& objects, std::vector<std::string>* errors = nullptr) {
        auto staged = Stage(objects);
        // Copied before the early return, since a caller wants the errors most when nothing gets
        // committed.
        if (errors != nullptr) *errors = staged->Errors();
        if (!staged->Ok()) return nullptr;
        // The list must hold at least one object, as front() needs an element. Further roots are
        // committed too but not returned.
        return staged->Commit(*_scene).front();
    }
};

// One scene covers many field kinds at once: numbers, flags, colours, enums, art paths, nested
// objects and a null in a list. The getters are then checked against the JSON, along with defaults
// for fields it leaves out.
TEST_F(RenderTypesTest, SceneSetsCameraLightAndRenderersWithSharedArt) {
    std::vector<std::string> errors;
    GameObject* root = Load(R"([
        {"name": "Main Camera", "components": [{"type": "Camera", "_orthographic": true, "_orthographicSize": 6,
            "_nearClipPlane": 0.1, "_cullingMask": 5, "_backgroundColor": [0.1, 0.2, 0.3, 1], "_clearFlags": 1,
            "_depth": 2, "_mainCamera": true, "_targetTexture": {"width": 64, "height": 32, "depthBits": 16}}],
         "children": [
            {"name": "Sun", "components": [{"type": "Light", "_color": [1, 0.9, 0.8, 1], "_intensity": 1.5}]},
            {"name": "Rock", "components": [
                {"type": "MeshFilter", "_mesh": "art/meshes/stones/tutorial_soft_a.obj"},
                {"type": "MeshRenderer", "_sortingOrder": 3, "_materials": [
                    {"_color": [0.5, 0.5, 0.5, 1], "_mainTexture": "art/textures/stone_clay_outer.png", "_lit": false,
                     "_shader": "Stone", "_floats": {"_Cracks": 0.25}, "_colors": {"_EmissionColor": [1, 0.5, 0, 1]}},
                    null]}]},
            {"name": "Twin", "components": [{"type": "MeshFilter", "_mesh": "art/meshes/stones/tutorial_soft_a.obj"}]},
            {"name": "Bubble", "components": [{"type": "SpriteRenderer", "_sprite": "art/sprites/ui/speech_frame.png",
                "_color": [1, 0, 0, 0.5], "_flipX": true}]}]}
    ])",
                            &errors);
    // The message guards against an empty list, because front() on it would be undefined.
    ASSERT_NE(root, nullptr) << (errors.empty() ? "" : errors.front());

    auto& camera = *root->GetComponent<Camera>();
    EXPECT_TRUE(camera.IsOrthographic());
    EXPECT_FLOAT_EQ(camera.GetOrthographicSize(), 6);
    EXPECT_FLOAT_EQ(camera.GetNearClipPlane(), 0.1f);
    EXPECT_FLOAT_EQ(camera.GetFarClipPlane(), 1000);  // default kept
    // A bit mask: 5 sets bits 0 and 2.
    EXPECT_EQ(camera.GetCullingMask(), 5);
    EXPECT_EQ(camera.GetBackgroundColor(), Color(0.1f, 0.2f, 0.3f, 1));
    // Enums are given as numbers in the JSON; 1 stands for Depth.
    EXPECT_EQ(camera.GetClearFlags(), CameraClearFlags::Depth);
    EXPECT_FLOAT_EQ(camera.GetDepth(), 2);
    EXPECT_EQ(Camera::Main(), &camera);
    // The JSON holds a description of the texture, not a path, so loading has to create one. The
    // assertion also protects the dereferences that follow.
    ASSERT_NE(camera.GetTargetTexture(), nullptr);
    EXPECT_EQ(camera.GetTargetTexture()->Width(), 64);
    EXPECT_EQ(camera.GetTargetTexture()->DepthBits(), 16);

    auto& light = *root->GetComponentInChildren<Light>();
    EXPECT_FLOAT_EQ(light.GetIntensity(), 1.5f);
    EXPECT_EQ(light.GetColor(), Color(1, 0.9f, 0.8f, 1));

    auto filters = root->GetComponentsInChildren<MeshFilter>();
    // Rock's filter and Twin's; both name the same mesh file.
    ASSERT_EQ(filters.size(), 2u);
    ASSERT_NE(filters[0]->GetSharedMesh(), nullptr);
    EXPECT_GT(filters[0]->GetSharedMesh()->GetData().Positions.size(), 0u);
    // Pointer equality: loading one path twice must give one mesh, not two equal ones.
    EXPECT_EQ(filters[0]->GetSharedMesh(), filters[1]->GetSharedMesh());
    // The mesh is named after its file, without folder or extension.
    EXPECT_EQ(filters[0]->GetSharedMesh()->GetName(), "tutorial_soft_a");

    auto& renderer = *root->GetComponentInChildren<MeshRenderer>();
    EXPECT_EQ(renderer.GetSortingOrder(), 3);
    // The null entry counts: two entries in the JSON give two slots.
    ASSERT_EQ(renderer.GetSharedMaterials().size(), 2u);
    const Material& material = *renderer.GetSharedMaterials()[0];
    EXPECT_EQ(material.GetColor(), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_FALSE(material.IsLit());
    // The JSON has no field for transparency and the colour's alpha is 1, so the material stays
    // opaque.
    EXPECT_FALSE(material.IsTransparent());
    // Loading the path again here returns the cached object, so equality shows that the scene's
    // texture came from the cache.
    EXPECT_EQ(material.GetMainTexture(), ArtCache::LoadTexture("art/textures/stone_clay_outer.png"));
    EXPECT_EQ(material.GetMainTexture()->Width(), 256);
    EXPECT_EQ(material.GetShader(), "Stone");
    EXPECT_FLOAT_EQ(material.GetFloat("_Cracks"), 0.25f);
    // The fallback of 7 comes back only if the name was never set; a stored zero would show up as
    // 0.
    EXPECT_FLOAT_EQ(material.GetFloat("_EmissionIntensity", 7), 7);
    EXPECT_EQ(material.GetColor("_EmissionColor", Colors::White), Color(1, 0.5f, 0, 1));
    // A null material keeps its place, so the materials after it would not move to another slot.
    EXPECT_EQ(renderer.GetSharedMaterials()[1], nullptr);

    auto& sprite = *root->GetComponentInChildren<SpriteRenderer>();
    EXPECT_EQ(sprite.GetColor(), Color(1, 0, 0, 0.5f));
    EXPECT_TRUE(sprite.GetFlipX());
    ASSERT_NE(sprite.GetSprite(), nullptr);
    EXPECT_EQ(sprite.GetSprite(), ArtCache::LoadSprite("art/sprites/ui/speech_frame.png"));
    // The scene gives only a path, so this scale and the centred pivot below are the loader's
    // defaults.
    EXPECT_FLOAT_EQ(sprite.GetSprite()->PixelsPerUnit(), 100);
    EXPECT_EQ(sprite.GetSprite()->GetPivot(), glm::vec2(0.5f));
    EXPECT_EQ(sprite.GetSprite()->GetRect().width, 128);
    // slices.json lists left, top, right, bottom (32, 30, 32, 34); the sprite keeps left, bottom, right, top.
    EXPECT_EQ(sprite.GetSprite()->GetBorder(), glm::vec4(32, 34, 32, 30));
    EXPECT_EQ(ArtCache::LoadSprite("art/sprites/icons/coin.png")->GetBorder(), glm::vec4(0));
}

// Each case is one faulty component on an object named Thing. The scene must be refused as a
// whole, and the first error must say where the fault is and what it is.
TEST_F(RenderTypesTest, BadArtAndResourceFieldsNameTheFileObjectAndField) {
    struct Case {
        const char* component;
        // A piece of the message, not all of it. Where it runs from a dot to a quote, as in
        // ._materials[0]._colour', it pins the end of the field path, including the list index.
        const char* expected;
    };
    // The cases cover a missing file, a path leading out of the content folder, a file of the
    // wrong kind, a value of the wrong type, a reference to an object lacking the component,
    // unknown names at several depths and a size of zero.
    const Case cases[] = {
        {R"({"type": "SpriteRenderer", "_sprite": "art/sprites/icons/nothing.png"})",
         "._sprite': no picture 'art/sprites/icons/nothing.png'"},
        {R"({"type": "SpriteRenderer", "_sprite": "../secret.png"})", "is not a path under the content folder"},
        {R"({"type": "SpriteRenderer", "_sprite": "art/sprites/ui/slices.json"})",
         "'art/sprites/ui/slices.json' is not a picture"},
        {R"({"type": "SpriteRenderer", "_sprite": 3})", "expected an art path such as"},
        {R"({"type": "SpriteRenderer", "_sprite": {"ref": "Thing"}})", "has no Sprite"},
        {R"({"type": "MeshFilter", "_mesh": "art/meshes/stones/nothing.obj"})", "._mesh': no mesh 'art/meshes/stones/nothing.obj'"},
        {R"({"type": "MeshRenderer", "_materials": [{"_colour": [1, 1, 1, 1]}]})", "._materials[0]._colour': unknown field"},
        {R"({"type": "MeshRenderer", "_materials": [{"_mainTexture": "art/textures/none.png"}]})",
         "._materials[0]._mainTexture': no picture"},
        {R"({"type": "MeshRenderer", "_materials": [{"_shader": "Marble"}]})",
         "._materials[0]._shader': unknown shader 'Marble'; the shaders are Standard, Stone"},
        {R"({"type": "MeshRenderer", "_materials": [{"_floats": {"_Cracks": "deep"}}]})",
         "._materials[0]._floats._Cracks': expected a number"},
        {R"({"type": "MeshRenderer", "_materials": [{"_colors": [1, 0, 0, 1]}]})",
         "._materials[0]._colors': expected an object of named values"},
        {R"({"type": "Camera", "_targetTexture": {"width": 0, "height": 16}})", "above 0"},
        {R"({"type": "Camera", "_targetTexture": {"width": 8, "height": 8, "depth": 24}})",
         "._targetTexture.depth': unknown field"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> errors;
        // Wraps the component in a full object, so the rest of the scene is valid and the error
        // can only stem from the component.
        GameObject* root = Load(std::string(R"([{"name": "Thing", "components": [)") + c.component + "]}]", &errors);
        EXPECT_EQ(root, nullptr) << c.component;
        // An assertion, because front() is read next. It ends the whole test, so later cases don't
        // run after such a failure.
        ASSERT_FALSE(errors.empty()) << c.component;
        EXPECT_NE(errors.front().find("scenes/Test.json, object 'Thing'"), std::string::npos) << errors.front();
        EXPECT_NE(errors.front().find(c.expected), std::string::npos) << errors.front();
    }
}

// Copying inside the engine and writing to JSON treat resources differently: a copy points at the
// same objects, while JSON can only hold what can be named or spelled out.
TEST_F(RenderTypesTest, CopiesShareTheOriginalsResourcesAndWritingNamesArtPaths) {
    GameObject& original = GameObject::Create("Original");
    // Made from a texture built in code, so no art path leads to it. That makes it the odd one out
    // when the fields are written.
    auto codeSprite = Sprite::FromTexture(std::make_shared<Texture2D>(4, 4));
    original.AddComponent<SpriteRenderer>().SetSprite(codeSprite);
    auto& child = GameObject::Create("Mesh", &original.GetTransform());
    child.AddComponent<MeshFilter>().SetSharedMesh(ArtCache::LoadMesh("art/meshes/stones/tutorial_soft_a.obj"));
    auto material = std::make_shared<Material>("Shared");
    material->SetMainTexture(ArtCache::LoadTexture("art/textures/stone_clay_outer.png"));
    child.AddComponent<MeshRenderer>().SetSharedMaterial(material);

    GameObject& copy = Instantiate(original);
    // Equal pointers, so even a sprite without a path survives the copy; going through JSON would
    // have lost it.
    EXPECT_EQ(copy.GetComponent<SpriteRenderer>()->GetSprite(), codeSprite);
    EXPECT_EQ(copy.GetComponentInChildren<MeshFilter>()->GetSharedMesh(),
              child.GetComponent<MeshFilter>()->GetSharedMesh());
    // The shared material itself is passed on, so a later change to it shows on both objects.
    EXPECT_EQ(copy.GetComponentInChildren<MeshRenderer>()->GetSharedMaterial(), material);

    // Outside copies: art by path, materials by their fields, code-made art as null.
    DataContext context;
    Json filter, renderer, sprite;
    WriteFields(*child.GetComponent<MeshFilter>(), filter, context);
    WriteFields(*child.GetComponent<MeshRenderer>(), renderer, context);
    WriteFields(*original.GetComponent<SpriteRenderer>(), sprite, context);
    EXPECT_EQ(filter["_mesh"], "art/meshes/stones/tutorial_soft_a.obj");
    // The material is written out inside the list as an object of fields, and only its texture
    // becomes a path.
    EXPECT_EQ(renderer["_materials"][0]["_mainTexture"], "art/textures/stone_clay_outer.png");
    // Never set above, so this is the material's default, written out all the same.
    EXPECT_TRUE(renderer["_materials"][0]["_lit"].get<bool>());
    EXPECT_TRUE(sprite["_sprite"].is_null());
    // Writing null for the code-made sprite doesn't count as an error.
    EXPECT_TRUE(context.Ok());
}

// The first request for own materials makes copies; after that the renderer keeps handing out the
// same ones. Changing them must not reach the shared material, which other renderers may use.
TEST_F(RenderTypesTest, OwnMaterialsCarryTheSharedOnesPropertiesAndLeaveThemAlone) {
    auto shared = std::make_shared<Material>("Stone");
    shared->SetShader("Stone");
    shared->SetFloat("_Cracks", 0.5f);
    shared->SetColor("_CrackColor", Colors::Black);
    GameObject& piece = GameObject::Create("Piece");
    auto& renderer = piece.AddComponent<MeshRenderer>();
    // The same material in both slots shows whether copies are made per slot or per distinct
    // material.
    renderer.SetSharedMaterials({shared, shared});
    std::vector<Material*> own = renderer.GetMaterials();
    ASSERT_EQ(own.size(), 2u);
    // Per slot: two copies, though both come from one material.
    EXPECT_NE(own[0], own[1]);
    for (Material* material : own) {
        EXPECT_NE(material, shared.get());
        EXPECT_EQ(material->GetShader(), "Stone");
        EXPECT_FLOAT_EQ(material->GetFloat("_Cracks"), 0.5f);
        EXPECT_EQ(material->GetColor("_CrackColor", Colors::White), Colors::Black);
        // Changed on the copies only. The loop reads each copy before writing to it, so had both
        // slots held one object, the second round would find 1 in place of 0.5.
        material->SetFloat("_Cracks", 1);
    }
    // A second request returns the same pointers. New copies here would drop the change made in
    // the loop.
    EXPECT_EQ(renderer.GetMaterials(), own);
    EXPECT_EQ(renderer.GetMaterial(), own[0]);
    EXPECT_FLOAT_EQ(shared->GetFloat("_Cracks"), 0.5f);
}

// Works in a content folder of its own, so it can write a faulty slices file, watch the sprite
// fail, correct the file and load again. The global content folder is put back at the end.
TEST(ArtCacheTest, BadSlicesFailTheSpriteUntilFixed) {
    std::filesystem::path previous = Paths::ContentFolder();
    std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("vastrel-art-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(root / "art");
    Paths::SetContentFolder(root);
    Texture2D picture(8, 4);
    ASSERT_TRUE(picture.SavePNG(root / "art" / "frame.png"));
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // load reads it. The key is the picture's name without its extension, and two numbers are too
    // few, as a border takes four.
    std::ofstream(root / "art" / "slices.json") << R"({"frame": {"border": [1, 2]}})";

    std::string error;
    // The picture itself is sound; the bad entry beside it is enough to refuse the sprite.
    EXPECT_EQ(ArtCache::LoadSprite("art/frame.png", &error), nullptr);
    EXPECT_NE(error.find("'art/slices.json', 'frame': expected {\"border\""), std::string::npos) << error;

    // The cache isn't cleared in between, so the load below succeeds only if the failure was not
    // remembered.
    std::ofstream(root / "art" / "slices.json") << R"({"frame": {"border": [1, 2, 3, 0]}})";
    auto sprite = ArtCache::LoadSprite("art/frame.png", &error);
    ASSERT_NE(sprite, nullptr) << error;
    // Listed as left 1, top 2, right 3, bottom 0 and kept as left, bottom, right, top: 1, 0, 3, 2.
    EXPECT_EQ(sprite->GetBorder(), glm::vec4(1, 0, 3, 2));
    EXPECT_EQ(sprite->GetRect().width, 8);
    EXPECT_EQ(ArtCache::PathOf(sprite.get()), "art/frame.png");
    // The sprite and the texture under it are separate objects, yet both lead back to the one
    // picture.
    EXPECT_EQ(ArtCache::PathOf(sprite->GetTexture().get()), "art/frame.png");

    // The cache outlives this test, so art from the temporary folder has to leave it before other
    // tests load anything.
    ArtCache::Clear();
    Paths::SetContentFolder(previous);
    std::filesystem::remove_all(root);
}
}  // namespace
