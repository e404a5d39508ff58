#pragma once

namespace Core::Economics {

// Something upgradable with a current level, counted from 1; upgrade analytics read it after an upgrade.
class IHaveLevel {
public:
    virtual ~IHaveLevel() = default;
    virtual int Level() const = 0;
};
}  // namespace Core::Economics
