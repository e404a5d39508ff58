// A bot plays the first dig through the real program, headless, with taps and drags it plans from the scene
// files: where the tutorial rock lies, where the hand holds it, where the take and "To camp" buttons sit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace {
namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

constexpr float WIDTH = 540, HEIGHT = 960;
constexpr float FRAME = 1.0f / 60;

struct Point {
    float x = 0, y = 0;
};

Json ReadJson(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Json::parse(in, nullptr, false);
}

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The object of that name among `objects` or their children, templates' overrides included.
const Json* Named(const Json& objects, const std::string& name) {
    for (const Json& object : objects) {
        const Json& own = object.contains("overrides") ? object["overrides"] : object;
        if (own.value("name", std::string()) == name) return &object;
        if (object.contains("children"))
            if (const Json* found = Named(object["children"], name)) return found;
    }
    return nullptr;
}

const Json* Component(const Json& object, const std::string& type) {
    if (object.contains("overrides"))
        return object["overrides"].contains("components") && object["overrides"]["components"].contains(type)
                   ? &object["overrides"]["components"][type]
                   : nullptr;
    if (!object.contains("components") || !object["components"].is_array()) return nullptr;
    for (const Json& component : object["components"])
        if (component.value("type", std::string()) == type) return &component;
    return nullptr;
}

Point Vec(const Json& value, Point fallback = {}) {
    return value.is_array() && value.size() >= 2 ? Point{value[0].get<float>(), value[1].get<float>()}
                                                 : fallback;
}

Point Position(const Json& object) {
    return Vec(object.value("transform", Json::object()).value("position", Json()));
}

// The dig's camera as the rig template sets it: orthographic, centred on its position.
struct DigView {
    Point camera;
    float size = 6;
    Point hand;  // the hand point in the world

    Point Screen(Point world) const {
        float pixelsPerUnit = HEIGHT / 2 / size;
        return {WIDTH / 2 + (world.x - camera.x) * pixelsPerUnit,
                HEIGHT / 2 + (world.y - camera.y) * pixelsPerUnit};
    }
};

DigView ReadView(const Json& rig) {
    DigView view;
    const Json* camera = Named(rig["children"], "Main Camera");
    const Json* hand = camera != nullptr ? Named((*camera)["children"], "HandPoint") : nullptr;
    if (camera == nullptr || hand == nullptr) return view;
    view.camera = Position(*camera);
    if (const Json* settings = Component(*camera, "Camera"))
        view.size = settings->value("_orthographicSize", 6.0f);
    Point local = Position(*hand);
    view.hand = {view.camera.x + local.x, view.camera.y + local.y};
    return view;
}

// The centre of a widget of the HUD canvas (scaled from 1080x1920), from its anchor, pivot and offset.
Point WidgetCentre(const Json& rect) {
    float scale = std::sqrt((WIDTH / 1080) * (HEIGHT / 1920));
    Point anchor = Vec(rect.value("anchorMin", Json()), {0.5f, 0.5f});
    Point pivot = Vec(rect.value("pivot", Json()), {0.5f, 0.5f});
    Point offset = Vec(rect.value("anchoredPosition", Json()));
    Point size = Vec(rect.value("sizeDelta", Json()), {100, 100});
    return {anchor.x * WIDTH + (offset.x + (0.5f - pivot.x) * size.x) * scale,
            anchor.y * HEIGHT + (offset.y + (0.5f - pivot.y) * size.y) * scale};
}

Point HudButton(const Json& hud, const std::string& name) {
    const Json* button = Named(hud["children"], name);
    const Json* rect = button != nullptr ? Component(*button, "RectTransform") : nullptr;
    return rect != nullptr ? WidgetCentre(*rect) : Point{-1, -1};
}

// The strikes: a grid over the held rock, struck from the rim inwards, the rock turned between passes
// (alternately about the vertical and the horizontal axis). The early passes keep off the find's outline;
// the late ones cross it quickly, so the find's half-second guard after a hit takes most of the stray taps.
struct Strikes {
    float rockRadius = 140;  // pixels
    float findRadius = 80;
    float spacing = 24;
    int passes = 8;
    int acrossFromPass = 4;
    float rimStep = 0.12f, findStep = 0.08f;
};

