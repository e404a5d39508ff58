#pragma once

#include <map>
#include <string>
#include <vector>

namespace Playtest {

// How one site plays for a bot that strikes the outermost stone piece with the chisel (the hammer or the
// pick where the chisel cannot break the piece), with its instruments repaired before every rock.
// The instrument levels a player has at a site by the time the chisel keeps pace there; the hammer and the
// pick are at the level that breaks the site's hard pieces.
struct Levels {
    int chisel = 1;
    int heavy = 1;  // the hammer and the pick
};

struct SiteResult {
    std::string site;
    Levels levels;
    int rocks = 0;
    std::vector<int> taps;      // per rock
    std::vector<float> scores;  // per rock, as the stone score pays it
    int crushed = 0;
    int cleaned = 0;

    float MedianTaps() const;
    float SecondsPerRock(float tapsPerSecond = 4) const { return MedianTaps() / tapsPerSecond; }
    float CrushedShare() const { return rocks > 0 ? static_cast<float>(crushed) / rocks : 0; }
    float MeanScore() const;
};

// The sites and their instrument levels.
const std::map<std::string, Levels>& SiteLevels();

// Plays rocks of a site's recipe from data/ (the content folder must be set and every type registered).
SiteResult PlaySite(const std::string& site, int rocks, Levels levels, unsigned seed = 7);

// The table printed by the playtest program.
std::string Table(const std::vector<SiteResult>& results);
}  // namespace Playtest
