/*
 * Plays rocks of a site with a simple bot and collects how many taps they took, what they scored
 * and how they ended. PlaySite seeds the random state, loads and sets up the assets, then digs
 * rock after rock: OuterPiece picks the target, ToolFor the instrument, and the instrument box
 * strikes. Damage reaches the score through health events that feed the calculator, which was
 * given a local Tally. Table turns the collected results into text.
 */
#include "tools/Playtest/Playtest.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <numeric>

#include "engine/Core/GameObject.h"
#include "engine/Core/PlayerLoop.h"
#include "engine/Core/Random.h"
#include "engine/Core/Transform.h"
#include "engine/Data/Resources.h"
#include "game/Core/Economics/IScore.h"
#include "game/Core/Fossil/FossilCore.h"
#include "game/Core/FossilAndStone/IPiece.h"
#include "game/Core/FossilInstruments/FossilInstrumentBox.h"
#include "game/Core/FossilInstruments/FossilInstrumentsInit.h"
#include "game/Core/ScoreCalculator/StoneScoreCalculator.h"
#include "game/Core/Stone/StonePiecesCompound.h"
#include "game/Core/StoneGeneration/RandomRockData.h"
#include "game/Core/StoneGeneration/RockItems.h"

namespace Playtest {
namespace {
using Core::FossilInstruments::FossilInstrument;
using Core::FossilInstruments::FossilInstrumentBox;

// A score that only counts.
class Tally final : public Core::Economics::IScore {
public:
    float Value() const override { return _value; }
    // Stores the value without raising the three events, so subscribers to them hear nothing from
    // this class. PlaySite reads Value directly instead.
    void SetValue(float value) override { _value = value; }
    Engine::Event<float>& OnScoreIncrease() override { return _increase; }
    Engine::Event<float>& OnScoreDecrease() override { return _decrease; }
    Engine::Event<>& OnScoreChanged() override { return _changed; }

private:
    float _value = 0;
    Engine::Event<float> _increase, _decrease;
    Engine::Event<> _changed;
};

FossilInstrument* Instrument(const std::string& id) {
    // Callers have to allow for a null result. ToolFor loads the hammer and pick again by id, so
    // the levels set in PlaySite count there only if the same object comes back.
    return Engine::Resources::Load<FossilInstrument>("Instruments/" + id);
}

// The instrument the bot takes for a piece: the chisel while it is strong enough, else the first of the
// hammer and the pick that is, else the chisel anyway.
FossilInstrument* ToolFor(const Core::FossilAndStone::IPiece& piece, FossilInstrument* chisel) {
    // The comparison is strict: a strength equal to the fragility is not enough, and the search
    // moves on to the hammer and then the pick.
    if (chisel->Strength() > piece.Fragility()) return chisel;
    for (const char* id : {"Hammer", "Pick"})
        if (FossilInstrument* other = Instrument(id);
            other != nullptr && other->Strength() > piece.Fragility())
            return other;
    return chisel;
}

// The live stone piece farthest from the rock's centre: the bot clears from the outside in.
Core::Stone::StoneHealthPiece* OuterPiece(Core::CompleteRock::SedimentaryRock& rock) {
    glm::vec3 centre = rock.GetTransform().GetPosition();
    Core::Stone::StoneHealthPiece* best = nullptr;
    // Starting below 0 lets a piece exactly at the centre, at distance 0, still be chosen. On a
    // tie the earlier piece stays.
    float bestDistance = -1;
    for (const auto& piece : rock.Stone().Compound()->StonePieces()) {
        Core::Stone::StoneHealthPiece* core = piece.Core();
        // Broken pieces can still be in the list, so they are skipped by health. When none is left
        // the result is null, which PlaySite takes as a cleaned rock.
        if (core == nullptr || core->Health().Value() <= 0) continue;
        float distance = glm::length(core->GetTransform().GetPosition() - centre);
        if (distance > bestDistance) {
            bestDistance = distance;
            best = core;
        }
    }
    return best;
}
}  // namespace

float SiteResult::MedianTaps() const {
    if (taps.empty()) return 0;
    // Sorts a copy, so taps keeps its order and still pairs up with scores. For 3, 5, 8, 9 the
    // median is (5 + 8) / 2 = 6.5.
    std::vector<int> sorted = taps;
    std::sort(sorted.begin(), sorted.end());
    size_t n = sorted.size();
    return n % 2 == 1 ? static_cast<float>(sorted[n / 2]) : (sorted[n / 2 - 1] + sorted[n / 2]) / 2.0f;
}

float SiteResult::MeanScore() const {
    // Avoids dividing by zero for a site where no rock was played.
    if (scores.empty()) return 0;
    return std::accumulate(scores.begin(), scores.end(), 0.0f) / static_cast<float>(scores.size());
}

// Built on the first call and kept for the rest of the run, so the reference stays valid.
// Iteration goes by site name, from Cliffs to Volcano, not in the order written here.
const std::map<std::string, Levels>& SiteLevels() {
    // Siderite (the Cliffs) wants a level 2 hammer, basalt (the Volcano) a level 2 pick.
    static const std::map<std::string, Levels> levels{
        {"Quarry", {1, 1}}, {"Desert", {3, 1}}, {"Cliffs", {5, 2}}, {"Tundra", {6, 2}}, {"Volcano", {7, 2}}};
    return levels;
}

SiteResult PlaySite(const std::string& site, int rocks, Levels levels, unsigned seed) {
    SiteResult result;
    result.site = site;
    result.levels = levels;
    // Has to come before any rock is generated, so that the random draws start from the given
    // seed.
    Engine::Random::InitState(seed);
    Core::FossilInstruments::FossilInstrumentsInit::Init();
    auto* box = Engine::Resources::Load<FossilInstrumentBox>("Instruments/Box");
    auto* data = Engine::Resources::Load<Core::CompleteRock::RandomRockData>("RockData/" + site);
    auto* calculator =
        Engine::Resources::Load<Core::ScoreCalculator::StoneScoreCalculator>("Economics/StoneScore");
    FossilInstrument* chisel = Instrument("Chisel");
    // A missing required asset ends the site early with 0 rocks, and its row shows zeros. A
    // missing hammer or pick is tolerated, and ToolFor passes over it.
    if (box == nullptr || data == nullptr || calculator == nullptr || chisel == nullptr) return result;
    chisel->Init(levels.chisel, -1);
    for (const char* id : {"Hammer", "Pick"})
        if (FossilInstrument* other = Instrument(id)) other->Init(levels.heavy, -1);
    // Runs before MinLevel and MaxLevel are read below.
    data->Init();
    Tally score;
    calculator->Init(score);
    // shatter receives the addresses of tool and stoneLevels, so both are declared before it and
    // outlive it.
    Core::FossilAndStone::NullPieceInteract tool;
    Korvath::Vastrel::Stones::Generation::RangeCalculateStoneLevel stoneLevels(data->MinLevel(),
                                                                               data->MaxLevel());
    Core::CompleteRock::RandomRocksShatter shatter(&tool, &stoneLevels);

    while (result.rocks < rocks) {
        auto* rock = dynamic_cast<Core::CompleteRock::SedimentaryRock*>(
            shatter.Create(Core::CompleteRock::RandomRockDataCreator::CreateRockData(*data)));
        if (rock == nullptr) continue;  // an empty rock has no find to free: the bot throws it away
        ++result.rocks;
        Engine::ConnectionList paid;
        // Subscribes to each piece that has a core before the first tap, so no damage goes unpaid.
        // The handlers belong to paid, which lasts for this one rock.
        for (const auto& piece : rock->Stone().Compound()->StonePieces())
            if (piece.Core() != nullptr)
                paid += piece.Core()->Health().HealthChanged().Add(
                    [calculator](Core::Health::IHP* hp, const Core::Health::HealthData& d) {
                        calculator->CalculateScore(hp, d);
                    });
        // The tally runs on across rocks, so a rock's score is a difference: 120 before and 175
        // after gives 55.
        float before = score.Value();
        int taps = 0;
        Core::Fossil::FossilCore* fossil = rock->Fossil().Core();
        // The cap stops a rock the bot cannot clear. Such a rock is recorded with 1000 taps and
        // counts as neither crushed nor cleaned.
        while (taps < 1000) {
            // Checked before the search for a target, so a tap that breaks both the last stone and
            // the fossil counts as crushed. A rock without a fossil core skips this check.
            if (fossil != nullptr && fossil->Health().Value() <= 0) {
                ++result.crushed;
                break;
            }
            Core::Stone::StoneHealthPiece* target = OuterPiece(*rock);
            if (target == nullptr) {
                ++result.cleaned;
                break;
            }
            // The tool is chosen anew for each tap, because the next target may be harder. The
            // change comes first so that RestoreHealth acts on the tool about to strike, and wear
            // from earlier taps does not build up.
            box->ChangeInstrument(ToolFor(*target, chisel));
            box->CurrentInstrument()->RestoreHealth();
            box->Interact(*target, target->GetTransform().GetPosition());
            rock->Stone().PiecesWatcher().NeedRecalculate();
            ++taps;
        }
        // taps and scores get one entry per counted rock, so both stay as long as result.rocks.
        result.taps.push_back(taps);
        result.scores.push_back(score.Value() - before);
        // The handlers are dropped before the rock they listen to is destroyed, so its teardown
        // cannot pay into the score.
        paid.Clear();
        Engine::Destroy(rock->GetGameObject());
        // One frame runs per rock, after Destroy; the taps themselves follow one another with no
        // frame in between.
        Engine::PlayerLoop::RunFrame();
    }
    return result;
}

std::string Table(const std::vector<SiteResult>& results) {
    // The header widths have to match the row format below. The crushed column is 9 wide here and
    // 8 plus the percent sign there, so a share of 0.25 prints as 25% in line with its title.
    std::string out = fmt::format("{:<8} {:>6} {:>6} {:>6} {:>11} {:>11} {:>9} {:>11}\n", "site", "chisel",
                                  "heavy", "rocks", "taps/rock", "s/rock @4", "crushed", "score/rock");
    for (const SiteResult& r : results)
        out += fmt::format("{:<8} {:>6} {:>6} {:>6} {:>11.1f} {:>11.1f} {:>8.0f}% {:>11.0f}\n", r.site,
                           r.levels.chisel, r.levels.heavy, r.rocks, r.MedianTaps(), r.SecondsPerRock(),
                           r.CrushedShare() * 100, r.MeanScore());
    return out;
}
}  // namespace Playtest
