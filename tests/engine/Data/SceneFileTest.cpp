/*
 * Tests how JSON scene files and templates become live objects, and how live objects are copied at
 * run time. LoadText writes a scene file and loads it into the fixture's scene; the tests then
 * look at the object tree, the error list and the journal. Movers append to the journal when they
 * wake and when an event calls one of their methods, so it shows where links lead and that a
 * failed load woke none of them. SetUp registers the component types and writes the layer, asset
 * and template files that the scene texts name, so it has to come before a load.
 */
#include "engine/Data/SceneFile.h"

#include <gtest/gtest.h>

#include "engine/Core/Log.h"
#include "engine/Core/PlayerLoop.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Scene.h"
#include "engine/Data/Instantiate.h"
#include "engine/Data/Json.h"
#include "engine/Data/TypeRegistry.h"
#include "tests/engine/Data/DataFixture.h"

namespace {
std::vector<std::string> journal;

class Tuning : public Engine::ScriptableObject {
public:
    // The asset file Tuning/Hard gives 3, so reading 3 proves that the value came from the file
    // and not from this default.
    int _level = 1;
    void Reflect(Engine::Reflector& r) override { r("_level", _level); }
};

// Has a field for each kind of link the loader resolves here: to an object, a component, a
// Transform, an asset, a method through an event, and a list of objects.
class Mover : public Engine::Component {
public:
    float _speed = 1;
    std::string _label;
    Engine::Ref<Engine::GameObject> _target;
    Engine::Ref<Mover> _buddy;
    Engine::Ref<Engine::Transform> _anchor;
    Engine::Ref<Tuning> _tuning;
    // Invoke hands its int to the links. Add can take it as it comes, Jump takes nothing, and
    // SetLabel needs a constant string in the file because an int does not fit it.
    Engine::EditorEvent<int> _onArrive;
    std::vector<Engine::Ref<Engine::GameObject>> _waypoints;

    void Reflect(Engine::Reflector& r) override {
        r("_speed", _speed);
        r("_label", _label);
        r("_target", _target);
        r("_buddy", _buddy);
        r("_anchor", _anchor);
        r("_tuning", _tuning);
        r("_onArrive", _onArrive);
        r("_waypoints", _waypoints);
    }

    // The entries begin with the name of the object called, since an event on one object may call
    // a method on another.
    void Jump() { journal.push_back(GetGameObject().GetName() + ".Jump"); }
    void Add(int amount) { journal.push_back(GetGameObject().GetName() + ".Add " + std::to_string(amount)); }
    void SetLabel(const std::string& label) { journal.push_back(GetGameObject().GetName() + ".SetLabel " + label); }

protected:
    // References are in place before anything wakes.
    void Awake() override {
        // Records the target as it stands at wake time, so a reference filled in too late would
        // show up as "none".
        journal.push_back(GetGameObject().GetName() + ".Awake target=" + (_target ? _target->GetName() : "none"));
    }
};

class Spinner : public Engine::Component {
public:
    glm::vec3 _axis{0, 1, 0};
    void Reflect(Engine::Reflector& r) override { r("_axis", _axis); }
};

// SetUp does not register this type, so Instantiate cannot copy it and has to leave it out.
class Unregistered : public Engine::Component {};

class SceneFileTest : public EngineTest::DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        journal.clear();
        // Files wire events by these strings. A name not listed here, such as "Fly", is an unknown
        // method to the loader.
        Engine::TypeRegistry::Component<Mover>("Mover")
            .Method("Jump", &Mover::Jump)
            .Method("Add", &Mover::Add)
            .Method("SetLabel", &Mover::SetLabel);
        Engine::TypeRegistry::Component<Spinner>("Spinner");
        Engine::TypeRegistry::Asset<Tuning>("Tuning");
        // A layer's number is its place in the list. The empty name still takes up place 1, which
        // makes "Stone" layer 2.
        Write("layers.json", R"({"layers": ["Default", "", "Stone"]})");
        WriteAsset("Tuning/Hard", R"({"type": "Tuning", "_level": 3})");
        // References in a template are relative to its own root: "Mesh" is the child and "." the
        // root itself. Each placed copy therefore links to its own parts. Glow starts inactive so
        // that an override can be seen to turn it on.
        Write("resources/Prefabs/Rock.json", R"({
            "name": "Rock", "layer": "Stone",
            "components": [{"type": "Mover", "_speed": 2, "_target": {"ref": "Mesh"},
                            "_onArrive": [{"target": {"ref": "."}, "method": "Jump"}]}],
            "children": [{"name": "Mesh", "components": [{"type": "Spinner"}]},
                         {"name": "Glow", "active": false}]})");
        scene = &Engine::World::CreateScene("Level");
        Engine::World::SetActiveScene(*scene);
    }

    // Each call overwrites the same scenes/Test.json, which is why the expected errors name that
    // file. A test that cares only about the result can leave errors null.
    bool LoadText(const std::string& text, std::vector<std::string>* errors = nullptr) {
        Write("scenes/Test.json", text);
        return Engine::SceneFile::Load("Test", *scene, errors);
    }

    // Returns the first root of that name, or null if there is none.
    Engine::GameObject* Root(const std::string& name) {
        for (auto* root : scene->GetRootGameObjects())
            if (root->GetName() == name) return root;
        return nullptr;
    }

    Engine::Scene* scene = nullptr;
};

