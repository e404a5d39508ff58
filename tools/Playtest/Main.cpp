#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/Core/Log.h"
#include "engine/Core/Paths.h"
#include "engine/Core/PlayerLoop.h"
#include "engine/Data/Resources.h"
#include "game/Setup/GameSetup.h"
#include "tools/Playtest/Playtest.h"

// vastrel_playtest [ROCKS_PER_SITE]: digs rocks of every site headless and prints how they play.
int main(int argc, char** argv) {
    int rocks = argc > 1 ? std::atoi(argv[1]) : 20;
    if (rocks <= 0) {
        std::fprintf(stderr, "usage: vastrel_playtest [ROCKS_PER_SITE]\n");
        return 2;
    }
    Engine::LogCapture quiet;
    Engine::PlayerLoop::UseManualClock();
    Game::RegisterAllTypes();
    std::vector<Playtest::SiteResult> results;
    for (const auto& [site, level] : Playtest::SiteLevels())
        results.push_back(Playtest::PlaySite(site, rocks, level));
    std::fputs(Playtest::Table(results).c_str(), stdout);
    // Assets go before the save store they registered with.
    Engine::PlayerLoop::Reset();
    Engine::Resources::UnloadAll();
    return 0;
}
