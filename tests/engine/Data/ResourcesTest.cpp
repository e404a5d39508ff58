/*
 * Tests how JSON asset files become typed objects that are shared by path, and how failures are
 * reported. The tests write small files through the fixture, load them, and check the object, the
 * collected error list or the journal. The journal is a file-wide list that the load and unload
 * hooks of Stats append to, so it shows which hooks ran and in what order. SetUp empties it and
 * registers the asset types under the names the files give as "type", which must happen before a
 * load can recognise them.
 */
#include "engine/Data/Resources.h"

#include <gtest/gtest.h>

#include "engine/Core/Log.h"
#include "engine/Data/Json.h"
#include "engine/Data/TypeRegistry.h"
#include "tests/engine/Data/DataFixture.h"

namespace {
std::vector<std::string> journal;

// A nested record whose defaults show through when a file gives only part of it: with {"Max": 4},
// Min stays 0.
struct Range {
    float Min = 0;
    float Max = 1;
    // A template, so it takes whatever visitor can be called with a name and a field, without a
    // common base class.
    template <class V>
    void Reflect(V& v) {
        v("Min", Min);
        v("Max", Max);
    }
};

class Stats : public Engine::ScriptableObject {
public:
    float _damage = 1;
    Range _range;
    std::vector<std::string> _tags;
    // Refers to its own type, so assets can form chains and cycles; a BossStats fits here too,
    // being a Stats.
    Engine::Ref<Stats> _next;
    void Reflect(Engine::Reflector& r) override {
        r("_damage", _damage);
        r("_range", _range);
        r("_tags", _tags);
        r("_next", _next);
    }

protected:
    void OnLoad() override { journal.push_back("load " + GetName()); }
    void OnUnload() override { journal.push_back("unload " + GetName()); }
};

class BossStats : public Stats {
public:
    int _phases = 2;
    void Reflect(Engine::Reflector& r) override {
        // Without the base call the inherited fields would go unvisited, and "_next" in a
        // BossStats file would count as an unknown field.
        Stats::Reflect(r);
        r("_phases", _phases);
    }
};

// Unrelated to Stats, so it serves as the wrong type in lookups and references.
class Other : public Engine::ScriptableObject {};

// An asset that stores a record under the key its file names.
class Keyed : public Engine::ScriptableObject {
public:
    std::string _key;
    void Reflect(Engine::Reflector& r) override { r("_key", _key); }

protected:
    // The key comes from a field, so it is known only after the file has been read.
    std::vector<std::string> SaveKeys() const override { return {_key}; }
};

// Not an asset itself, but a plain record that points to one.
struct Holder {
    Engine::Ref<Stats> Target;
    template <class V>
    void Reflect(V& v) {
        v("Target", Target);
    }
};

class ResourcesTest : public EngineTest::DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        // The journal outlives the fixture, so entries of an earlier test would otherwise spoil
        // the exact comparisons.
        journal.clear();
        Engine::TypeRegistry::Asset<Stats>("Stats");
        Engine::TypeRegistry::Asset<BossStats>("BossStats");
        Engine::TypeRegistry::Asset<Other>("Other");
        Engine::TypeRegistry::Asset<Keyed>("Keyed");
    }
};

// Two assets storing under one key would overwrite each other's record (a container keyed
// "SOFT_CURRENCY", say): the later is an error at load, which the data lint sees, and stores nothing.
TEST_F(ResourcesTest, TwoAssetsWithOneSaveKeyAreAnErrorAndTheSecondIsMarkedFailed) {
    WriteAsset("Money/Soft", R"({"type": "Keyed", "_key": "SOFT_CURRENCY"})");
    WriteAsset("Bags/Backpack", R"({"type": "Keyed", "_key": "SOFT_CURRENCY"})");
    WriteAsset("Bags/Store", R"({"type": "Keyed", "_key": "STORE"})");
    // Path order decides which asset is the later one, not the order of writing: Bags/Backpack,
    // Bags/Store, Money/Soft. Soft is therefore all[2], the one refused the key, and it is still
    // part of the result.
    std::vector<Keyed*> all = Engine::Resources::LoadAll<Keyed>();
    ASSERT_EQ(all.size(), 3u);
    ASSERT_EQ(Engine::Resources::Errors().size(), 1u);
    EXPECT_EQ(Engine::Resources::Errors()[0],
              "resources/Money/Soft.json: object 'Soft': save key 'SOFT_CURRENCY' is already used by "
              "resources/Bags/Backpack.json");
    EXPECT_FALSE(all[0]->LoadFailed());
    EXPECT_FALSE(all[1]->LoadFailed());
    EXPECT_TRUE(all[2]->LoadFailed());
}

