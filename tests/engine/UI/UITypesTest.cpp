/*
 * Loads a small UI screen from JSON and checks that field values, references between objects and
 * wired event calls reach the live components. Data goes through Stage, which collects errors, and
 * is committed to the scene only when there are none; the tests then find components by object
 * name and compare them with the JSON. Other tests copy the loaded canvas, feed in faulty
 * components to check the error text, and write a Text to JSON and back. UI types have to be
 * registered before a load can use them.
 */
#include "engine/UI/UITypes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "engine/Core/GameObject.h"
#include "engine/Core/Paths.h"
#include "engine/Core/PlayerLoop.h"
#include "engine/Core/Scene.h"
#include "engine/Data/Instantiate.h"
#include "engine/Data/Json.h"
#include "engine/Data/SceneFile.h"
#include "engine/Render/ArtCache.h"
#include "engine/Render/Camera.h"
#include "engine/Render/MeshFilter.h"
#include "engine/Render/MeshRenderer.h"
#include "engine/Render/RenderTypes.h"
#include "tests/engine/Render/ContentSceneTest.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/Image.h"
#include "engine/UI/Slider.h"
#include "engine/UI/Text.h"
#include "engine/UI/Toggle.h"
#include "engine/UI/UiCodecs.h"

namespace {
using namespace Engine;

// A screen as data writes it: camera, rock, event system, and a canvas with an icon, a label, a button
// wired to the panel and the icon, a toggle wired to the panel and a slider.
constexpr const char* kScreen = R"([
    {"name": "Main Camera", "components": [{"type": "Camera", "_orthographic": true, "_orthographicSize": 6, "_mainCamera": true}]},
    {"name": "Rock", "components": [
        {"type": "MeshFilter", "_mesh": "art/meshes/stones/tutorial_soft_a.obj"},
        {"type": "MeshRenderer", "_materials": [{"_mainTexture": "art/textures/stone_clay_outer.png"}]}]},
    {"name": "EventSystem", "components": [{"type": "EventSystem", "pixelDragThreshold": 20}]},
    {"name": "Canvas", "components": [
        {"type": "RectTransform"},
        {"type": "Canvas", "referenceResolution": [1080, 1920], "matchWidthOrHeight": 1, "sortingOrder": 2}],
     "children": [
        {"name": "Panel", "components": [{"type": "RectTransform"}, {"type": "CanvasGroup", "alpha": 0.5}]},
        {"name": "Icon", "components": [
            {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
             "anchoredPosition": [40, -40], "sizeDelta": [128, 64]},
            {"type": "Image", "sprite": "art/sprites/ui/button.png", "imageType": 1, "color": [1, 0.5, 0.5, 1],
             "raycastTarget": false, "fillAmount": 1.5}]},
        {"name": "Label", "components": [
            {"type": "RectTransform", "sizeDelta": [400, 80]},
            {"type": "Text", "text": "Копать", "fontSize": 48, "alignment": 4, "color": [0, 0, 0, 1], "font": null}]},
        {"name": "Play", "components": [
            {"type": "RectTransform"},
            {"type": "Image", "sprite": "art/sprites/ui/button.png"},
            {"type": "Button", "interactable": false, "colors": {"pressedColor": [0.5, 0.5, 0.5, 1]},
             "targetGraphic": {"ref": "Canvas/Play", "component": "Image"},
             "onClick": [
                {"target": {"ref": "Canvas/Panel"}, "method": "SetActive", "argument": false},
                {"target": {"ref": "Canvas/Icon"}, "method": "SetFillAmount", "argument": 0.25},
                {"target": {"ref": "Canvas/Label"}, "method": "SetText", "argument": "Done"},
                {"target": {"ref": "Canvas/Icon"}, "method": "SetSprite", "argument": "art/sprites/icons/coin.png"}]}]},
        {"name": "Sound", "components": [
            {"type": "RectTransform"},
            {"type": "Toggle", "isOn": false,
             "onValueChanged": [{"target": {"ref": "Canvas/Panel", "component": "GameObject"}, "method": "SetActive"}]}]},
        {"name": "Volume", "components": [
            {"type": "RectTransform"},
            {"type": "Slider", "minValue": 0, "maxValue": 10, "wholeNumbers": true, "value": 12.4}]}]}
])";