TEST_F(SceneFileTest, LoadsObjectsReferencesTemplatesAndEditorLinks) {
    // Player comes first but refers to objects under World, so references can be resolved only
    // once all objects exist. Paths start at a scene root and use the names after overrides, hence
    // "World/Rock 2/Mesh" although the template's root is called Rock.
    ASSERT_TRUE(LoadText(R"({"objects": [
        {"name": "Player", "layer": 2,
         "transform": {"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2]},
         "components": [{"type": "Mover", "_speed": 4.5, "_target": {"ref": "World/Rock 2/Mesh"},
                         "_buddy": {"ref": "World/Rock 2"}, "_anchor": {"ref": "World", "component": "Transform"},
                         "_tuning": {"asset": "Tuning/Hard"}, "_waypoints": [{"ref": "World"}, null, {"ref": "Player/Hat"}],
                         "_onArrive": [{"target": {"ref": "World/Rock 2", "component": "Mover"}, "method": "Add"},
                                       {"target": {"ref": "Player"}, "method": "Add", "argument": 10},
                                       {"target": {"ref": "Player"}, "method": "SetLabel", "argument": "hi \"there\""}]}],
         "children": [{"name": "Hat", "active": false}]},
        {"name": "World", "children": [
            {"template": "Prefabs/Rock", "overrides": {"name": "Rock 2",
               "transform": {"position": [5, 0, 0]},
               "components": {"Mover": {"_label": "second"}},
               "children": {"Mesh": {"components": {"Spinner": {"_axis": [1, 0, 0]}}}, "Glow": {"active": true}}}}]}
    ]})"));

    Engine::GameObject* player = Root("Player");
    Engine::GameObject* world = Root("World");
    ASSERT_NE(player, nullptr);
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(scene->Roots().size(), 2u);
    EXPECT_EQ(player->GetLayer(), 2);
    EXPECT_EQ(player->GetTransform().GetLocalPosition(), glm::vec3(1, 2, 3));
    EXPECT_NEAR(player->GetTransform().GetLocalEulerAngles().y, 90, 1e-3);
    EXPECT_EQ(player->GetTransform().GetLocalScale(), glm::vec3(2));
    EXPECT_FALSE(player->GetTransform().Find("Hat")->GetGameObject().ActiveSelf());

    auto* mover = player->GetComponent<Mover>();
    ASSERT_NE(mover, nullptr);
    Engine::GameObject& rock = world->GetTransform().GetChild(0)->GetGameObject();
    EXPECT_EQ(rock.GetName(), "Rock 2");
    // The override does not mention the layer, so the template's "Stone" stays, which is 2.
    EXPECT_EQ(rock.GetLayer(), 2);
    EXPECT_EQ(rock.GetTransform().GetLocalPosition(), glm::vec3(5, 0, 0));
    EXPECT_EQ(mover->_speed, 4.5f);
    EXPECT_EQ(mover->_target.Get(), &rock.GetTransform().GetChild(0)->GetGameObject());
    // The file names only the object; the Mover on it is chosen by the type of the field.
    EXPECT_EQ(mover->_buddy.Get(), rock.GetComponent<Mover>());
    EXPECT_EQ(mover->_anchor.Get(), &world->GetTransform());
    ASSERT_EQ(mover->_waypoints.size(), 3u);
    EXPECT_EQ(mover->_waypoints[0].Get(), world);
    // A null entry keeps its place in the list as an empty reference, so the entries after it do
    // not move up.
    EXPECT_EQ(mover->_waypoints[1].Get(), nullptr);
    EXPECT_EQ(mover->_waypoints[2]->GetName(), "Hat");
    ASSERT_TRUE(mover->_tuning);
    EXPECT_EQ(mover->_tuning->_level, 3);

    auto* rockMover = rock.GetComponent<Mover>();
    // Overrides are merged field by field: _speed comes from the template, _label from the scene
    // file.
    EXPECT_EQ(rockMover->_speed, 2);
    EXPECT_EQ(rockMover->_label, "second");
    EXPECT_EQ(rockMover->_target->GetName(), "Mesh");
    EXPECT_EQ(rock.GetTransform().Find("Mesh")->GetGameObject().GetComponent<Spinner>()->_axis, glm::vec3(1, 0, 0));
    EXPECT_TRUE(rock.GetTransform().Find("Glow")->GetGameObject().ActiveSelf());

    // Comparing the whole list also proves that each Mover woke exactly once, in the order of the
    // file.
    EXPECT_EQ(journal, (std::vector<std::string>{"Player.Awake target=Mesh", "Rock 2.Awake target=Mesh"}));
    journal.clear();
    // The links run in file order. The first has no constant and receives the 7, the second has
    // the constant 10 and ignores the 7, and the third passes its own string.
    mover->_onArrive.Invoke(7);
    rockMover->_onArrive.Invoke(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"Rock 2.Add 7", "Player.Add 10", "Player.SetLabel hi \"there\"",
                                                 "Rock 2.Jump"}));
}

