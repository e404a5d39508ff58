#pragma once

#include <stdexcept>
#include <string>

#include "engine/Core/Transform.h"
#include "game/Core/Fossil/FossilData.h"
#include "game/Core/Fossil/FossilLinks.h"
#include "game/Core/FossilAndStone/IPiece.h"
#include "game/Core/StoneGeneration/FractureArg.h"

namespace Core::FossilAndStone {

// Where the fossil's health comes from: a fresh fossil is full, a rebuilt one has its saved health.
class IFossilShatterData {
public:
    virtual ~IFossilShatterData() = default;
    virtual float Health() const = 0;
};
class FossilRandomShatterData final : public IFossilShatterData {
public:
    float Health() const override { return -1; }
};
class FossilSaveShatterData final : public IFossilShatterData {
public:
    explicit FossilSaveShatterData(float health) : _health(health) {}
    float Health() const override { return _health; }

private:
    float _health;
};

// A fossil kind whose data cannot make a fossil. Stats is a shared asset.
class FossilShatterException : public std::runtime_error {
public:
    FossilShatterException(const Fossil::FossilData& stats, const std::string& reason)
        : std::runtime_error("FossilStats with ID " + stats.ID() + " " + reason + "!"), Stats(&stats) {}
    const Fossil::FossilData* Stats;

protected:
    FossilShatterException(const std::string& message, const Fossil::FossilData& stats)
        : std::runtime_error(message), Stats(&stats) {}
};
class FossilShatterMeshException final : public FossilShatterException {
public:
    explicit FossilShatterMeshException(const Fossil::FossilData& stats)
        : FossilShatterException("FossilStats with ID " + stats.ID() + " doesn't have mesh_PREFAB!", stats) {}
};
class FossilShatterSoundsException final : public FossilShatterException {
public:
    explicit FossilShatterSoundsException(const Fossil::FossilData& stats)
        : FossilShatterException("FossilStats with ID " + stats.ID() + " doesn't have sounds!", stats) {}
};

// Builds the fossil half of a rock under a parent: the fossil model with its health, first-hit protection,
// sounds, tap target and centre node, and its hidden fragments under an inactive "FossilRoot".
class FossilShatter {
public:
    // The tool action is shared by every piece and outlives the rocks.
    explicit FossilShatter(IPieceInteract* toolAction) : _toolAction(toolAction) {}

    // Throws a FossilShatterException, leaving nothing behind, when the kind cannot make a fossil.
    Fossil::FossilLinks GetFossil(Engine::Transform& parent, Fossil::FossilData& stats,
                                  const FractureArg& fractureArg,
                                  const IFossilShatterData& fossilShatterData);
    // Whether the kind can make a fossil, without building one: the message of the exception GetFossil
    // would throw, or empty.
    static std::string Check(const Fossil::FossilData& stats);

private:
    IPieceInteract* _toolAction;
};
}  // namespace Core::FossilAndStone