// Adds UI loading on top of the content scene fixture, which supplies Stage and the scene that
// Load commits into.
class UITypesTest : public EngineTest::ContentSceneTest {
protected:
    void SetUp() override {
        ContentSceneTest::SetUp();
        // The JSON names components by type string, so the UI types are registered before a test
        // stages anything.
        RegisterUITypes();
    }
    void TearDown() override {
        ContentSceneTest::TearDown();
        // Fonts are cached outside the scene, so they are cleared separately to keep one test's
        // fonts from reaching the next.
        FontCache::Clear();
    }

    // Stages the objects and, when they are all right, commits them; the errors otherwise.
    std::vector<std::string> Load(const std::string& objects) {
        // Staging parses and resolves without touching the scene; errors are gathered in the
        // staged result rather than thrown.
        auto staged = Stage(objects);
        // Commit is skipped on any error, so a faulty file adds nothing to the scene. The
        // bad-wiring test relies on this when it expects no root objects at the end.
        if (staged->Ok()) staged->Commit(*_scene);
        return staged->Errors();
    }
    // The component on the first object of that name, inactive ones included.
    template <class T>
    T& Get(std::string_view name) {
        for (T* found : World::FindObjectsOfType<T>(true))
            if (found->GetGameObject().GetName() == name) return *found;
        // The return type is a reference, so there is nothing to hand back when the name is not
        // found. The failure is recorded with the name first, then the throw ends the test.
        ADD_FAILURE() << "no " << name;
        throw std::runtime_error("missing object");
    }
};

