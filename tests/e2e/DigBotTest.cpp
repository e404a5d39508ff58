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

Json Backpack(const fs::path& folder) {
    Json save = ReadJson(folder / "save.json");
    for (const Json& entry : save.value("_values", Json::array()))
        if (entry.value("Key", std::string()) == "COLLECTED_ITEMS_BACKPACK")
            return Json::parse(entry.value("Value", std::string("{}")), nullptr, false);
    return Json();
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
    script.Write(folder / "bot.json");
    int frames = static_cast<int>(script.Time() / FRAME) + 1;
    fs::path first = folder / "first.txt";
    ASSERT_EQ(
        RunGame(folder,
                "--frames " + std::to_string(frames) + " --script '" + (folder / "bot.json").string() + "'",
                first),
        0)
        << ReadText(first);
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
}  // namespace
