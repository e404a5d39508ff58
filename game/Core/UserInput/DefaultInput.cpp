/*
 * Gives components a shared cursor without any scene setup. I() reuses or creates the instance,
 * and Cursor() returns the cached cursor, then tries one search, then falls back to a NullCursor
 * it owns.
 */
#include "game/Core/UserInput/DefaultInput.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Core/Scene.h"
#include "game/Core/UserInput/MouseHandler.h"

namespace Korvath::UserInput {
DefaultInput& DefaultInput::I() {
    // An instance already due for destruction is passed over, so callers don't get one about to
    // vanish.
    if (DefaultInput* instance = _i.Get(); instance != nullptr && !instance->IsDestroyRequested()) return *instance;
    Engine::GameObject& go = Engine::GameObject::Create("Default Input");
    DefaultInput& created = go.AddComponent<DefaultInput>();
    _i = Engine::Ref<DefaultInput>(&created);
    return created;
}

ICursor& DefaultInput::Cursor() {
    if (ICursor* cursor = _cursor.Get()) return *cursor;
    if (!_searched) {
        // Set before the search, so a failed one is not repeated and the warning appears at most
        // once per instance.
        _searched = true;
        if (MouseHandler* handler = Engine::FindObjectOfType<MouseHandler>()) {
            _cursor = Engine::Ref<ICursor>(handler);
            return *handler;
        }
        Engine::Log::Warning("Could not find MouseHandler!", this);
    }
    if (_nullCursor == nullptr) _nullCursor = std::make_unique<NullCursor>();
    // Once cached, the fallback is returned by later calls even if a MouseHandler appears
    // afterwards.
    _cursor = Engine::Ref<ICursor>(_nullCursor.get());
    return *_nullCursor;
}
}  // namespace Korvath::UserInput
