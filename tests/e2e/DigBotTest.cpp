// A bot plays the dig through the real program, headless, with taps and drags it plans from the scene files
// as the game lays them out (templates and their overrides): where the rocks lie, where the hand holds them,
// where the HUD's buttons sit. A scripted run is on a fixed clock and a fixed random seed, so it repeats.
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

// A member of `object`; null when `object` is not an object or lacks it.
const Json& Get(const Json& object, const char* key) {
    static const Json none;
    if (!object.is_object()) return none;
    auto it = object.find(key);
    return it != object.end() ? *it : none;
}

// Lays the members of `patch` over `target` (a merge patch); anything but an object changes nothing.
void Lay(Json& target, const Json& patch) {
    if (!patch.is_object()) return;
    if (!target.is_object()) target = Json::object();
    target.merge_patch(patch);
}

Point Vec(const Json& value, Point fallback = {}) {
    return value.is_array() && value.size() >= 2 && value[0].is_number() && value[1].is_number()
               ? Point{value[0].get<float>(), value[1].get<float>()}
               : fallback;
}

// An object as a scene builds it: templates expanded, the overrides of every level that holds them laid
// over. Only what placing it needs is kept: its name, transform, components (by type) and children.
Json Resolve(const Json& object, const fs::path& data, const Json& overrides = Json::object()) {
    if (object.contains("template")) {
        Json laid = Json::object();
        Lay(laid, Get(object, "overrides"));
        Lay(laid, overrides);
        Json base = ReadJson(data / "resources" / (object["template"].get<std::string>() + ".json"));
        return base.is_object() ? Resolve(base, data, laid) : Json::object();
    }
    Json node = {{"name", overrides.value("name", object.value("name", std::string()))},
                 {"transform", Get(object, "transform")},
                 {"components", Json::object()},
                 {"children", Json::array()}};
    Lay(node["transform"], Get(overrides, "transform"));
    for (const Json& component : Get(object, "components"))
        if (component.is_object()) node["components"][component.value("type", std::string())] = component;
    Lay(node["components"], Get(overrides, "components"));
    Json children = Get(overrides, "children");
    for (const Json& child : Get(object, "children")) {
        Json plain = Resolve(child, data);
        std::string name = plain.value("name", std::string());
        node["children"].push_back(children.contains(name) ? Resolve(child, data, children[name]) : plain);
    }
    return node;
}

// A scene's objects, resolved, as the children of one root.
Json ResolveScene(const fs::path& data, const std::string& scene) {
    Json file = ReadJson(data / "scenes" / (scene + ".json"));
    Json root = {{"name", scene}, {"children", Json::array()}};
    if (file.is_object())
        for (const Json& object : Get(file, "objects")) root["children"].push_back(Resolve(object, data));
    return root;
}

// The first object of that name at or below `node`, with its position in the world (positions add up
// along the way; the dig's objects are neither turned nor scaled where the bot looks).
struct Found {
    const Json* object = nullptr;
    Point world;
};

Found Find(const Json& node, const std::string& name, Point origin = {}) {
    Point position = Vec(Get(Get(node, "transform"), "position"));
    Point world{origin.x + position.x, origin.y + position.y};
    if (node.value("name", std::string()) == name) return {&node, world};
    for (const Json& child : Get(node, "children"))
        if (Found found = Find(child, name, world); found.object != nullptr) return found;
    return {};
}

Json ComponentOf(const Json& node, const std::string& type) {
    auto components = node.find("components");
    if (components == node.end() || !components->contains(type)) return Json::object();
    return (*components)[type];
}

// The dig's camera as the scene sets it: orthographic, centred on its position.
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

DigView ReadView(const Json& scene) {
    DigView view;
    Found camera = Find(scene, "Main Camera");
    if (camera.object == nullptr) return view;
    view.camera = camera.world;
    view.size = ComponentOf(*camera.object, "Camera").value("_orthographicSize", 6.0f);
    if (Found hand = Find(scene, "HandPoint"); hand.object != nullptr) view.hand = hand.world;
    return view;
}

