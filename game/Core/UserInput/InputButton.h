#pragma once

namespace Korvath::UserInput {

// The pointer's button of a click, as the event system reports it.
enum class InputButton { Left = 0, Right = 1, Middle = 2 };
}  // namespace Korvath::UserInput
