#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Animation/AnimatorController.h"
#include "engine/Data/Reflector.h"

// Animator controllers in data files: a controller file under the content folder
// ("animators/MessagePopup.json"), read once per path for the run and shared by every animator naming it;
// null is none.
namespace Engine {
class AnimatorControllerCache {
public:
    // Null with the reasons in error when the path is bad or the file is no controller.
    static std::shared_ptr<const AnimatorController> Load(std::string_view path,
                                                          std::string* error = nullptr);
    // The path the controller came from; empty for controllers made in code.
    static std::string PathOf(const AnimatorController* controller);
    // Forgets every controller (tests); holders keep what they have.
    static void Clear();
};

template <>
struct JsonCodec<std::shared_ptr<const AnimatorController>> {
    static void Write(const std::shared_ptr<const AnimatorController>& value, Json& out, DataContext&) {
        std::string path = AnimatorControllerCache::PathOf(value.get());
        out = path.empty() ? Json() : Json(path);
    }
    static void Read(const Json& in, std::shared_ptr<const AnimatorController>& out, DataContext& context) {
        if (in.is_null()) {
            out = nullptr;
            return;
        }
        if (!in.is_string())
            return context.Error(
                "expected null or a controller path such as \"animators/MessagePopup.json\"");
        std::string error;
        std::shared_ptr<const AnimatorController> loaded =
            AnimatorControllerCache::Load(in.get<std::string>(), &error);
        if (!loaded) return context.Error(error);
        out = std::move(loaded);
    }
};
}  // namespace Engine