struct Rect {
    Point min, max;
    Point Centre() const { return {(min.x + max.x) / 2, (min.y + max.y) / 2}; }
};

// A rect in its parent's, from its anchors, pivot, offset and size (canvas units scaled from 1080x1920).
Rect Place(const Json& rect, const Rect& parent) {
    float scale = std::sqrt((WIDTH / 1080) * (HEIGHT / 1920));
    Point anchorMin = Vec(Get(rect, "anchorMin"), {0.5f, 0.5f});
    Point anchorMax = Vec(Get(rect, "anchorMax"), {0.5f, 0.5f});
    Point pivot = Vec(Get(rect, "pivot"), {0.5f, 0.5f});
    Point offset = Vec(Get(rect, "anchoredPosition"));
    Point delta = Vec(Get(rect, "sizeDelta"), {100, 100});
    auto along = [](float from, float to, float t) { return from + (to - from) * t; };
    Point low{along(parent.min.x, parent.max.x, anchorMin.x), along(parent.min.y, parent.max.y, anchorMin.y)};
    Point high{along(parent.min.x, parent.max.x, anchorMax.x),
               along(parent.min.y, parent.max.y, anchorMax.y)};
    Point size{high.x - low.x + delta.x * scale, high.y - low.y + delta.y * scale};
    Point at{along(low.x, high.x, pivot.x) + offset.x * scale,
             along(low.y, high.y, pivot.y) + offset.y * scale};
    Rect placed;
    placed.min = {at.x - size.x * pivot.x, at.y - size.y * pivot.y};
    placed.max = {placed.min.x + size.x, placed.min.y + size.y};
    return placed;
}

// The screen centre of the widget at `path` (each name somewhere below the one before) under `canvas`,
// a canvas that fills the screen; (-1, -1) when there is none.
Point Widget(const Json& canvas, const std::vector<std::string>& path,
             Rect parent = {{0, 0}, {WIDTH, HEIGHT}}) {
    for (const Json& child : Get(canvas, "children")) {
        Rect placed = Place(ComponentOf(child, "RectTransform"), parent);
        bool named = child.value("name", std::string()) == path.front();
        if (named && path.size() == 1) return placed.Centre();
        Point found =
            Widget(child, named ? std::vector<std::string>(path.begin() + 1, path.end()) : path, placed);
        if (found.x >= 0) return found;
    }
    return {-1, -1};
}

// The widget under the canvas object `canvas` of the scene.
Point Widget(const Json& scene, const std::string& canvas, const std::vector<std::string>& path) {
    Found root = Find(scene, canvas);
    return root.object != nullptr ? Widget(*root.object, path) : Point{-1, -1};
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
    for (const Json& entry : Get(save, "_values"))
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
    Json tutorial = ResolveScene(data, "TutorialDig");
    DigView view = ReadView(tutorial);
    Found rock = Find(tutorial, "TutorialRock");
    ASSERT_NE(rock.object, nullptr) << "TutorialDig has no TutorialRock";
    Point take = Widget(tutorial, "DigHud", {"TakeButton"}), camp = Widget(tutorial, "DigHud", {"ToCamp"});
    ASSERT_GE(take.x, 0) << "the HUD has no TakeButton";
    ASSERT_GE(camp.x, 0) << "the HUD has no ToCamp";

    // The loader opens the tutorial dig for a new game; the rock is picked once the cover has faded.
    Script script;
    script.Wait(2.5f);
    script.Tap(view.Screen(rock.world), 1.5f);
    script.Strike(view.Screen(view.hand), Strikes{});
    script.Wait(0.5f);
    script.Tap(take, 2.0f);
    script.Tap(camp, 2.0f);
    ASSERT_TRUE(Play(script, folder, "first"));
    std::string log = ReadText(folder / "vastrel.log");
    EXPECT_NE(log.find("Loading scene 'TutorialCamp'"), std::string::npos)
        << "\"To camp\" never took the bot to camp\n"
        << log;
    Json items = Get(Backpack(folder), "Items");
    ASSERT_EQ(items.size(), 1u) << Backpack(folder).dump();
    EXPECT_EQ(items[0]["FossilSave"].value("FossilStatsID", std::string()), "Ammonite");
    EXPECT_EQ(items[0]["StoneSave"].value("StoneStatsId", std::string()), "")
        << "the ammonite went to the backpack still in its rock: " << items[0].dump();
    std::cout << "bot: " << script.taps << " taps and " << Strikes{}.passes << " turns in " << script.Time()
              << " s of game time\n";

    // A second run starts from the save and keeps the find.
    fs::path second = folder / "second.txt";
    ASSERT_EQ(RunGame(folder, "--frames 120", second), 0) << ReadText(second);
    Json again = Get(Backpack(folder), "Items");
    ASSERT_EQ(again.size(), 1u) << Backpack(folder).dump();
    EXPECT_EQ(again[0]["FossilSave"].value("FossilStatsID", std::string()), "Ammonite");
}

