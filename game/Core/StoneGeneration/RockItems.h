#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/Render/MeshFilter.h"
#include "engine/Render/MeshRenderer.h"
#include "game/Core/CompleteRock/ICollectableItem.h"
#include "game/Core/CompleteRock/SedimentaryRockSave.h"
#include "game/Core/Fossil/FossilLinks.h"
#include "game/Core/Fossil/FossilStats.h"
#include "game/Core/Icons/RockIconMaker.h"
#include "game/Core/Stone/StoneLinks.h"
#include "game/Core/StoneGeneration/MeshCombiner.h"

namespace Core::CompleteRock {

// What the two rocks share: the stone, the merged mesh of its whole pieces, the icon and the stamp of
// when it was put away. Owns its stone's links.
class RockBase : public Engine::Component, public IRock {
public:
    Engine::GameObject& GetGameObject() const override { return Component::GetGameObject(); }
    Stone::StoneLinks& Stone() override { return *_stone; }
    std::shared_ptr<Engine::Sprite> Icon() const override;
    int InventoryCapacity() const override { return 1; }
    // Put-away time plus 1000 per stone level.
    float InventoryPriority() const override;
    // The same order without the sum, which mixes levels up once a session passes 1000 s: by stone
    // level, then by put-away time.
    std::pair<int, float> PriorityKey() const;
    void TakeToInventory(Engine::Transform& parent) override;
    void SetVisible(bool visible) override;
    void SetActive(bool active) override;
    void Destroy() override;
    Engine::Event<IRock*>& OnRockDestroy() override { return _onDestroy; }

    void UpdateMesh();
    FossilAndStone::MeshCombiner* Combiner() const { return _meshCombiner.Get(); }

protected:
    // Looks the rock's own components up late, so a rock created inactive finds them too.
    void FindComponents();
    void InitStone(std::unique_ptr<Stone::StoneLinks> stone);
    virtual void StoneCleaned();

    Engine::Ref<FossilAndStone::MeshCombiner> _meshCombiner;
    Engine::Ref<RockIconMaker> _screenshot;
    Engine::Ref<Engine::MeshRenderer> _meshRenderer;
    std::unique_ptr<Stone::StoneLinks> _stone;
    Engine::Event<IRock*> _onDestroy;
    Engine::ConnectionList _watcher;
    float _timeTaken = 0;
};

// A rock with a fossil inside.
class SedimentaryRock final : public RockBase {
public:
    void InitControllers(Fossil::FossilLinks fossil, std::unique_ptr<Stone::StoneLinks> stone);
    Fossil::FossilLinks& Fossil() { return *_fossil; }
    void SetInteractable(bool interactable) override;
    SedimentaryRockSave CreateSave() override;
    // The burst when the fossil dies.
    void CrashAll();
    class CleanedFossil* CreateCleanFossil();

    std::string_view TypeName() const override { return "SedimentaryRock"; }

protected:
    void StoneCleaned() override;

private:
    std::optional<Fossil::FossilLinks> _fossil;
    Engine::ConnectionList _fossilDied;
};

class EmptyRock final : public RockBase {
public:
    void InitControllers(std::unique_ptr<Stone::StoneLinks> stone);
    void SetInteractable(bool interactable) override;
    SedimentaryRockSave CreateSave() override;

    std::string_view TypeName() const override { return "EmptyRock"; }
};

// A freed fossil: its kind's model under a child "Mesh".
class CleanedFossil final : public Engine::Component, public ICollectableItem {
public:
    // Null when the kind's model cannot be made (logged).
    CleanedFossil* Init(Fossil::FossilStats& stats);
    Fossil::FossilStats* Stats() const { return _stats; }

    Engine::GameObject& GetGameObject() const override { return Component::GetGameObject(); }
    std::shared_ptr<Engine::Sprite> Icon() const override {
        return _stats != nullptr ? _stats->Icon() : nullptr;
    }
    int InventoryCapacity() const override { return 1; }
    float InventoryPriority() const override { return _timeTaken; }
    void TakeToInventory(Engine::Transform& parent) override;
    void SetVisible(bool visible) override;
    void SetActive(bool active) override;
    void Destroy() override;
    SedimentaryRockSave CreateSave() override;

    std::string_view TypeName() const override { return "CleanedFossil"; }

private:
    Engine::Ref<Engine::MeshRenderer> _meshRenderer;
    Engine::Ref<Engine::MeshFilter> _meshFilter;
    Fossil::FossilStats* _stats = nullptr;
    float _timeTaken = 0;
};
}  // namespace Core::CompleteRock
