// A script played into the real program, in a window and headless: a tap on an interface button completes
// its click on the script's own clock, and the script's screenshot is written where frames are drawn and
// skipped, with the script going on, where they are not.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "tests/engine/Render/VirtualDisplay.h"

namespace {
namespace fs = std::filesystem;
using Json = nlohmann::json;

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

Json ReadJson(const fs::path& path) {
    return Json::parse(ReadText(path), nullptr, false);
}

// The camp's "Quarry" site button in a 540x960 screen (the list's canvas scales 1080x1920 by a half), from
// the button template's centre anchor and the list's offset for it.
struct Point {
    float x = 0, y = 0;
};
Point QuarryButton(const fs::path& data) {
    Json list = ReadJson(data / "resources/Prefabs/UI/SiteList.json");
    if (list.is_discarded()) return {-1, -1};
    for (const Json& site : list["children"][0]["children"])
        if (site["overrides"].value("name", "") == "Quarry") {
            const Json& offset = site["overrides"]["components"]["RectTransform"]["anchoredPosition"];
            return {270 + offset[0].get<float>() / 2, 480 + offset[1].get<float>() / 2};
        }
    return {-1, -1};
}

bool IsPng(const fs::path& path, int width, int height) {
    std::string bytes = ReadText(path);
    if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return false;
    auto word = [&](size_t at) {
        return (static_cast<unsigned char>(bytes[at]) << 24) |
               (static_cast<unsigned char>(bytes[at + 1]) << 16) |
               (static_cast<unsigned char>(bytes[at + 2]) << 8) | static_cast<unsigned char>(bytes[at + 3]);
    };
    return static_cast<int>(word(16)) == width && static_cast<int>(word(20)) == height;
}

class ScriptedRun : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "vastrel-script-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override {
        std::error_code ec;
        if (!HasFailure()) fs::remove_all(folder, ec);
    }
    fs::path folder;
};

TEST_P(ScriptedRun, ATapOnASiteButtonLoadsItsSiteAndTheScreenshotIsTakenWhereFramesAreDrawn) {
    bool windowed = GetParam();
    fs::path source = VASTREL_SOURCE_DIR;
    std::string environment;
    if (windowed) {
        static EngineTest::VirtualDisplay display;
        if (!display.Ready()) GTEST_SKIP() << "no X display and no Xvfb";
        // The sanitizers' leak check at exit knows the system's X, GL and SDL leftovers; Mesa's driver stays
        // mapped to the end so that its blocks can be named.
        environment =
            "LD_PRELOAD=/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so "
            "ASAN_OPTIONS=\"$ASAN_OPTIONS:verify_asan_link_order=0\" "
            "LSAN_OPTIONS=\"$LSAN_OPTIONS:suppressions=" +
            (source / "tests/engine/Render/lsan-system.supp").string() + "\" ";
    }
    Point quarry = QuarryButton(source / "data");
    ASSERT_GE(quarry.x, 0) << "the camp's site list has no Quarry button";
    // The tap comes at 4 s of script time, 240 frames in; the run has 300, time for the leaving cover too.
    // The camp's frames take well under 1/60 s even here, so on the real clock the run would end first.
    fs::path shot = folder / "camp.png";
    Json script = {{"events",
                    {{{"time", 3.5}, {"type", "screenshot"}, {"file", shot.string()}},
                     {{"time", 4.0}, {"type", "tap"}, {"position", {quarry.x, quarry.y}}}}}};
    std::ofstream(folder / "script.json") << script.dump();
    fs::path output = folder / "output.txt";
    std::string command = environment + "'" + VASTREL_EXE + "' " + (windowed ? "" : "--headless ") +
                          "--scene TutorialCamp --frames 300 --data-dir '" + folder.string() +
                          "' --script '" + (folder / "script.json").string() + "' > '" + output.string() +
                          "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << ReadText(output);

    std::string log = ReadText(folder / "vastrel.log");
    EXPECT_NE(log.find("Loading scene 'Quarry 1'"), std::string::npos) << "the tap did not click Quarry\n"
                                                                       << log;
    if (windowed) {
        EXPECT_TRUE(IsPng(shot, 540, 960)) << log;
    } else {
        EXPECT_FALSE(fs::exists(shot));
        EXPECT_NE(log.find("screenshot " + shot.string() + " skipped"), std::string::npos) << log;
    }
}

INSTANTIATE_TEST_SUITE_P(WindowedAndHeadless, ScriptedRun, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Windowed" : "Headless"; });
}  // namespace
