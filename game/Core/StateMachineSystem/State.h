#pragma once

#include <string>

namespace Korvath::StateMachineSystem {

// A state name chosen in the editor.
struct State {
    std::string Value;
    operator const std::string&() const { return Value; }
    template <class V>
    void Reflect(V& v) {
        v("Value", Value);
    }
};
}  // namespace Korvath::StateMachineSystem
