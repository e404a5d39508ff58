#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Audio/AudioBackend.h"
#include "engine/Core/Log.h"
#include "engine/Core/Paths.h"
#include "engine/Core/PlayerLoop.h"
#include "engine/Core/Random.h"
#include "engine/Data/Resources.h"
#include "engine/Input/Input.h"
#include "engine/Input/InputScript.h"
#include "engine/Platform/AdNetwork.h"
#include "engine/Platform/AdPlaceholder.h"
#include "engine/Platform/Haptics.h"
#include "engine/Render/Gl/Window.h"
#include "engine/Render/Graphics.h"
#include "engine/Render/Screen.h"
#include "engine/Scenes/Startup.h"
#include "game/Setup/GameSetup.h"

namespace {
volatile std::sig_atomic_t stopSignal = 0;

extern "C" void RequestStop(int signal) {
    stopSignal = signal;
}

// A termination, an interrupt or a hang-up ends the run like a closed window: the loop stops, the game
// quits and saves. The handler only records the signal; a second one while quitting is the same request.
void StopOnSignals() {
    struct sigaction action {};
    action.sa_handler = RequestStop;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}

struct Options {
    std::optional<std::string> dataDir;
    bool headless = false;
    int frames = -1;
    int width = 540;
    int height = 960;
    std::optional<std::string> screenshot;
    std::optional<std::string> script;
    // A scene of the build list to start in instead of the first (galleries, checks).
    std::optional<std::string> scene;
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
        } else if (arg == "--size") {
            auto v = value();
            int w = 0, h = 0;
            char tail = 0;
            if (!v || std::sscanf(v->c_str(), "%dx%d%c", &w, &h, &tail) != 2 || w < 1 || h < 1 || w > 16384 ||
                h > 16384)
                return std::nullopt;
            options.width = w;
            options.height = h;
        } else if (arg == "--screenshot") {
            options.screenshot = value();
            if (!options.screenshot) return std::nullopt;
        } else if (arg == "--scene") {
            options.scene = value();
            if (!options.scene) return std::nullopt;
        } else if (arg == "--script") {
            options.script = value();
            if (!options.script) return std::nullopt;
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
        std::fprintf(
            stderr,
            "usage: vastrel [--data-dir DIR] [--headless] [--frames N] [--screenshot FILE] [--size WxH] "
            "[--script FILE] [--scene NAME]\n");
        return 2;
    }
    using namespace Engine;
    StopOnSignals();
    if (!Paths::SetDataFolder(options->dataDir ? std::filesystem::path(*options->dataDir)
                                               : Paths::DefaultDataFolder()))
        return 1;
    Log::OpenFile(Paths::DataFolder() / "vastrel.log");
    Log::Info("Vastrel starts; data folder " + Paths::DataFolder().string() + ", content folder " +
              Paths::ContentFolder().string());

    Screen::SetSize(options->width, options->height);
    Input::Install();
    Graphics::Install();
    std::optional<InputScript> script;
    if (options->script) {
        script = InputScript::Load(*options->script);
        if (!script) return 2;
        // A script plays the same game each time: the same random rocks and spawns, and (below) the same
        // fixed frame steps, in a window as headless.
        Random::InitState(1);
    }
    std::unique_ptr<Window> window;
    if (!options->headless) {
        window = Window::Open(WindowOptions{"Vastrel", options->width, options->height, true, true});
        if (!window) return 1;
    }
    if (window) {
        Audio::UseSdlMixer();
        Haptics::UseDevice();
        // A person at the window sees the network's full-screen ads; headless and scripted runs resolve
        // them from the settings, as a script cannot wait out a countdown it does not know of.
        if (!script) AdNetwork::SetPresenter(std::make_unique<AdPlaceholder>());
    }

    Game::RegisterAll();
    if (!Startup::Run(options->scene ? *options->scene : std::string()))
        Log::Error("The first scene could not be loaded");

    std::unique_ptr<InputScriptPlayer> scriptPlayer;
    if (script) {
        scriptPlayer = std::make_unique<InputScriptPlayer>(std::move(*script));
        if (window)
            scriptPlayer->SetScreenshotTaker(
                [](const std::filesystem::path& file) { Graphics::RequestScreenshot(file); });
        scriptPlayer->Start();
    }

    // A screenshot is taken of the last of the frames (at least one).
    int frames = options->frames >= 0 ? options->frames : (options->screenshot ? 1 : window ? -1 : 600);
    if (options->screenshot && frames < 1) frames = 1;
    // Only a person at the window plays on the real clock; headless and scripted frames are 1/60 s each.
    bool realClock = window && !scriptPlayer;
    auto runFrame = [&](int index) {
        if (options->screenshot && index == frames - 1) Graphics::RequestScreenshot(*options->screenshot);
        if (realClock)
            PlayerLoop::RunFrame();
        else
            PlayerLoop::RunFrames(1);
    };
    for (int i = 0; (frames < 0 || i < frames) && PlayerLoop::IsPlaying() &&
                    !(window && window->CloseRequested()) && stopSignal == 0;
         ++i)
        runFrame(i);
    if (stopSignal != 0) Log::Info("Vastrel stops on signal " + std::to_string(stopSignal));
    PlayerLoop::Quit();
    AdNetwork::SetPresenter(nullptr);
    Resources::UnloadAll();
    scriptPlayer.reset();
    window.reset();
    Log::Info("Vastrel stops");
    Log::OpenFile({});
    return 0;
}