TEST_F(SceneFileTest, EachBrokenLinkFailsNamingFileObjectAndFieldAndPlacesNothing) {
    struct Case {
        const char* name;
        // Pasted into the "objects" array, so one text may hold several objects, as
        // WrongReferenceType does with A and B.
        const char* object;
        const char* error;
    };
    // An error names the object by its path from the root and the field by a dotted path. A bad
    // speed on child B of A gives object 'A/B', field 'components.Mover._speed'.
    const Case cases[] = {
        {"UnknownType", R"({"name": "A", "components": [{"type": "Nope"}]})",
         "scenes/Test.json, object 'A', field 'components.Nope': unknown component type"},
        {"UnknownField", R"({"name": "A", "components": [{"type": "Mover", "_sped": 1}]})",
         "scenes/Test.json, object 'A', field 'components.Mover._sped': unknown field"},
        {"BadValue", R"({"name": "A", "children": [{"name": "B", "components": [{"type": "Mover", "_speed": "fast"}]}]})",
         "scenes/Test.json, object 'A/B', field 'components.Mover._speed': expected a number"},
        {"UnknownObjectKey", R"({"name": "A", "colour": 1})", "object 'A', field 'colour': unknown field"},
        {"MissingReference", R"({"name": "A", "components": [{"type": "Mover", "_target": {"ref": "A/Nobody"}}]})",
         "scenes/Test.json, object 'A', field 'components.Mover._target': no object 'A/Nobody'"},
        {"MissingComponent", R"({"name": "A", "components": [{"type": "Mover", "_buddy": {"ref": "A", "component": "Spinner"}}]})",
         "field 'components.Mover._buddy': object 'A' has no Spinner"},
        {"WrongReferenceType", R"({"name": "A", "components": [{"type": "Mover", "_buddy": {"ref": "B"}}]}, {"name": "B"})",
         "field 'components.Mover._buddy': object 'B' has no"},
        {"MissingAsset", R"({"name": "A", "components": [{"type": "Mover", "_tuning": {"asset": "Tuning/Soft"}}]})",
         "object 'A', field 'components.Mover._tuning': no asset 'Tuning/Soft'"},
        {"UnknownMethod", R"({"name": "A", "components": [{"type": "Mover", "_onArrive": [{"target": {"ref": "A"}, "method": "Fly"}]}]})",
         "field 'components.Mover._onArrive[0]': unknown method 'Fly'"},
        {"ArgumentOfWrongType", R"({"name": "A", "components": [{"type": "Mover", "_onArrive": [{"target": {"ref": "A"}, "method": "SetLabel"}]}]})",
         "field 'components.Mover._onArrive[0]': method 'SetLabel' needs an argument of another type"},
        {"BadConstant", R"({"name": "A", "components": [{"type": "Mover", "_onArrive": [{"target": {"ref": "A"}, "method": "Add", "argument": "x"}]}]})",
         "_onArrive[0]"},
        {"UnknownTemplate", R"({"name": "A", "children": [{"template": "Prefabs/Boulder"}]})",
         "scenes/Test.json, object 'A', field 'template': no template 'Prefabs/Boulder'"},
        {"OverrideOfMissingChild", R"({"template": "Prefabs/Rock", "overrides": {"children": {"Core": {"active": false}}}})",
         "scenes/Test.json, object 'Rock', field 'children.Core': no such object in the template"},
        {"OverrideOfMissingComponent", R"({"template": "Prefabs/Rock", "overrides": {"components": {"Spinner": {}}}})",
         "object 'Rock', field 'components.Spinner': no component of this type"},
        {"UnknownLayer", R"({"name": "A", "layer": "Lava"})", "object 'A', field 'layer': unknown layer 'Lava'"},
    };
    Engine::LogCapture log;
    for (const Case& c : cases) {
        std::vector<std::string> errors;
        journal.clear();
        EXPECT_FALSE(LoadText(std::string(R"({"objects": [)") + c.object + "]}", &errors)) << c.name;
        // Has to be an ASSERT, because errors.front() below is undefined on an empty vector.
        ASSERT_FALSE(errors.empty()) << c.name;
        bool found = false;
        for (const auto& error : errors) found = found || error.find(c.error) != std::string::npos;
        EXPECT_TRUE(found) << c.name << ": " << errors.front();
        // One broken link anywhere must keep all objects out, including the sound ones beside it.
        // It also lets the next case begin with an empty scene.
        EXPECT_TRUE(scene->Roots().empty()) << c.name;
        EXPECT_TRUE(journal.empty()) << c.name;
        // Objects are first built in a staging scene. Only the fixture's own scene may be left, so
        // staging has to be removed on the failure path too.
        EXPECT_EQ(Engine::World::LoadedScenes().size(), 1u) << c.name << ": the staging scene must go";
    }
}