// The ground of a dig as the bot searches it: the rock points on screen at the first view, and for
// points beyond it, the camera's pan limits and the screen heights to sweep along.
struct Ground {
    std::vector<Point> points;  // screen positions with the camera where it starts
    bool inView = true;         // every point is on screen at the first view
    float left = 8, right = 8;  // world units the camera pans each way
    std::vector<float> rows;    // screen heights to sweep along
    float viewWidth = 0;        // world units across the screen
};

Ground ReadGround(const Json& site, const DigView& view) {
    Ground ground;
    if (Found camera = Find(site, "Main Camera"); camera.object != nullptr) {
        Json movement = ComponentOf(*camera.object, "CameraMovement");
        ground.left = movement.value("maxLeftWidth", ground.left);
        ground.right = movement.value("maxRightWidth", ground.right);
    }
    ground.viewWidth = 2 * view.size * WIDTH / HEIGHT;
    Found points = Find(site, "RockPoints");
    if (points.object == nullptr) return ground;
    float low = HEIGHT, high = 0;
    for (const Json& point : Get(*points.object, "children")) {
        Point at = Vec(Get(Get(point, "transform"), "position"));
        Point screen = view.Screen({points.world.x + at.x, points.world.y + at.y});
        ground.points.push_back(screen);
        ground.inView = ground.inView && screen.x > 40 && screen.x < WIDTH - 40;
        low = std::min(low, screen.y);
        high = std::max(high, screen.y);
    }
    // A lying rock answers a tap within some 40 pixels (a far, small one) of its point; rows 50 pixels
    // apart miss none.
    for (float y = (low + high) / 2 - std::floor((high - low) / 100) * 50; y <= high + 1; y += 50)
        ground.rows.push_back(y);
    return ground;
}

// Runs the same visit twice at once, each from its own copy of the save; false (with the output) when
// either program fails.
::testing::AssertionResult PlayTwice(const Script& script, const fs::path& first, const fs::path& second) {
    std::string command;
    int frames = static_cast<int>(script.Time() / FRAME) + 1;
    for (const fs::path& into : {first, second}) {
        script.Write(into / "visit.json");
        command += std::string("( '") + VASTREL_EXE + "' --headless --data-dir '" + into.string() +
                   "' --frames " + std::to_string(frames) + " --script '" + (into / "visit.json").string() +
                   "' > '" + (into / "visit.txt").string() + "' 2>&1; echo $? > '" + (into / "rc").string() +
                   "' ) & ";
    }
    command += "wait";
    std::system(command.c_str());
    for (const fs::path& into : {first, second})
        if (ReadText(into / "rc") != "0\n")
            return ::testing::AssertionFailure()
                   << into << " exited with " << ReadText(into / "rc") << ReadText(into / "visit.txt");
    return ::testing::AssertionSuccess();
}

// The dig's course as the log tells it: the states entered and the location's payouts, in order.
std::vector<std::string> Course(const std::string& log) {
    std::vector<std::string> course;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);)
        if (line.find("State '") != std::string::npos ||
            line.find("The location pays") != std::string::npos ||
            line.find("Loading scene") != std::string::npos)
            course.push_back(line);
    return course;
}

