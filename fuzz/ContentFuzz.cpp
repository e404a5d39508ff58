// Content: any bytes as a data asset, a scene, the layer table or a mesh are loaded or refused with an
// error, never a crash, a hang or a throw. The first byte picks the reader.
#include <cstddef>
#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Data/Resources.h"
#include "engine/Data/SceneFile.h"
#include "engine/Data/TypeRegistry.h"
#include "engine/Geometry/ObjFile.h"
#include "engine/Physics/LayerMask.h"
#include "fuzz/FuzzSupport.h"

namespace {
// A plain record nested inside Stats, on its own and in a list, so that broken input also reaches
// the nested readers.
struct Range {
    float Min = 0;
    float Max = 1;
    template <class V>
    void Reflect(V& v) {
        v("Min", Min);
        v("Max", Max);
    }
};

// A test asset whose fields mix numbers, a flag, text, a nested record, lists, a vector and a
// reference, so that one file can put wrong types in front of many readers.
class Stats : public Engine::ScriptableObject {
public:
    float _damage = 1;
    int _level = 1;
    bool _immortal = false;
    std::string _name;
    Range _range;
    std::vector<float> _table;
    std::vector<Range> _ranges;
    glm::vec3 _offset{0};
    // Refers to the same asset type, so an input can point at Other.json or back at Fuzz.json
    // itself and form a cycle.
    Engine::Ref<Stats> _next;
    void Reflect(Engine::Reflector& r) override {
        r("_damage", _damage);
        r("_level", _level);
        r("_immortal", _immortal);
        r("_name", _name);
        r("_range", _range);
        r("_table", _table);
        r("_ranges", _ranges);
        r("_offset", _offset);
        r("_next", _next);
    }
    std::string_view TypeName() const override { return "Stats"; }
};

class Mover : public Engine::Component {
public:
    float _speed = 1;
    Engine::Ref<Engine::GameObject> _target;
    Engine::Ref<Stats> _stats;
    std::vector<int> _steps;
    void Reflect(Engine::Reflector& r) override {
        r("_speed", _speed);
        r("_target", _target);
        r("_stats", _stats);
        r("_steps", _steps);
    }
    std::string_view TypeName() const override { return "Mover"; }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto& folder = Fuzz::Folder();
    // Runs once per process, on the first input: the types must be registered before data names
    // them, and Other.json gives references a well-formed asset to find.
    static const bool registered = [&folder] {
        Engine::TypeRegistry::Asset<Stats>("Stats");
        Engine::TypeRegistry::Component<Mover>("Mover");
        Fuzz::WriteFile(folder / "resources" / "Other.json", R"({"type": "Stats", "_damage": 2})");
        return true;
    }();
    (void)registered;
    if (size == 0) return 0;
    // The selector byte is left out; an input of one byte gives an empty text, which is still
    // tested.
    std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    // The remainder spreads the 256 byte values evenly over the four readers: 6 % 4 is 2, which
    // picks the layer table, and 7 % 4 is 3, which picks the mesh parser.
    switch (data[0] % 4) {
        case 0:
            Fuzz::WriteFile(folder / "resources" / "Fuzz.json", text);
            (void)Engine::Resources::LoadObject("Fuzz");
            break;
        case 1: {
            Fuzz::WriteFile(folder / "scenes" / "Fuzz.json", text);
            Engine::Scene& scene = Engine::World::CreateScene("Fuzz");
            std::vector<std::string> errors;
            (void)Engine::SceneFile::Load("Fuzz", scene, &errors);
            // Unloaded in the same run whether or not the load worked, so that scenes do not pile
            // up and the next input starts with a new "Fuzz".
            Engine::World::UnloadScene(scene);
            break;
        }
        case 2:
            Fuzz::WriteFile(folder / "layers.json", text);
            (void)Engine::LayerMask::LoadLayers(folder / "layers.json");
            break;
        default:
            (void)Engine::ParseObj(text, "fuzz.obj");
            break;
    }
    // Inputs reuse the name "Fuzz", so loaded assets and errors are dropped to keep one input from
    // affecting the next.
    Engine::Resources::UnloadAll();
    Engine::Resources::ClearErrors();
    return 0;
}