TEST_F(SceneFileTest, EveryErrorIsReportedNotOnlyTheFirst) {
    std::vector<std::string> errors;
    EXPECT_FALSE(LoadText(R"({"objects": [{"name": "A", "components": [{"type": "Mover", "_sped": 1, "_target": {"ref": "X"}}]},
                                         {"name": "B", "layer": "Lava"}]})",
                          &errors));
    // A has an unknown field and a reference to nothing, B an unknown layer. The three come from
    // different checks, so a failure in one must not end the others.
    EXPECT_EQ(errors.size(), 3u);
}

TEST_F(SceneFileTest, MissingOrMalformedFilesFail) {
    std::vector<std::string> errors;
    EXPECT_FALSE(Engine::SceneFile::Load("Absent", *scene, &errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "scenes/Absent.json: no such scene file");
    EXPECT_FALSE(LoadText(R"({"objects": [)", &errors));
    // Well-formed JSON with a misspelt key, so this fails on the content and not in the parser.
    EXPECT_FALSE(LoadText(R"({"objcts": []})", &errors));
    EXPECT_FALSE(Engine::SceneFile::Load("../scenes/Test", *scene, &errors));
}

TEST_F(SceneFileTest, TemplateThatContainsItselfFails) {
    // Expanding this would never end, as each Loop holds another Loop. The loader has to notice
    // the repeat and name the template.
    Write("resources/Prefabs/Loop.json", R"({"name": "Loop", "children": [{"template": "Prefabs/Loop"}]})");
    std::vector<std::string> errors;
    EXPECT_FALSE(LoadText(R"({"objects": [{"template": "Prefabs/Loop"}]})", &errors));
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors[0].find("template 'Prefabs/Loop' contains itself"), std::string::npos) << errors[0];
}