// Covers the whole path for one screen: plain fields first, then setters that limit values, then
// references, and last the calls wired to the button and the toggle. The later checks depend on
// the state the earlier invocations leave behind.
TEST_F(UITypesTest, ScreenFieldsArriveAndButtonsRunTheirWiredMethods) {
    std::vector<std::string> errors = Load(kScreen);
    // The message is evaluated only when the assertion fails, so front() is not called on an empty
    // vector.
    ASSERT_TRUE(errors.empty()) << errors.front();

    EXPECT_TRUE(Get<Camera>("Main Camera").IsOrthographic());
    // Compares addresses: the _mainCamera flag in the data must make this very component the main
    // one.
    EXPECT_EQ(Camera::Main(), &Get<Camera>("Main Camera"));
    EXPECT_NE(Get<MeshFilter>("Rock").GetSharedMesh(), nullptr);
    EXPECT_NE(Get<MeshRenderer>("Rock").GetSharedMaterial()->GetMainTexture(), nullptr);
    EXPECT_EQ(Get<EventSystem>("EventSystem").GetPixelDragThreshold(), 20);
    EXPECT_FLOAT_EQ(Get<Canvas>("Canvas").GetMatchWidthOrHeight(), 1);
    EXPECT_EQ(Get<Canvas>("Canvas").GetSortingOrder(), 2);

    auto& icon = Get<Image>("Icon");
    ASSERT_NE(icon.GetSprite(), nullptr);
    // Both images name the same picture path, so they must share one sprite object, not two equal
    // ones.
    EXPECT_EQ(icon.GetSprite(), Get<Image>("Play").GetSprite());
    // The screen data gives no border; the 24 on all four sides comes with the sprite.
    EXPECT_EQ(icon.GetSprite()->GetBorder(), glm::vec4(24));
    // Enums are written as integers in the data: imageType 1 arrives as Sliced, and below,
    // alignment 4 arrives as MiddleCenter.
    EXPECT_EQ(icon.GetType(), Image::Type::Sliced);
    EXPECT_EQ(icon.GetColor(), Color(1, 0.5f, 0.5f, 1));
    EXPECT_FALSE(icon.IsRaycastTarget());
    // The data asks for 1.5, which shows that loading applies the same limit as a call from code.
    EXPECT_FLOAT_EQ(icon.GetFillAmount(), 1);  // the setter's limit
    auto& rect = Get<RectTransform>("Icon");
    EXPECT_EQ(rect.GetAnchorMin(), glm::vec2(0, 1));
    EXPECT_EQ(rect.GetPivot(), glm::vec2(0, 1));
    EXPECT_EQ(rect.GetAnchoredPosition(), glm::vec2(40, -40));
    EXPECT_EQ(rect.GetSizeDelta(), glm::vec2(128, 64));

    auto& label = Get<Text>("Label");
    EXPECT_EQ(label.GetText(), "Копать");
    EXPECT_FLOAT_EQ(label.GetFontSize(), 48);
    EXPECT_EQ(label.GetAlignment(), TextAnchor::MiddleCenter);
    // A null font in the data is valid and means the default font, not a missing one.
    EXPECT_EQ(label.GetFont(), Font::Default());

    auto& play = Get<Button>("Play");
    EXPECT_FALSE(play.GetInteractable());
    EXPECT_EQ(play.GetColors().pressedColor, Color(0.5f, 0.5f, 0.5f, 1));
    // Only pressedColor is given in the data, so the other colours of the block must keep their
    // defaults instead of being cleared.
    EXPECT_EQ(play.GetColors().normalColor, Color(1, 1, 1, 1));
    // The reference gives a path and a component type, and it points back to the button's own
    // object, so it has to resolve to the Image beside the button.
    EXPECT_EQ(play.GetTargetGraphic(), &Get<Image>("Play"));
    EXPECT_FALSE(Get<Toggle>("Sound").GetIsOn());
    // The data holds 12.4 with a maximum of 10 and whole numbers on; rounding to 12 and clamping
    // gives 10.
    EXPECT_FLOAT_EQ(Get<Slider>("Volume").GetValue(), 10);  // clamped and whole

    GameObject& panel = Get<RectTransform>("Panel").GetGameObject();
    // Invoking the event directly runs the listeners even though the button is not interactable.
    // The four calls cover a bool, a number, a string and an art path as argument.
    play.OnClick().Invoke();
    EXPECT_FALSE(panel.ActiveSelf());
    EXPECT_FLOAT_EQ(icon.GetFillAmount(), 0.25f);
    EXPECT_EQ(label.GetText(), "Done");
    // The wired argument was a path string; the listener must have turned it into the same cached
    // sprite that a direct load returns.
    EXPECT_EQ(icon.GetSprite(), ArtCache::LoadSprite("art/sprites/icons/coin.png"));

    // The toggle hands its own value to SetActive.
    Get<Toggle>("Sound").SetIsOn(true);
    // The button's listener switched the panel off above, so only the toggle's listener can have
    // switched it on again.
    EXPECT_TRUE(panel.ActiveSelf());
}

// References that point inside the copied tree must move to the copy, while art assets stay
// shared. Both are checked by running the copy's button and looking at both trees.
TEST_F(UITypesTest, CopiesKeepWiringInsideTheCopyAndTheSharedArt) {
    ASSERT_TRUE(Load(kScreen).empty());
    GameObject& canvas = Get<Canvas>("Canvas").GetGameObject();
    GameObject& copy = Instantiate(canvas);
    Button* button = copy.GetComponentInChildren<Button>();
    ASSERT_NE(button, nullptr);
    // The target graphic sits directly under the canvas, so its parent tells which tree it belongs
    // to: a reference left on the source would give the source canvas here.
    EXPECT_EQ(button->GetTargetGraphic()->GetGameObject().GetTransform().GetParent(), &copy.GetTransform());
    Image* icon = nullptr;
    // Searches below the copy only, because two objects named Icon now exist and Get returns the
    // first match in the whole world.
    for (Image* image : copy.GetComponentsInChildren<Image>())
        if (image->GetGameObject().GetName() == "Icon") icon = image;
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->GetSprite(), Get<Image>("Icon").GetSprite());

    button->OnClick().Invoke();
    EXPECT_FLOAT_EQ(icon->GetFillAmount(), 0.25f);
    // The source icon keeps its loaded fill of 1 and its panel stays active, so no listener of the
    // copy reached back to the source.
    EXPECT_FLOAT_EQ(Get<Image>("Icon").GetFillAmount(), 1);
    EXPECT_TRUE(Get<RectTransform>("Panel").GetGameObject().ActiveSelf());
}

