#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Core/Object.h"

namespace Korvath::UI {

// The one scene change the interface may have under way, shared by every scene button and location. A
// request holds the latch from the moment it is asked, fade included, until its load has ended, so a
// second tap during the fade is ignored instead of fading and loading (and paying an entry price) twice.
// A request whose requester is destroyed before its load starts frees the latch. Main thread only.
class SceneLoader {
public:
    // Takes the latch for the requester; false, with a log line, while another request is under way.
    static bool Begin(const Engine::Object& requester, std::string_view target);
    // Gives the latch back when the requester's request never reached its load.
    static void Cancel(const Engine::Object& requester);
    // Starts the asynchronous single-scene load; ignored, with a log line, while another load runs.
    static void Load(std::string_view sceneName);
    static void Load(int buildIndex);
    static bool Pending();
    // Forgets the request; for tests.
    static void Reset();
};
}  // namespace Korvath::UI