TEST_F(SceneFileTest, TemplateInstantiatedAtRunTimeIsACloneWithItsLinks) {
    Engine::GameObject& holder = Engine::GameObject::Create("Holder");
    Engine::GameObject* rock = Engine::Templates::Instantiate("Prefabs/Rock", &holder.GetTransform());
    ASSERT_NE(rock, nullptr);
    // A template made at run time gets "(Clone)" after its root's name, whereas one placed by a
    // scene file keeps the plain name that references there rely on.
    EXPECT_EQ(rock->GetName(), "Rock(Clone)");
    EXPECT_EQ(rock->GetTransform().GetParent(), &holder.GetTransform());
    EXPECT_TRUE(rock->ActiveInHierarchy());
    journal.clear();
    rock->GetComponent<Mover>()->_onArrive.Invoke(0);
    // The template wires the event to ".", which must mean this clone's own root.
    EXPECT_EQ(journal, std::vector<std::string>{"Rock(Clone).Jump"});
    EXPECT_TRUE(Engine::Templates::Check("Prefabs/Rock").empty());
    // The asset Tuning/Hard also lies under resources but is not listed, since it is no template.
    EXPECT_EQ(Engine::Templates::Paths(), std::vector<std::string>{"Prefabs/Rock"});
    Engine::LogCapture log;
    EXPECT_EQ(Engine::Templates::Instantiate("Prefabs/None"), nullptr);
}

TEST_F(SceneFileTest, InstantiateRemapsReferencesInsideTheCopy) {
    Engine::GameObject& outside = Engine::GameObject::Create("Outside");
    Engine::GameObject& original = Engine::GameObject::Create("Unit");
    original.SetLayer(3);
    original.GetTransform().SetLocalPosition({1, 2, 3});
    Engine::GameObject& child = Engine::GameObject::Create("Eye", &original.GetTransform());
    // An inactive child has to be copied too and stay inactive. It is created after Eye, so it is
    // child 1 in the copy.
    Engine::GameObject& hidden = Engine::GameObject::CreateInactive("Hidden", &original.GetTransform());
    auto& mover = original.AddComponent<Mover>();
    auto& childMover = child.AddComponent<Mover>();
    mover._speed = 9;
    mover._target = Engine::Ref<Engine::GameObject>(&child);
    mover._buddy = Engine::Ref<Mover>(&childMover);
    // Points outside the copied tree, unlike the other references set here.
    mover._anchor = Engine::Ref<Engine::Transform>(&outside.GetTransform());
    childMover._buddy = Engine::Ref<Mover>(&mover);
    // A wired call as a file would give it; the copy binds it again by method name.
    Engine::PersistentCall<int> call;
    call.target = Engine::Ref<Engine::Object>(&childMover);
    call.method = "Add";
    // The constant is held as text and turned into an int when the call is bound. That is why
    // Invoke(0) on the copy gives "Eye.Add 5" and not "Eye.Add 0".
    call.argument = "5";
    mover._onArrive.AddPersistentCall(call);
    // Drops whatever the originals wrote, so only entries of the copy are compared.
    journal.clear();

    Engine::GameObject& copy = Engine::Instantiate(original);
    EXPECT_EQ(copy.GetName(), "Unit(Clone)");
    EXPECT_EQ(copy.GetLayer(), 3);
    EXPECT_EQ(copy.GetTransform().GetLocalPosition(), glm::vec3(1, 2, 3));
    ASSERT_EQ(copy.GetTransform().ChildCount(), 2);
    Engine::GameObject& copyEye = copy.GetTransform().GetChild(0)->GetGameObject();
    EXPECT_EQ(copyEye.GetName(), "Eye");
    EXPECT_FALSE(copy.GetTransform().GetChild(1)->GetGameObject().ActiveSelf());
    EXPECT_NE(&copyEye, &child);
    auto* copyMover = copy.GetComponent<Mover>();
    ASSERT_NE(copyMover, nullptr);
    EXPECT_EQ(copyMover->_speed, 9);
    // References to something inside the original tree move to its counterpart in the copy, even
    // where parent and child point at each other.
    EXPECT_EQ(copyMover->_target.Get(), &copyEye);
    EXPECT_EQ(copyMover->_buddy.Get(), copyEye.GetComponent<Mover>());
    EXPECT_EQ(copyEye.GetComponent<Mover>()->_buddy.Get(), copyMover);
    // A reference to something outside the tree stays as it was, since it has no counterpart in
    // the copy.
    EXPECT_EQ(copyMover->_anchor.Get(), &outside.GetTransform());
    // The target is already in place when the copy wakes, and the parent wakes before the child.
    // Eye's own Mover never had a target, hence "none". Only the root's name gets "(Clone)".
    EXPECT_EQ(journal, (std::vector<std::string>{"Unit(Clone).Awake target=Eye", "Eye.Awake target=none"}));
    journal.clear();
    copyMover->_onArrive.Invoke(0);
    EXPECT_EQ(journal, std::vector<std::string>{"Eye.Add 5"});
    ASSERT_EQ(copyMover->_onArrive.PersistentCalls().size(), 1u);
    // The original child is also named Eye, so the journal cannot tell which of the two was
    // called; comparing pointers can.
    EXPECT_EQ(copyMover->_onArrive.PersistentCalls()[0].target.Get(), copyEye.GetComponent<Mover>());
    (void)hidden;
}

