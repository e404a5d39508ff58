#pragma once

#include <string>

#include "engine/Data/Reflector.h"
#include "engine/Data/ScriptableObject.h"
#include "game/Core/Economics/IScore.h"

namespace Core::Economics {

// A money data asset. Resources owns it for the whole run. Its value is not a serialized field: it is 0
// when the asset loads until Init reads the kind's record, and it reaches the store only through the
// before-save action that Init registers.
class Currency : public Engine::ScriptableObject, public IScore {
public:
    struct SaveData {
        float Score = 0;
        template <class V>
        void Reflect(V& v) {
            v("Score", Score);
        }
    };

    float Value() const override { return _score; }
    // Raises the decrease or the increase by the difference (neither for an equal value), then always
    // the change; no clamp.
    void SetValue(float value) override;
    Engine::Event<float>& OnScoreIncrease() override { return _onScoreIncrease; }
    Engine::Event<float>& OnScoreDecrease() override { return _onScoreDecrease; }
    Engine::Event<>& OnScoreChanged() override { return _onScoreChanged; }

    // Reads the stored value (events fire) and registers its save; once per asset, at start-up.
    virtual void Init();

    void Reflect(Engine::Reflector& reflector) override { ScriptableObject::Reflect(reflector); }
    virtual const std::string& SAVE_KEY() const = 0;

protected:
    std::vector<std::string> SaveKeys() const override { return {SAVE_KEY()}; }

private:
    void SaveScore();

    float _score = 0;
    Engine::Event<float> _onScoreIncrease;
    Engine::Event<float> _onScoreDecrease;
    Engine::Event<> _onScoreChanged;
};

// The main money.
class SoftCurrency : public Currency {
public:
    static inline const std::string KEY = "SOFT_CURRENCY";
    const std::string& SAVE_KEY() const override { return KEY; }
    std::string_view TypeName() const override { return "SoftCurrency"; }
};

// The second money.
class SolidCurrency : public Currency {
public:
    static inline const std::string KEY = "SOLID_CURRENCY";
    const std::string& SAVE_KEY() const override { return KEY; }
    std::string_view TypeName() const override { return "SolidCurrency"; }
};
}  // namespace Core::Economics
