#pragma once

#include <optional>

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "game/Core/FossilAndStone/IPiece.h"
#include "game/Core/Health/MonoHealth.h"
#include "game/Core/Stone/StoneLevel.h"
#include "game/Core/Stone/StonePieceStats.h"

namespace Core::Stone {

// The health side of one stone fragment: its fragility and its MonoHealth, on the fragment's object.
class StoneHealthPiece final : public Engine::Component, public FossilAndStone::IPiece {
public:
    // Maximum = the kind's entry for the level x the level's multiple; hp -1 starts full, a saved hp is
    // kept up to the maximum. A level outside the table logs an error and takes the last entry.
    void Init(const StonePieceStats& stats, const StoneLevel& level, float hp);
    // The levelled maximum Init gives a piece of this kind (the last entry past the table, 0 for none),
    // without logging.
    static float Maximum(const StonePieceStats& stats, const StoneLevel& level);

    float Fragility() const override { return _fragility; }
    void SetFragility(float fragility) { _fragility = fragility; }
    Health::IHP& Health() override { return HealthImplementation(); }
    Health::MonoHealth& HealthImplementation();
    FossilAndStone::PieceType Type() const override { return FossilAndStone::PieceType::Stone; }
    Engine::GameObject& GetGameObject() const override { return Component::GetGameObject(); }
    float GetDamage(float damage) override { return HealthImplementation().GetDamage(damage); }

    std::string_view TypeName() const override { return "StoneHealthPiece"; }

private:
    float _fragility = 0;
    Engine::Ref<Health::MonoHealth> _healthImplementation;
    std::optional<StoneLevel> _level;
};
}  // namespace Core::Stone
