/*
 * Components that turn instrument and ability events into a mesh recalculation of the held rock.
 * The two listeners share one pattern: Set or the reflected fields supply a source and a target,
 * OnEnable subscribes to the source, and each event goes to the target's StoneDamageFinished.
 * Their subscription lasts only from enabling to disabling.
 */
#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "game/Core/Abilities/RockAbilityManager.h"
#include "game/Core/CompleteRock/CollectableItemHolder.h"
#include "game/Core/FossilInstruments/FossilInstrumentBox.h"

namespace Core::MeshRecalculate {

// Asks the held rock's piece watcher to drop detached pieces, refresh the mesh and report a gone stone.
class RockMeshRecalculate final : public Engine::Component {
public:
    // Does nothing when no holder is set or the held item is not a rock.
    void StoneDamageFinished();
    void SetHolder(CompleteRock::CollectableItemHolder* holder) { _itemHolder = holder; }

    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "RockMeshRecalculate"; }

private:
    Engine::Ref<CompleteRock::CollectableItemHolder> _itemHolder;
};

// Recalculates after every instrument use, while enabled.
class InstrumentRecalculate final : public Engine::Component {
public:
    void OnInstrumentUse(const FossilInstruments::InstrumentUsedData& data);
    // Does not subscribe by itself. A box given while the component is enabled is heard only from
    // the next OnEnable, whereas a new recalculate target counts from the next event.
    void Set(FossilInstruments::FossilInstrumentBox* box, RockMeshRecalculate* recalculate) {
        _instrumentBox = box;
        _recalculate = recalculate;
    }

    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "InstrumentRecalculate"; }

protected:
    void OnEnable() override;
    void OnDisable() override { _connection.Disconnect(); }

private:
    Engine::Ref<FossilInstruments::FossilInstrumentBox> _instrumentBox;
    Engine::Ref<RockMeshRecalculate> _recalculate;
    // The subscribed callback captures this component, so OnDisable has to cut the connection to
    // stop further calls.
    Engine::Connection _connection;
};

// Recalculates after every ability use, while enabled.
class AbilityRecalculate final : public Engine::Component {
public:
    void OnAbilityUse(Abilities::RockAbilityStats* stats);
    // As with the instrument listener, the manager is read in OnEnable, so set it before enabling.
    void Set(Abilities::RockAbilityManager* manager, RockMeshRecalculate* recalculate) {
        _abilityManager = manager;
        _recalculate = recalculate;
    }

    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "AbilityRecalculate"; }

protected:
    void OnEnable() override;
    void OnDisable() override { _connection.Disconnect(); }

private:
    Engine::Ref<Abilities::RockAbilityManager> _abilityManager;
    Engine::Ref<RockMeshRecalculate> _recalculate;
    Engine::Connection _connection;
};

void RegisterTypes();
}  // namespace Core::MeshRecalculate