TEST_F(ResourcesTest, AnAssetWithABadFieldOrAFailedCheckIsMarkedFailed) {
    WriteAsset("Good", R"({"type": "Stats", "_damage": 2})");
    WriteAsset("Bad", R"({"type": "Stats", "_damage": "lots"})");
    EXPECT_FALSE(Engine::Resources::Load<Stats>("Good")->LoadFailed());
    // A bad field does not make Load return null, so callers have to ask LoadFailed to notice it.
    EXPECT_TRUE(Engine::Resources::Load<Stats>("Bad")->LoadFailed());
}

TEST_F(ResourcesTest, OneInstancePerPathNamedAfterTheFileWithItsFields) {
    WriteAsset("Fossils/Ammonite", R"({"type": "Stats", "_damage": 2.5, "_range": {"Max": 4}, "_tags": ["a", "b"]})");
    Stats* first = Engine::Resources::Load<Stats>("Fossils/Ammonite");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, Engine::Resources::Load<Stats>("Fossils/Ammonite"));
    EXPECT_EQ(first->GetName(), "Ammonite");
    EXPECT_EQ(first->ResourcePath(), "Fossils/Ammonite");
    EXPECT_EQ(first->_damage, 2.5f);
    EXPECT_EQ(first->_range.Min, 0);
    EXPECT_EQ(first->_range.Max, 4);
    EXPECT_EQ(first->_tags, (std::vector<std::string>{"a", "b"}));
    // Two Load calls but one entry: the second call returns the instance already held and does not
    // run OnLoad again.
    EXPECT_EQ(journal, std::vector<std::string>{"load Ammonite"});
    Engine::Resources::UnloadAll();
    EXPECT_EQ(journal.back(), "unload Ammonite");
}

TEST_F(ResourcesTest, AssetsReferToEachOtherEvenInACycle) {
    WriteAsset("A", R"({"type": "Stats", "_next": {"asset": "B"}})");
    WriteAsset("B", R"({"type": "BossStats", "_next": {"asset": "A"}})");
    Stats* a = Engine::Resources::Load<Stats>("A");
    ASSERT_NE(a, nullptr);
    ASSERT_TRUE(a->_next);
    EXPECT_EQ(a->_next->GetName(), "B");
    // Following A to B and back must end at the very same object, not at a second copy of A.
    EXPECT_EQ(a->_next->_next.Get(), a);
    EXPECT_TRUE(Engine::Resources::Errors().empty());
}

TEST_F(ResourcesTest, LoadAllFindsTheTypeAndItsSubtypesInPathOrderSkippingTemplates) {
    WriteAsset("Z/Last", R"({"type": "Stats"})");
    WriteAsset("A/First", R"({"type": "BossStats"})");
    WriteAsset("M/Unrelated", R"({"type": "Other"})");
    // This file has no "type", which would be an error for an asset. The empty error list below
    // shows that LoadAll passes over templates quietly.
    Write("resources/Prefabs/Rock.json", R"({"name": "Rock"})");
    auto all = Engine::Resources::LoadAll<Stats>();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->GetName(), "First");
    EXPECT_EQ(all[1]->GetName(), "Last");
    EXPECT_EQ(Engine::Resources::LoadAll<BossStats>().size(), 1u);
    // The argument limits the search to a folder, so of the two matches only Z/Last remains.
    EXPECT_EQ(Engine::Resources::LoadAll<Stats>("Z").size(), 1u);
    EXPECT_TRUE(Engine::Resources::Errors().empty());
}

