#pragma once

#include <string>
#include <vector>

#include "engine/Data/ScriptableObject.h"
#include "libs/QuovarExtentions/Random/Random.h"

namespace Core::RandomObjectSpawnerSystem {

// A weighted list of object templates (resource paths under Prefabs/). Each pick shifts the weights.
class ObjectList final : public Engine::ScriptableObject {
public:
    std::string RandomObject() { return _prefabs.GetRandomObject(); }
    // Every template of the list, in list order.
    std::vector<std::string> Valeus() const;
    QuovarExtentions::Random::Random<std::string>& Prefabs() { return _prefabs; }

    void Reflect(Engine::Reflector& r) override;

protected:
    // Names every entry that is not a template file, so a bad list is caught when it loads.
    void OnLoad() override;

private:
    QuovarExtentions::Random::Random<std::string> _prefabs;
};
}  // namespace Core::RandomObjectSpawnerSystem