TEST_F(SceneFileTest, InstantiateComponentUnderAParentAndLeavesOutUnregisteredTypes) {
    Engine::GameObject& parent = Engine::GameObject::Create("Parent");
    parent.GetTransform().SetLocalPosition({10, 0, 0});
    Engine::GameObject& original = Engine::GameObject::Create("Thing");
    original.AddComponent<Unregistered>();
    auto& spinner = original.AddComponent<Spinner>();
    spinner._axis = {0, 0, 1};
    Engine::LogCapture log;
    // Instantiating a component copies the whole object it sits on and returns the matching
    // component of the copy.
    Spinner* copy = Engine::Instantiate(spinner, &parent.GetTransform());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, &spinner);
    EXPECT_EQ(copy->_axis, glm::vec3(0, 0, 1));
    // A type that cannot be copied is left out with a log message, and the rest of the object is
    // still copied.
    EXPECT_EQ(copy->GetGameObject().GetComponent<Unregistered>(), nullptr);
    EXPECT_TRUE(log.Contains("is not a registered type"));
    EXPECT_EQ(copy->GetTransform().GetParent(), &parent.GetTransform());
    // The local position is kept under the new parent: the original's zero offset plus the
    // parent's (10, 0, 0).
    EXPECT_EQ(copy->GetTransform().GetPosition(), glm::vec3(10, 0, 0));
}
}  // namespace

namespace {
// Staging used to become the active scene when none existed, so committed objects died with it.
TEST_F(SceneFileTest, TemplateInstantiatedWithNoSceneYetLivesInARealScene) {
    Engine::PlayerLoop::Reset();
    Engine::PlayerLoop::UseManualClock();
    Engine::GameObject* rock = Engine::Templates::Instantiate("Prefabs/Rock", nullptr);
    ASSERT_NE(rock, nullptr);
    // A Ref can be tested after the object is gone, while the raw pointer would dangle.
    Engine::Ref<Engine::GameObject> ref = rock;
    // Objects lost together with a staging scene might go only as frames run, so the check waits
    // for two.
    Engine::PlayerLoop::RunFrames(2);
    ASSERT_TRUE(ref);
    EXPECT_NE(ref->GetScene()->GetName(), "<staging>");
    EXPECT_EQ(ref->GetScene(), &Engine::World::ActiveScene());
}
}  // namespace

namespace {
// A broken layers.json used to surface as "unknown layer" on every object that names one.
TEST_F(SceneFileTest, ABrokenLayersFileIsReportedOnceAsItself) {
    // Replaces the good file from SetUp before the load. The newline puts the faulty word on the
    // second line, which the message has to name.
    Write("layers.json", "{\"layers\": [\"Default\",\n oops]}");
    std::vector<std::string> errors;
    EXPECT_FALSE(LoadText(R"({"objects": [{"name": "A", "layer": "Stone"}, {"name": "B", "layer": "Stone"}]})",
                          &errors));
    ASSERT_EQ(errors.size(), 1u);
    // rfind with position 0 matches only at the very start, so this checks that the message begins
    // with the file's name.
    EXPECT_EQ(errors[0].rfind("layers.json: ", 0), 0u) << errors[0];
    EXPECT_NE(errors[0].find("line 2"), std::string::npos) << errors[0];
}
}  // namespace

namespace {
// A component that cannot work without its links; the loader must refuse a copy that leaves one empty.
class Hauler : public Engine::Component {
public:
    Engine::Ref<Engine::GameObject> _cart;
    Engine::Ref<Tuning> _tuning;
    Engine::EditorEvent<> _onLoaded;
    std::vector<Engine::Ref<Engine::GameObject>> _stops;
    float _speed = 1;
    void Reflect(Engine::Reflector& r) override {
        r("_cart", _cart)("_tuning", _tuning)("_onLoaded", _onLoaded)("_stops", _stops)("_speed", _speed);
    }
};
// Has no fields at all, yet the test registers it as requiring "_wheel", so the declaration itself
// is wrong.
class Misdeclared : public Engine::Component {};
}  // namespace

