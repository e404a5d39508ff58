#pragma once

#include <memory>

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "game/Core/UserInput/ICursor.h"
#include "game/Core/UserInput/NullCursor.h"

namespace Korvath::UserInput {

// Finds the scene's cursor for components that need one. Lives on a "Default Input" object created on
// first use in the active scene, and goes with that scene; the next use makes a new one.
class DefaultInput final : public Engine::Component {
public:
    static DefaultInput& I();
    // The first MouseHandler of the loaded scenes, searched once per instance; else a NullCursor (with a
    // warning). Should the found handler go away, the NullCursor stands in for it.
    ICursor& Cursor();

    std::string_view TypeName() const override { return "DefaultInput"; }

private:
    static inline Engine::Ref<DefaultInput> _i;
    Engine::Ref<ICursor> _cursor;
    bool _searched = false;
    std::unique_ptr<NullCursor> _nullCursor;
};
}  // namespace Korvath::UserInput
