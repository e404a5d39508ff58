/*
 * Times the loading of a large scene from JSON files. WriteScene generates the files in a
 * temporary folder, which then becomes the content folder, and Marker is the component type that
 * the scene names. The folder and the type must be set up before the first load, and the folder is
 * deleted at the end.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "engine/Core/Paths.h"
#include "engine/Core/PlayerLoop.h"
#include "engine/Core/Scene.h"
#include "engine/Data/Json.h"
#include "engine/Data/Resources.h"
#include "engine/Data/TypeRegistry.h"
#include "engine/Scenes/SceneManager.h"

namespace {
class Marker : public Engine::Component {
public:
    float _speed = 1;
    int _count = 0;
    std::string _label;
    Engine::Ref<Engine::GameObject> _target;
    void Reflect(Engine::Reflector& r) override {
        // These names are the keys that WriteScene puts in the files, so the two must change
        // together.
        r("_speed", _speed);
        r("_count", _count);
        r("_label", _label);
        r("_target", _target);
    }
};

// 200 roots with 9 children each: 2,000 objects, each with a transform, a component and a reference.
void WriteScene(const std::filesystem::path& root) {
    Engine::Json objects = Engine::Json::array();
    for (int i = 0; i < 200; ++i) {
        std::string name = "Group " + std::to_string(i);
        Engine::Json children = Engine::Json::array();
        // Each child refers to its root by name, while the root refers to its first child by path,
        // such as "Group 7/Item 0". References therefore run both up and down the hierarchy.
        for (int j = 0; j < 9; ++j)
            children.push_back({{"name", "Item " + std::to_string(j)},
                                {"transform", {{"position", {j, 0, i}}}},
                                {"components", Engine::Json::array({{{"type", "Marker"}, {"_count", j},
                                                                     {"_target", {{"ref", name}}}}})}});
        objects.push_back({{"name", name},
                           {"transform", {{"position", {i, 0, 0}}, {"rotation", {0, 45, 0}}}},
                           {"components", Engine::Json::array({{{"type", "Marker"}, {"_speed", 2.5}, {"_label", name},
                                                                {"_target", {{"ref", name + "/Item 0"}}}}})},
                           {"children", children}});
    }
    // An ofstream does not create missing folders, so this has to come first.
    std::filesystem::create_directories(root / "scenes");
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before anything loads it.
    std::ofstream(root / "scenes" / "Big.json") << Engine::Json{{"objects", objects}}.dump();
    std::ofstream(root / "scenes" / "Empty.json") << R"({"objects": []})";
    std::ofstream(root / "scenes" / "build.json") << R"({"scenes": ["Empty", "Big"]})";
}

void BM_LoadScene2000Objects(benchmark::State& state) {
    std::random_device seed;
    // The random suffix keeps runs at the same time from sharing a folder.
    std::filesystem::path root = std::filesystem::temp_directory_path() / ("vastrel-bench-" + std::to_string(seed()));
    WriteScene(root);
    Engine::Paths::SetContentFolder(root);
    Engine::TypeRegistry::Component<Marker>("Marker");
    Engine::PlayerLoop::Reset();
    Engine::SceneManager::Reset();
    for (auto _ : state) {
        bool ok = Engine::SceneManager::LoadScene("Big");
        benchmark::DoNotOptimize(ok);
        state.PauseTiming();
        if (!ok) state.SkipWithError("the scene did not load");
        // Loading the empty scene with the timer paused separates the timed loads, so each starts
        // from a scene without objects.
        Engine::SceneManager::LoadScene("Empty");
        state.ResumeTiming();
    }
    Engine::PlayerLoop::Reset();
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_LoadScene2000Objects)->Unit(benchmark::kMillisecond);
}  // namespace