class Script {
public:
    // A tap now, then `gap` seconds before the next step.
    void Tap(Point p, float gap) {
        _events.push_back({{"time", Round(_time)}, {"type", "tap"}, {"position", {Round(p.x), Round(p.y)}}});
        _time += gap;
    }
    void Drag(Point from, Point to, float duration) {
        _events.push_back({{"time", Round(_time)},
                           {"type", "drag"},
                           {"from", {from.x, from.y}},
                           {"to", {to.x, to.y}},
                           {"duration", duration}});
        _time += duration + 0.4f;
    }
    void Wait(float seconds) { _time += seconds; }
    void Strike(Point centre, const Strikes& how) {
        int n = static_cast<int>(how.rockRadius / how.spacing) + 1;
        for (int pass = 0; pass < how.passes; ++pass) {
            std::vector<Point> grid;
            for (int i = -n; i <= n; ++i)
                for (int j = -n; j <= n; ++j) {
                    Point offset{i * how.spacing, j * how.spacing};
                    float r = std::hypot(offset.x, offset.y);
                    if (r <= how.rockRadius && (r >= how.findRadius || pass >= how.acrossFromPass))
                        grid.push_back(offset);
                }
            auto outside = [&](Point p) { return std::hypot(p.x, p.y) >= how.findRadius; };
            std::stable_sort(grid.begin(), grid.end(), [&](Point a, Point b) {
                if (outside(a) != outside(b)) return outside(a);
                return std::hypot(a.x, a.y) > std::hypot(b.x, b.y);
            });
            for (Point p : grid)
                Tap({centre.x + p.x, centre.y + p.y}, outside(p) ? how.rimStep : how.findStep);
            taps += static_cast<int>(grid.size());
            if (pass % 2 == 0)
                Drag({centre.x - 225, centre.y + 250}, {centre.x + 225, centre.y + 250}, 0.6f);
            else
                Drag({centre.x + 200, centre.y - 225}, {centre.x + 200, centre.y + 225}, 0.6f);
        }
    }
    float Time() const { return _time; }
    void Write(const fs::path& path) const { std::ofstream(path) << Json{{"events", _events}}.dump(1); }
    int taps = 0;

private:
    static float Round(float v) { return std::round(v * 100) / 100; }
    float _time = 0;
    Json _events = Json::array();
};

int RunGame(const fs::path& folder, const std::string& args, const fs::path& output) {
    std::string command = std::string("'") + VASTREL_EXE + "' --headless --data-dir '" + folder.string() +
                          "' " + args + " > '" + output.string() + "' 2>&1";
    return std::system(command.c_str());
}

// One entry of the written save, parsed; null when the save lacks it.
Json SaveEntry(const fs::path& folder, const std::string& key) {
    Json save = ReadJson(folder / "save.json");
    for (const Json& entry : save.value("_values", Json::array()))
        if (entry.value("Key", std::string()) == key)
            return Json::parse(entry.value("Value", std::string("{}")), nullptr, false);
    return Json();
}

Json Backpack(const fs::path& folder) {
    return SaveEntry(folder, "COLLECTED_ITEMS_BACKPACK");
}

float Coins(const fs::path& folder, const std::string& key) {
    Json entry = SaveEntry(folder, key);
    return entry.is_object() ? entry.value("Score", 0.0f) : 0.0f;
}

// The save of a player past the tutorial, standing at the hub with `coins`, written as the game writes it.
void WriteHubSave(const fs::path& folder, float coins) {
    Json values = Json::array();
    values.push_back({{"Key", "TUTURIAL_PROGRESS"}, {"Value", Json{{"Step", 2}}.dump()}});
    values.push_back({{"Key", "SOFT_CURRENCY"}, {"Value", Json{{"Score", coins}}.dump()}});
    std::ofstream(folder / "save.json") << Json{{"_values", values}}.dump(4);
}

class DigBot : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "vastrel-bot-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        data = VASTREL_SOURCE_DATA;
    }
    void TearDown() override {
        std::error_code ec;
        if (!HasFailure()) fs::remove_all(folder, ec);
    }
    // Plays `script` from the save in `into`; false (with the output) when the program fails.
    ::testing::AssertionResult Play(const Script& script, const fs::path& into, const std::string& name) {
        script.Write(into / (name + ".json"));
        int frames = static_cast<int>(script.Time() / FRAME) + 1;
        fs::path output = into / (name + ".txt");
        if (RunGame(into,
                    "--frames " + std::to_string(frames) + " --script '" +
                        (into / (name + ".json")).string() + "'",
                    output) != 0)
            return ::testing::AssertionFailure() << ReadText(output);
        return ::testing::AssertionSuccess();
    }
    fs::path folder, data;
};

