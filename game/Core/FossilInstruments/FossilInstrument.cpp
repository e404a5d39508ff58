/*
 * Keeps one instrument's level and wear health and applies its uses to rock pieces. Load, or the
 * first HP or UseInstrument call, runs Init, which builds the health, links its death to
 * InstrumentBroken and registers PerformSave. Uses then wear that health down, and PerformSave
 * writes it back with the level. Damage and costs follow from the kind's data at the current
 * level, with fixed fallbacks when there is no kind.
 */
#include "game/Core/FossilInstruments/FossilInstrument.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Core/Log.h"
#include "engine/Data/Resources.h"
#include "libs/MemorySaveSystem/Load.h"
#include "libs/MemorySaveSystem/Memory.h"
#include "libs/MemorySaveSystem/Save.h"

namespace Core::FossilInstruments {
using FossilAndStone::IPiece;
using FossilAndStone::PieceType;

namespace {
// The least FossilDamage returns, with or without a kind; UseInstrument still scales it by the
// damage factor.
constexpr float MIN_FOSSIL_DAMAGE = 0.5f;
}

void FossilInstrument::OnLoad() {
    if (!_data && !ResourcePath().empty())
        Engine::Resources::ReportError("resources/" + ResourcePath() + ".json: object '" + GetName() +
                                       "', field '_data': an instrument needs its kind");
}

Health::IHP& FossilInstrument::HP() {
    if (!_health) Init(1, -1);
    return *_health;
}

void FossilInstrument::SetLevel(int level) {
    int levels = _data ? _data->MaxLevel() : 1;
    // With 5 levels, 0 becomes 1 and 9 becomes 5; the outer max keeps the level at 1 even if the
    // kind reports no levels.
    int clamped = level < 1 ? 1 : std::max(1, std::min(level, levels));
    int old = _level;
    _level = clamped;
    if (old != clamped) _levelChanged.Raise(old, clamped);
}

float FossilInstrument::Strength() const {
    if (!_data) return 0;
    // Grows by a constant factor per level: base 10 and multiplier 1.5 give 10 at level 1 and 22.5
    // at level 3.
    return _data->BaseStrength() * std::pow(_data->StrengthMultiply(), static_cast<float>(_level - 1));
}

float FossilInstrument::Damage() const { return _data ? _data->GetDamage(_level) : 0; }

float FossilInstrument::FossilDamage() const {
    if (!_data) return MIN_FOSSIL_DAMAGE;
    float value = _data->BaseDamageToFossil() * std::pow(_data->DamageToFossilMultiply(), static_cast<float>(_level - 1));
    return std::max(value, MIN_FOSSIL_DAMAGE);
}

float FossilInstrument::RestoreCost() const { return _data ? _data->GetRestoreCost(_level) : 0; }
float FossilInstrument::UpgrateCost() const { return _data ? _data->GetUpgradeCost(_level) : 0; }
bool FossilInstrument::ReachedMaxLevel() const { return !_data || _data->ReachedMaxLevel(_level); }

void FossilInstrument::Load() {
    if (!MemorySaveSystem::Memory::Contains(SaveKey())) {
        Init(1, -1);
        return;
    }
    InstrumentSave save = MemorySaveSystem::Load<InstrumentSave>(SaveKey()).Data();
    Init(save.Level, save.Health);
}

void FossilInstrument::Init(int level, float health) {
    // The link to the old health is cut before that health is destroyed; the new one is linked
    // below.
    _died.Disconnect();
    _health.reset();
    if (_data && _data->Immortal()) {
        constexpr float infinity = std::numeric_limits<float>::infinity();
        // Taking finite wear from infinity leaves infinity, so an immortal instrument does not
        // wear out.
        _health.emplace(infinity, infinity);
    } else {
        _health.emplace(_data ? _data->BaseHealth() : 0.0f, health);
    }
    _died = _health->Died().Add([this](Health::IHP* hp) { InvokeDie(hp); });
    MemorySaveSystem::Memory::AddBeforeSaved(this, &FossilInstrument::PerformSave);
    SetLevel(level);
    // Both multipliers start over here, so values set before an Init are lost.
    _damageTakenMultiply = 1;
    _damageMultiply = 1;
}

void FossilInstrument::InvokeDie(Health::IHP*) { InstrumentBroken.Raise(this); }

void FossilInstrument::RestoreHealth() {
    // HP() runs Init when needed, so _health is set before the next line uses it.
    Health::IHP& hp = HP();
    _health->SetValue(hp.MaxValue());
}

InstrumentUsedArgs FossilInstrument::UseInstrument(IPiece& piece, const glm::vec3& hitPosition, float damageFactor) {
    if (!_health) Init(1, -1);
    float piecesTotal = 0;
    float fossilTotal = 0;
    if (_data) {
        float baseStrength = _data->BaseStrength();
        for (const Engine::Ref<IPiece>& reached : _data->ToolRange().GetPieces(piece, hitPosition)) {
            // A piece killed earlier in this loop may have burst the rock; what is gone is skipped.
            IPiece* target = reached.Get();
            // Fragility is compared with the base strength, not Strength(), so a higher level does
            // not open up harder pieces. Equal fragility still takes damage.
            if (target == nullptr || target->Fragility() > baseStrength) continue;
            // The damage multiplier applies to stone only; a fossil takes FossilDamage times the
            // use's factor.
            if (target->Type() == PieceType::Stone)
                piecesTotal += target->GetDamage(Damage() * damageFactor * _damageMultiply);
            else
                fossilTotal += target->GetDamage(FossilDamage() * damageFactor);
        }
        // The wear does not depend on how many pieces were reached, and is taken even when every
        // one was skipped.
        _health->GetDamage(_data->DamagePerHit() * _damageTakenMultiply);
    }
    return InstrumentUsedArgs(piecesTotal, fossilTotal);
}

void FossilInstrument::PerformSave() {
    // Broken content (here or in the kind's tables) must not lower the saved level for good.
    if (LoadFailed() || (_data && _data->LoadFailed())) {
        MemorySaveSystem::Memory::ReportOnce(
            SaveKey(), GetName() + " or its kind did not load whole; its record " + SaveKey() + " is left as it is");
        return;
    }
    float health = _health ? _health->Value() : -1.0f;
    if (!std::isfinite(health) || (_data && _data->Immortal())) health = -1;
    MemorySaveSystem::Save(SaveKey(), InstrumentSave{_level, health});
}
}  // namespace Core::FossilInstruments