TEST_F(ResourcesTest, ErrorsNameTheFileAndFieldAndBadFieldsKeepDefaults) {
    struct Case {
        const char* path;
        const char* text;
        const char* error;
        // True where the error still leaves an object with defaults, false where none can be made,
        // as with a missing type or broken JSON.
        bool loads;
    };
    const Case cases[] = {
        {"UnknownField", R"({"type": "Stats", "_damgae": 3})", "resources/UnknownField.json, field '_damgae': unknown field", true},
        {"WrongKind", R"({"type": "Stats", "_damage": "high"})", "resources/WrongKind.json, field '_damage': expected a number", true},
        {"Nested", R"({"type": "Stats", "_range": {"Max": [1]}})", "field '_range.Max': expected a number", true},
        {"MissingRef", R"({"type": "Stats", "_next": {"asset": "Nope"}})", "resources/Nope.json: no such asset", true},
        {"WrongRefType", R"({"type": "Stats", "_next": {"asset": "Thing"}})", "field '_next': asset 'Thing' is not a", true},
        {"SceneRef", R"({"type": "Stats", "_next": {"ref": "Root"}})", "field '_next': references to scene objects", true},
        {"NoType", R"({"_damage": 3})", "resources/NoType.json: an asset needs a \"type\"", false},
        {"BadType", R"({"type": "Nope"})", "unknown asset type 'Nope'", false},
        {"BadJson", R"({"type": )", "resources/BadJson.json: ", false},
    };
    // Has to exist with a type other than Stats, so that WrongRefType fails on the type and not on
    // a missing file.
    WriteAsset("Thing", R"({"type": "Other"})");
    for (const Case& c : cases) WriteAsset(c.path, c.text);
    Engine::LogCapture log;
    for (const Case& c : cases) {
        // Emptied for each case, so a match cannot come from an earlier one.
        Engine::Resources::ClearErrors();
        Stats* stats = Engine::Resources::Load<Stats>(c.path);
        EXPECT_EQ(stats != nullptr, c.loads) << c.path;
        if (stats) {
            // No case that loads gives a valid _damage, so the default 1 must survive.
            EXPECT_EQ(stats->_damage, 1.0f) << c.path;
        }
        bool found = false;
        for (const auto& error : Engine::Resources::Errors()) found = found || error.find(c.error) != std::string::npos;
        EXPECT_TRUE(found) << c.path << ": " << (Engine::Resources::Errors().empty() ? "" : Engine::Resources::Errors()[0]);
        EXPECT_TRUE(log.Contains(c.error)) << c.path;
    }
}

TEST_F(ResourcesTest, MissingOrUnsafePathsGiveNull) {
    WriteAsset("Real", R"({"type": "Stats"})");
    Engine::LogCapture log;
    EXPECT_EQ(Engine::Resources::Load<Stats>("Missing"), nullptr);
    // Simply joined to the resources folder, this path would reach the real file, so null shows
    // that the path itself is refused.
    EXPECT_EQ(Engine::Resources::Load<Stats>("../resources/Real"), nullptr);
    EXPECT_EQ(Engine::Resources::Load<Stats>("/etc/passwd"), nullptr);
    EXPECT_EQ(Engine::Resources::Load<Other>("Real"), nullptr);
    // The failed attempt to load it as Other must not spoil the path for the right type.
    EXPECT_NE(Engine::Resources::Load<Stats>("Real"), nullptr);
}

TEST_F(ResourcesTest, InstantiateCopiesFieldsNamedCloneAndKeepsReferences) {
    WriteAsset("Target", R"({"type": "Stats"})");
    WriteAsset("Source", R"({"type": "BossStats", "_damage": 7, "_phases": 5, "_tags": ["x"], "_next": {"asset": "Target"}})");
    auto* source = Engine::Resources::Load<BossStats>("Source");
    ASSERT_NE(source, nullptr);
    // Drops the load entries of Source and Target, leaving only the clone's to compare.
    journal.clear();
    std::unique_ptr<BossStats> copy = Engine::Instantiate(*source);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetName(), "Source(Clone)");
    // The clone has no path of its own, and the caller owns it through the unique_ptr.
    EXPECT_TRUE(copy->ResourcePath().empty());
    EXPECT_EQ(copy->_damage, 7);
    EXPECT_EQ(copy->_phases, 5);
    EXPECT_EQ(copy->_tags, std::vector<std::string>{"x"});
    // The clone shares the referenced asset; Target is not copied along with it.
    EXPECT_EQ(copy->_next.Get(), Engine::Resources::Load<Stats>("Target"));
    EXPECT_EQ(journal, std::vector<std::string>{"load Source(Clone)"});
    copy->_damage = 1;
    EXPECT_EQ(source->_damage, 7);
}

TEST_F(ResourcesTest, RecordsWriteAssetReferencesByPath) {
    WriteAsset("Some/Stats", R"({"type": "Stats"})");
    Holder holder{Engine::Resources::Load<Stats>("Some/Stats")};
    Engine::Json value = Engine::ToJsonValue(holder);
    // Only the path is written and none of the asset's fields, so reading the record back needs an
    // asset at that path.
    EXPECT_EQ(value.dump(), R"({"Target":{"asset":"Some/Stats"}})");
    Holder back;
    EXPECT_TRUE(Engine::FromJsonValue(value, back));
    EXPECT_EQ(back.Target.Get(), holder.Target.Get());
}
}  // namespace