TEST_F(DigBot, ANewGameFreesTheAmmoniteTakesItToTheBackpackAndGoesToCamp) {
    Json rig = ReadJson(data / "resources/Prefabs/Dig/DigRig.json");
    Json hud = ReadJson(data / "resources/Prefabs/Dig/DigHud.json");
    Json tutorial = ReadJson(data / "scenes/TutorialDig.json");
    ASSERT_FALSE(rig.is_discarded() || hud.is_discarded() || tutorial.is_discarded());
    DigView view = ReadView(rig);
    const Json* rock = Named(tutorial["objects"], "TutorialRock");
    ASSERT_NE(rock, nullptr) << "TutorialDig has no TutorialRock";
    Point take = HudButton(hud, "TakeButton"), camp = HudButton(hud, "ToCamp");
    ASSERT_GE(take.x, 0) << "the HUD has no TakeButton";
    ASSERT_GE(camp.x, 0) << "the HUD has no ToCamp";

    // The loader opens the tutorial dig for a new game; the rock is picked once the cover has faded.
    Script script;
    script.Wait(2.5f);
    script.Tap(view.Screen(Position(*rock)), 1.5f);
    script.Strike(view.Screen(view.hand), Strikes{});
    script.Wait(0.5f);
    script.Tap(take, 2.0f);
    script.Tap(camp, 2.0f);
    ASSERT_TRUE(Play(script, folder, "first"));
    std::string log = ReadText(folder / "vastrel.log");
    EXPECT_NE(log.find("Loading scene 'TutorialCamp'"), std::string::npos)
        << "\"To camp\" never took the bot to camp\n"
        << log;
    Json items = Backpack(folder).value("Items", Json::array());
    ASSERT_EQ(items.size(), 1u) << Backpack(folder).dump();
    EXPECT_EQ(items[0]["FossilSave"].value("FossilStatsID", std::string()), "Ammonite");
    EXPECT_EQ(items[0]["StoneSave"].value("StoneStatsId", std::string()), "")
        << "the ammonite went to the backpack still in its rock: " << items[0].dump();
    std::cout << "bot: " << script.taps << " taps and " << Strikes{}.passes << " turns in " << script.Time()
              << " s of game time\n";

    // A second run starts from the save and keeps the find.
    fs::path second = folder / "second.txt";
    ASSERT_EQ(RunGame(folder, "--frames 120", second), 0) << ReadText(second);
    Json again = Backpack(folder).value("Items", Json::array());
    ASSERT_EQ(again.size(), 1u) << Backpack(folder).dump();
    EXPECT_EQ(again[0]["FossilSave"].value("FossilStatsID", std::string()), "Ammonite");
}

// From the hub the bot enters the quarry, picks a lying rock, strikes it, takes it and leaves through
// "To camp": the visit's score, held in the location's purse while digging, moves to the soft currency.
TEST_F(DigBot, AQuarryVisitFromTheHubAddsItsScoreToTheSoftCurrency) {
    Json rig = ReadJson(data / "resources/Prefabs/Dig/DigRig.json");
    Json hud = ReadJson(data / "resources/Prefabs/Dig/DigHud.json");
    Json sites = ReadJson(data / "resources/Prefabs/UI/SiteList.json");
    Json spawns = ReadJson(data / "resources/Prefabs/Dig/Spawns/Quarry.json");
    ASSERT_FALSE(rig.is_discarded() || hud.is_discarded() || sites.is_discarded() || spawns.is_discarded());
    DigView view = ReadView(rig);
    Point quarry = HudButton(sites, "Quarry"), take = HudButton(hud, "TakeButton"),
          camp = HudButton(hud, "ToCamp");
    ASSERT_GE(quarry.x, 0) << "the hub's site list has no Quarry button";
    const Json* points = Named(spawns["children"], "RockPoints");
    ASSERT_NE(points, nullptr) << "the quarry has no RockPoints";
    // The rocks lie on random points; the bot tries every point on screen. Once a rock is in hand the
    // search is off, so the later taps find nothing.
    std::vector<Point> lying;
    for (const Json& point : (*points)["children"]) {
        Point at = view.Screen(Position(point));
        if (at.x > 40 && at.x < WIDTH - 40) lying.push_back(at);
    }
    ASSERT_FALSE(lying.empty()) << "no rock point of the quarry is on screen";

    // The quarry's rocks are harder than the tutorial's; the bot strikes as long and takes what it has.
    Strikes strikes;
    Script script;
    script.Wait(2.5f);
    // The site loads while frames run, slower on a busy machine: the bot keeps trying for a few seconds.
    script.Tap(quarry, 3.0f);
    for (int round = 0; round < 6; ++round)
        for (Point at : lying) script.Tap(at, 0.5f);
    script.Wait(1.2f);
    script.Strike(view.Screen(view.hand), strikes);
    script.Wait(0.5f);
    script.Tap(take, 2.0f);
    script.Tap(camp, 2.0f);

    constexpr float START = 100;
    WriteHubSave(folder, START);
    ASSERT_TRUE(Play(script, folder, "visit"));
    std::string log = ReadText(folder / "vastrel.log");
    EXPECT_NE(log.find("Loading scene 'Quarry 1'"), std::string::npos) << "the site button did nothing\n"
                                                                       << log;
    EXPECT_NE(log.find("Loading scene 'Hub'"), std::string::npos) << "\"To camp\" did not leave\n" << log;
    // What the strikes leave of the find depends on how the pieces fall, which varies on a busy machine;
    // the score the strikes earned reaches the coins either way.
    size_t taken = Backpack(folder).value("Items", Json::array()).size();
    float coins = Coins(folder, "SOFT_CURRENCY");
    EXPECT_GT(coins, START) << "the visit's score never reached the soft currency";
    EXPECT_FLOAT_EQ(Coins(folder, "LOCATION_CURRENCY"), 0) << "the location's purse kept its score";
    std::cout << "quarry bot: " << script.taps << " taps, " << taken << " find taken, score " << coins - START
              << ", in " << script.Time() << " s of game time\n";
}
}  // namespace