int Count(const std::vector<std::string>& course, const std::string& what) {
    return static_cast<int>(std::count_if(course.begin(), course.end(), [&](const std::string& line) {
        return line.find(what) != std::string::npos;
    }));
}

// From the hub the bot enters the quarry and digs three rocks: it taps the rock points for a lying rock
// (sweeping the ground where points lie beyond the first view), strikes the rock in hand, takes the find
// (or throws a crushed one away) and searches again; then it leaves through "To camp". The
// visit's score, held in the location's purse while digging, moves to the soft currency, all of it and
// once. A scripted run repeats exactly, so two runs at once give the same dig to the coin.
TEST_F(DigBot, AQuarryVisitOfThreeRocksPaysItsScoreIntoTheSoftCurrency) {
    Json hub = ResolveScene(data, "Hub"), site = ResolveScene(data, "Quarry 1");
    DigView view = ReadView(site);
    Point quarry = Widget(hub, "SiteList", {"Quarry"}), take = Widget(site, "DigHud", {"TakeButton"}),
          thrown = Widget(site, "DigHud", {"ThrowButton"}), camp = Widget(site, "DigHud", {"ToCamp"}),
          brush = Widget(site, "DigHud", {"InstrumentToolbar", "Brush"}),
          pick = Widget(site, "DigHud", {"InstrumentToolbar", "Pick"});
    ASSERT_GE(quarry.x, 0) << "the hub's site list has no Quarry button";
    for (auto [at, name] : {std::pair{take, "TakeButton"},
                            {thrown, "ThrowButton"},
                            {camp, "ToCamp"},
                            {brush, "the toolbar's Brush"},
                            {pick, "the toolbar's Pick"}})
        ASSERT_GE(at.x, 0) << "the quarry's HUD has no " << name;
    Ground ground = ReadGround(site, view);
    ASSERT_FALSE(ground.points.empty()) << "the quarry has no RockPoints";

    Script script;
    script.Wait(2.5f);
    script.Tap(quarry, 2.5f);
    // Where the rocks can lie beyond the first view, the bot sweeps: a drag moves the camera against the
    // finger, a long one to the limit from anywhere, a short one by about half a view, so the views overlap.
    Point sky{WIDTH / 2, HEIGHT * 0.75f};
    int steps = static_cast<int>(std::ceil((ground.left + ground.right) / (ground.viewWidth / 2)));
    auto search = [&] {
        if (ground.inView) {
            for (Point at : ground.points) script.Tap(at, 0.3f);
            return;
        }
        script.Drag({40, sky.y}, {WIDTH - 40, sky.y}, 1.0f);
        for (int step = 0; step <= steps; ++step) {
            for (float y : ground.rows)
                for (float x = 30; x < WIDTH; x += 60) script.Tap({x, y}, 0.15f);
            if (step < steps) script.Drag({sky.x + 30, sky.y}, {sky.x - 30, sky.y}, 0.5f);
        }
    };
    // The brush, which never wears nor harms a find, clears the soft stone; the pick breaks what the brush
    // cannot (a nodule's flint).
    Strikes brushing, picking;
    for (Strikes* strikes : {&brushing, &picking}) {
        strikes->spacing = 36;
        strikes->acrossFromPass = 0;
        strikes->rimStep = strikes->findStep = 0.07f;
    }
    brushing.passes = 4;
    picking.passes = 2;
    constexpr int ROCKS = 3;
    for (int rock = 0; rock < ROCKS; ++rock) {
        // Once a rock is in hand, the rest of the search taps the ground below it (and a sweep's drags turn
        // it): nothing.
        search();
        script.Wait(1.0f);
        script.Tap(brush, 0.3f);
        script.Strike(view.Screen(view.hand), brushing);
        script.Tap(pick, 0.3f);
        script.Strike(view.Screen(view.hand), picking);
        script.Wait(0.5f);
        script.Tap(take, 2.0f);
        if (std::hypot(thrown.x - take.x, thrown.y - take.y) > 1) script.Tap(thrown, 2.0f);
    }
    script.Tap(camp, 3.0f);

    constexpr float START = 100;
    fs::path runs[] = {folder / "a", folder / "b"};
    for (const fs::path& run : runs) {
        fs::create_directory(run);
        WriteHubSave(run, START);
    }
    ASSERT_TRUE(PlayTwice(script, runs[0], runs[1]));

    std::string log = ReadText(runs[0] / "vastrel.log");
    std::vector<std::string> course = Course(log);
    auto entered = std::find_if(course.begin(), course.end(), [](const std::string& line) {
        return line.find("Loading scene 'Quarry 1'") != std::string::npos;
    });
    ASSERT_NE(entered, course.end()) << "the site button did nothing\n" << log;
    auto left = std::find_if(entered, course.end(), [](const std::string& line) {
        return line.find("Loading scene 'Hub'") != std::string::npos;
    });
    ASSERT_NE(left, course.end()) << "\"To camp\" did not leave\n" << log;
    std::vector<std::string> dig(entered, left), after(left, course.end());
    // Each rock is a stretch from a pick to the empty hand; the state before the hand empties tells how its
    // find came out (a crushed find restored and dug on counts by its end).
    int picked = 0, freed = 0, crushed = 0;
    std::string last;
    for (const std::string& line : dig) {
        if (line.find("State '") == std::string::npos) continue;
        if (line.find("'SearchItem'") != std::string::npos && !last.empty()) {
            ++picked;
            freed += last.find("'ItemSelected'") != std::string::npos;
            crushed += last.find("'FossilCrushed'") != std::string::npos;
        }
        last = line.find("'SearchItem'") != std::string::npos ? std::string() : line;
    }
    EXPECT_EQ(picked, ROCKS) << "picked another number of rocks\n" << log;
    EXPECT_EQ(freed + crushed, ROCKS) << "not every rock was dug to its find\n" << log;
    EXPECT_NE(dig.back().find("State 'SearchItem'"), std::string::npos)
        << "the last find was still in hand when the bot left\n"
        << log;
    // Each freed find went to the backpack out of its rock; a crushed one was thrown away.
    Json items = Get(Backpack(runs[0]), "Items");
    EXPECT_EQ(static_cast<int>(items.size()), freed) << items.dump();
    for (const Json& item : items)
        EXPECT_EQ(Get(Get(item, "StoneSave"), "StoneStatsId"), Json("")) << item.dump();

    // The purse pays once, on leaving, and the soft currency holds the start and that payout exactly.
    ASSERT_EQ(Count(dig, "The location pays"), 0) << log;
    ASSERT_EQ(Count(after, "The location pays"), 1) << log;
    const std::string& payout = *std::find_if(after.begin(), after.end(), [](const std::string& line) {
        return line.find("The location pays") != std::string::npos;
    });
    EXPECT_NE(payout.find("into SOFT_CURRENCY"), std::string::npos) << payout;
    float paid = std::stof(payout.substr(payout.find("pays") + 5));
    EXPECT_GT(paid, 0) << log;
    EXPECT_EQ(Coins(runs[0], "SOFT_CURRENCY"), START + paid)
        << "the soft currency is not the start and the payout";
    EXPECT_EQ(Coins(runs[0], "LOCATION_CURRENCY"), 0) << "the location's purse kept some of its score";

    // The second run, played at the same time from the same save, dug the same rocks to the same score.
    EXPECT_EQ(Course(ReadText(runs[1] / "vastrel.log")), course);
    EXPECT_EQ(Coins(runs[1], "SOFT_CURRENCY"), Coins(runs[0], "SOFT_CURRENCY"));
    EXPECT_EQ(Backpack(runs[1]), Backpack(runs[0]));
    std::cout << "quarry bot: " << script.taps << " strikes, " << freed << " finds taken, " << crushed
              << " crushed, score " << paid << ", in " << script.Time() << " s of game time\n";
}
}  // namespace
