/*
 * Finds a rumble device through SDL and keeps one current haptics object for the process. The slot
 * starts with the null vibration; UseDevice swaps in a device when one is found, and Set installs
 * whatever the caller supplies. The slot owns its object, so replacing it destroys the previous
 * one and closes that one's SDL handle.
 */
#include "engine/Platform/Haptics.h"

#include <SDL.h>

#include <algorithm>

#include "engine/Core/Log.h"

namespace Engine {
namespace {
// Owns an opened controller and closes it on destruction.
class SdlControllerRumble final : public IHaptics {
public:
    explicit SdlControllerRumble(SDL_GameController* controller) : _controller(controller) {}
    ~SdlControllerRumble() override { SDL_GameControllerClose(_controller); }

    void Vibrate(int milliseconds, float amplitude) override {
        // Scales the amplitude to SDL's 16-bit motor strength: 0.5 gives 32767, and values above 1
        // are held at 65535.
        auto strength = static_cast<Uint16>(std::clamp(amplitude, 0.0f, 1.0f) * 0xFFFF);
        // A negative time would turn into a huge unsigned one, so it becomes 0.
        SDL_GameControllerRumble(_controller, strength, strength, static_cast<Uint32>(std::max(0, milliseconds)));
    }
    bool HasVibrator() const override { return true; }

private:
    SDL_GameController* _controller;
};

// Owns an opened haptic device on which SDL_HapticRumbleInit has already succeeded, as
// SDL_HapticRumblePlay requires.
class SdlHapticRumble final : public IHaptics {
public:
    explicit SdlHapticRumble(SDL_Haptic* haptic) : _haptic(haptic) {}
    ~SdlHapticRumble() override { SDL_HapticClose(_haptic); }

    void Vibrate(int milliseconds, float amplitude) override {
        SDL_HapticRumblePlay(_haptic, std::clamp(amplitude, 0.0f, 1.0f), static_cast<Uint32>(std::max(0, milliseconds)));
    }
    bool HasVibrator() const override { return true; }

private:
    SDL_Haptic* _haptic;
};

std::unique_ptr<IHaptics>& Slot() {
    static std::unique_ptr<IHaptics> haptics = std::make_unique<NullHaptics>();
    return haptics;
}
}  // namespace

std::unique_ptr<IHaptics> CreateSdlHaptics() {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_HAPTIC) != 0) return nullptr;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (!SDL_IsGameController(i)) continue;
        SDL_GameController* controller = SDL_GameControllerOpen(i);
        if (controller == nullptr) continue;
        // The wrapper takes over the handle; controllers without rumble are closed before the
        // search goes on.
        if (SDL_GameControllerHasRumble(controller)) return std::make_unique<SdlControllerRumble>(controller);
        SDL_GameControllerClose(controller);
    }
    for (int i = 0; i < SDL_NumHaptics(); ++i) {
        SDL_Haptic* haptic = SDL_HapticOpen(i);
        if (haptic == nullptr) continue;
        if (SDL_HapticRumbleSupported(haptic) == SDL_TRUE && SDL_HapticRumbleInit(haptic) == 0)
            return std::make_unique<SdlHapticRumble>(haptic);
        SDL_HapticClose(haptic);
    }
    return nullptr;
}

IHaptics& Haptics::Current() { return *Slot(); }

void Haptics::Set(std::unique_ptr<IHaptics> haptics) {
    // Null installs the null vibration, so Current can dereference the slot. A reference taken
    // from Current earlier is dangling after this.
    Slot() = haptics ? std::move(haptics) : std::make_unique<NullHaptics>();
}

void Haptics::UseDevice() {
    // When no device is found, the present object stays in place.
    if (auto device = CreateSdlHaptics()) {
        Log::Info("Haptics: rumble device found");
        Slot() = std::move(device);
    }
}
}  // namespace Engine
