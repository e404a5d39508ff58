#pragma once

#include <map>
#include <string>
#include <vector>

namespace Playtest {

// How one site plays for a bot that strikes the outermost stone piece with the chisel (the hammer or the
// pick where the chisel cannot break the piece), with its instruments repaired before every rock.
struct SiteResult {
    std::string site;
    int chiselLevel = 1;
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

// The sites and the chisel level a player has there by the time it keeps pace.
const std::map<std::string, int>& ChiselLevels();

// Plays rocks of a site's recipe from data/ (the content folder must be set and every type registered).
SiteResult PlaySite(const std::string& site, int rocks, int chiselLevel, unsigned seed = 7);

// The table printed by the playtest program.
std::string Table(const std::vector<SiteResult>& results);
}  // namespace Playtest
