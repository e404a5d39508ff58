#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Core/Log.h"
#include "engine/Core/Paths.h"
#include "engine/Core/PlayerLoop.h"

namespace {
struct Options {
    std::optional<std::string> dataDir;
    bool headless = false;
    int frames = -1;
};

std::optional<Options> Parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= argc) return std::nullopt;
            return std::string(argv[++i]);
        };
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--data-dir") {
            options.dataDir = value();
            if (!options.dataDir) return std::nullopt;
        } else if (arg == "--frames") {
            auto v = value();
            if (!v) return std::nullopt;
            char* end = nullptr;
            long frames = std::strtol(v->c_str(), &end, 10);
            if (*end != '\0' || frames < 0) return std::nullopt;
            options.frames = static_cast<int>(frames);
        } else {
            std::fprintf(stderr, "Unknown option %s\n", argv[i]);
            return std::nullopt;
        }
    }
    return options;
}
}  // namespace

int main(int argc, char** argv) {
    auto options = Parse(argc, argv);
    if (!options) {
        std::fprintf(stderr, "usage: vastrel [--data-dir DIR] [--headless] [--frames N]\n");
        return 2;
    }
    using namespace Engine;
    if (!Paths::SetDataFolder(options->dataDir ? std::filesystem::path(*options->dataDir) : Paths::DefaultDataFolder())) return 1;
    Log::OpenFile(Paths::DataFolder() / "vastrel.log");
    Log::Info("Vastrel starts; data folder " + Paths::DataFolder().string());

    int frames = options->frames >= 0 ? options->frames : 600;
    PlayerLoop::RunFrames(frames);
    PlayerLoop::Quit();
    Log::Info("Vastrel stops");
    Log::OpenFile({});
    return 0;
}
