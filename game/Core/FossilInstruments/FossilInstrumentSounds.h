#pragma once

#include <string>
#include <vector>

#include "engine/Data/ScriptableObject.h"
#include "engine/Data/Reflector.h"

namespace Core::FossilInstruments {

// The clips of one instrument kind, as art paths under data/ (the sound views load them).
class FossilInstrumentSounds final : public Engine::ScriptableObject {
public:
    const std::vector<std::string>& Hits() const { return _hits; }
    const std::string& Broken() const { return _broken; }
    const std::string& ToughRock() const { return _toughRock; }

    void Reflect(Engine::Reflector& r) override {
        ScriptableObject::Reflect(r);
        r("_hits", _hits);
        r("_broken", _broken);
        r("_toughRock", _toughRock);
    }
    std::string_view TypeName() const override { return "FossilInstrumentSounds"; }

private:
    std::vector<std::string> _hits;
    std::string _broken;
    std::string _toughRock;
};
}  // namespace Core::FossilInstruments
