#pragma once

#include <optional>
#include <string_view>

namespace Engine {

// Easing curves: each maps the normalised time [0, 1] to progress, 0 at 0 and 1 at 1 (Back and Elastic
// overshoot in between).
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

float Evaluate(Ease ease, float t);
std::string_view ToString(Ease ease);
std::optional<Ease> ParseEase(std::string_view name);
}  // namespace Engine