TEST_F(SceneFileTest, RequiredReferencesLeftEmptyFailNamingFileObjectAndField) {
    // The names must match those given in Reflect. An event without links and an empty list count
    // as unset, just like an empty reference; _speed is not listed and may be left out.
    Engine::TypeRegistry::Component<Hauler>("Hauler").Requires({"_cart", "_tuning", "_onLoaded", "_stops"});
    Engine::TypeRegistry::Component<Misdeclared>("Misdeclared").Requires({"_wheel"});
    // Sets everything Hauler requires except _cart. A scene that places the template has to supply
    // it through an override, or the load fails.
    Write(
        "resources/Prefabs/Haul.json",
        R"({"name": "Haul", "components": [{"type": "Mover"}, {"type": "Hauler", "_tuning": {"asset": "Tuning/Hard"},
        "_onLoaded": [{"target": {"ref": ".", "component": "Mover"}, "method": "Jump"}], "_stops": [{"ref": "."}]}]})");
    // The links point to object A and a Mover on it, so this text works only in an object of that
    // name that also has a Mover.
    const std::string full = R"("_cart": {"ref": "A"}, "_tuning": {"asset": "Tuning/Hard"},
        "_onLoaded": [{"target": {"ref": "A", "component": "Mover"}, "method": "Jump"}], "_stops": [{"ref": "A"}])";
    struct Case {
        const char* name;
        std::string objects;
        const char* error;  // null: loads
    };
    // Several cases leave more than one field empty and expect just one of the messages. When a
    // template leaves the gap, the message names the template's file and object first and the
    // scene in brackets, because that is where the empty field is written.
    const Case cases[] = {
        {"AllSet", R"({"name": "A", "components": [{"type": "Mover"}, {"type": "Hauler", )" + full + "}]}",
         nullptr},
        {"EmptyReference",
         R"({"name": "A", "components": [{"type": "Hauler", "_tuning": {"asset": "Tuning/Hard"}}]})",
         "scenes/Test.json, object 'A', field 'Hauler._cart': a required reference is not set"},
        {"NullAsset",
         R"({"name": "A", "children": [{"name": "B", "components": [{"type": "Hauler", "_tuning": null}]}]})",
         "scenes/Test.json, object 'A/B', field 'Hauler._tuning': a required reference is not set"},
        {"UnwiredEvent", R"({"name": "A", "components": [{"type": "Hauler"}]})",
         "object 'A', field 'Hauler._onLoaded': a required reference is not set"},
        {"EmptyList", R"({"name": "A", "components": [{"type": "Hauler", "_stops": []}]})",
         "object 'A', field 'Hauler._stops': a required reference is not set"},
        {"TemplateLeftEmpty", R"({"name": "A", "children": [{"template": "Prefabs/Haul"}]})",
         "resources/Prefabs/Haul.json, object 'Haul', field 'Hauler._cart' (in scenes/Test.json): a required "
         "reference is not set"},
        {"TemplateFilledByOverride",
         R"({"template": "Prefabs/Haul", "overrides": {"components": {"Hauler": {"_cart": {"ref": "Haul"}}}}})",
         nullptr},
        {"DeclaredFieldMissing", R"({"name": "A", "components": [{"type": "Misdeclared"}]})",
         "object 'A', field 'Misdeclared._wheel': the type has no such field"},
    };
    Engine::LogCapture log;
    for (const Case& c : cases) {
        std::vector<std::string> errors;
        bool loaded = LoadText(R"({"objects": [)" + c.objects + "]}", &errors);
        if (c.error == nullptr) {
            EXPECT_TRUE(loaded) << c.name << ": " << (errors.empty() ? "" : errors.front());
        } else {
            EXPECT_FALSE(loaded) << c.name;
            bool found = false;
            for (const auto& error : errors) found = found || error.find(c.error) != std::string::npos;
            EXPECT_TRUE(found) << c.name << ": " << (errors.empty() ? "no error" : errors.front());
        }
    }
    // Checked by itself the template is reported for its empty _cart, although a scene that fills
    // the field by override loads.
    EXPECT_FALSE(Engine::Templates::Check("Prefabs/Haul").empty());
}
