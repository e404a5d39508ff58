#pragma once

#include "engine/Data/Reflector.h"
#include "engine/Input/InputAction.h"

// An input action in data is its binding path ("<Pointer>/press"); the owner gives its name and type.
// Include it where a component reflects an InputAction field (the includer links engine_data).
namespace Engine {
template <>
struct JsonCodec<InputAction> {
    static void Write(const InputAction& value, Json& out, DataContext&) { out = value.GetBinding(); }
    static void Read(const Json& in, InputAction& out, DataContext& context) {
        if (!in.is_string()) return context.Error("expected a binding path such as \"<Pointer>/press\"");
        std::string binding = in.get<std::string>();
        if (InputAction::ParseBinding(binding) == InputControl::None)
            return context.Error("unknown binding \"" + binding + "\"");
        out.SetBinding(std::move(binding));
    }
};
}  // namespace Engine
