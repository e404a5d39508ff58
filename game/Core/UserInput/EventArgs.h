#pragma once

namespace Korvath::UserInput {

// The general argument of input events; receivers cast it to the kind their sender documents.
class EventArgs {
public:
    virtual ~EventArgs() = default;
};
}  // namespace Korvath::UserInput
