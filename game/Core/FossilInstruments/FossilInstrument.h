#pragma once

#include <optional>
#include <string>

#include <glm/vec3.hpp>

#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/Data/ScriptableObject.h"
#include "game/Core/FossilAndStone/IPiece.h"
#include "game/Core/FossilInstruments/FossilInstrumentData.h"
#include "game/Core/Health/StandardHealth.h"

namespace Core::FossilInstruments {

// What one use removed: stone health and fossil health.
class InstrumentUsedArgs {
public:
    InstrumentUsedArgs(float damageInTotal, float damageToFossil)
        : _damageToPiecesInTotal(damageInTotal), _damageToFossil(damageToFossil) {}
    float DamageToPiecesInTotal() const { return _damageToPiecesInTotal; }
    float DamageToFossil() const { return _damageToFossil; }

private:
    float _damageToPiecesInTotal;
    float _damageToFossil;
};

// One instrument the player owns: its kind, level and wear health. Resources owns it for the whole run;
// its record reaches the store through the before-save action that every Init registers.
class FossilInstrument final : public Engine::ScriptableObject {
public:
    struct InstrumentSave {
        int Level = 1;
        // The wear health; -1 stands for full (immortal kinds always store it, as infinity is no JSON number).
        float Health = -1;
        template <class V>
        void Reflect(V& v) {
            v("Level", Level);
            v("Health", Health);
        }
    };

    static inline const std::string SAVE_KEY_PREFIX = "FOSSIL_INSTRUMENT_";

    // A public handler list: raised with the instrument when its wear health reaches 0.
    Engine::Event<FossilInstrument*> InstrumentBroken;

    std::string SaveKey() const { return SAVE_KEY_PREFIX + GetName(); }
    FossilInstrumentData* Data() const { return _data.Get(); }
    void SetData(FossilInstrumentData* data) { _data = data; }
    // The wear health; valid from the first Init.
    Health::IHP& HP();

    int Level() const { return _level; }
    // Clamped to [1, the number of levels]; LevelChanged(old, new) when it moved.
    void SetLevel(int level);
    Engine::Event<int, int>& LevelChanged() { return _levelChanged; }

    float Strength() const;
    float Damage() const;
    float FossilDamage() const;
    float RestoreCost() const;
    float UpgrateCost() const;
    bool ReachedMaxLevel() const;

    float DamageTakenMultiply() const { return _damageTakenMultiply; }
    void SetDamageTakenMultiply(float value) { _damageTakenMultiply = value < 0 ? 0 : value; }
    float DamageMultiply() const { return _damageMultiply; }
    void SetDamageMultiply(float value) { _damageMultiply = value < 0 ? 0 : value; }

    // Restores from the store: level 1 and full health when there is no record.
    void Load();
    void Init() { Load(); }
    void Init(int level, float health);
    void RestoreHealth();
    // Damages the reached pieces the kind's base strength can break, then wears once.
    InstrumentUsedArgs UseInstrument(FossilAndStone::IPiece& piece, const glm::vec3& hitPosition, float damageFactor);
    void PerformSave();

    void Reflect(Engine::Reflector& r) override {
        ScriptableObject::Reflect(r);
        r("_data", _data);
    }
    std::string_view TypeName() const override { return "FossilInstrument"; }

protected:
    void OnLoad() override;
    std::vector<std::string> SaveKeys() const override { return {SaveKey()}; }

private:
    void InvokeDie(Health::IHP* hp);

    Engine::Ref<FossilInstrumentData> _data;
    std::optional<Korvath::Vastrel::Stones::StandardHealth> _health;
    float _damageTakenMultiply = 1;
    float _damageMultiply = 1;
    int _level = 0;
    Engine::Event<int, int> _levelChanged;
    Engine::Connection _died;
};
}  // namespace Core::FossilInstruments