TEST_F(UITypesTest, BadWiringAndArtNameTheFileObjectAndField) {
    // One faulty component as JSON, and a part of the message it must produce.
    struct Case {
        const char* component;
        const char* expected;
    };
    // The faults range from the method name and its argument to missing art, a wrong file kind, a
    // wrong value type and a wrong component type. In the third case the method exists on the
    // Image of the same object, but the reference names the Button, so the lookup must stay with
    // that component.
    const Case cases[] = {
        {R"({"type": "Button", "onClick": [{"target": {"ref": "Thing"}, "method": "Explode"}]})",
         "onClick[0]': unknown method 'Explode'"},
        {R"({"type": "Button", "onClick": [{"target": {"ref": "Thing"}, "method": "SetActive", "argument": "yes"}]})",
         "onClick[0]': bad argument for method 'SetActive'"},
        {R"({"type": "Button", "onClick": [{"target": {"ref": "Thing", "component": "Button"}, "method": "SetFillAmount", "argument": 1}]})",
         "unknown method 'SetFillAmount'"},
        {R"({"type": "Button", "onClick": [{"target": {"ref": "Thing"}, "method": "SetSprite", "argument": "art/none.png"}]})",
         "bad argument for method 'SetSprite': no picture 'art/none.png'"},
        {R"({"type": "Image", "sprite": "art/sprites/ui/none.png"})", "Image.sprite': no picture 'art/sprites/ui/none.png'"},
        {R"({"type": "Text", "font": "art/fonts/none.ttf"})", "Text.font': no font 'art/fonts/none.ttf'"},
        {R"({"type": "Text", "font": "art/sprites/icons/coin.png"})", "is not a font"},
        {R"({"type": "Text", "alignment": "MiddleCenter"})", "Text.alignment': expected an integer"},
        {R"({"type": "Toggle", "graphic": {"ref": "Thing", "component": "Toggle"}})", "Toggle is not a Graphic"},
        {R"({"type": "GameObject"})", "abstract component type"},
    };
    for (const Case& c : cases) {
        // The valid Image comes first so that wiring to Thing has a component that owns
        // SetFillAmount and SetSprite; the error then comes from the fault under test.
        std::vector<std::string> errors =
            Load(std::string(R"([{"name": "Thing", "components": [{"type": "Image"}, )") + c.component + "]}]");
        ASSERT_FALSE(errors.empty()) << c.component;
        // The first error must lead to the place in the data, so the file and the object are
        // checked separately from the fault itself.
        EXPECT_NE(errors.front().find("scenes/Test.json, object 'Thing'"), std::string::npos) << errors.front();
        EXPECT_NE(errors.front().find(c.expected), std::string::npos) << errors.front();
    }
    // The scene is shared by all the cases, so this one check shows that none of them left an
    // object behind.
    EXPECT_TRUE(_scene->Roots().empty());
}

// The default font has no path to write, so null stands for it in both directions.
TEST_F(UITypesTest, TextWritesTheDefaultFontAsNullAndReadsItBack) {
    GameObject& object = GameObject::Create("Label");
    auto& text = object.AddComponent<Text>();
    text.SetText("Hi");
    DataContext context;
    Json fields;
    WriteFields(text, fields, context);
    EXPECT_TRUE(fields["font"].is_null());
    EXPECT_EQ(fields["text"], "Hi");

    auto& other = GameObject::Create("Other").AddComponent<Text>();
    // Changes one written field before reading it back, to show that an out-of-range number goes
    // through the setter and ends as 1 without being reported as an error.
    fields["fontSize"] = -3;
    ReadFields(fields, other, context);
    EXPECT_TRUE(context.Ok());
    EXPECT_EQ(other.GetFont(), Font::Default());
    EXPECT_EQ(other.GetText(), "Hi");
    EXPECT_FLOAT_EQ(other.GetFontSize(), 1);  // the setter's limit
}
}  // namespace
