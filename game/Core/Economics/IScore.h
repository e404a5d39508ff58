#pragma once

#include "engine/Core/Event.h"

namespace Core::Economics {

// An amount of money that can be read, set and followed. Every subsystem changes money only through it.
class IScore {
public:
    virtual ~IScore() = default;
    virtual float Value() const = 0;
    virtual void SetValue(float value) = 0;
    // The amount gained, the amount lost, and any assignment at all.
    virtual Engine::Event<float>& OnScoreIncrease() = 0;
    virtual Engine::Event<float>& OnScoreDecrease() = 0;
    virtual Engine::Event<>& OnScoreChanged() = 0;
};
}  // namespace Core::Economics
