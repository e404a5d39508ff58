/*
 * Checks when a haptic pulse is sent and how long it lasts, from the stored strength setting to an
 * instrument being used on a piece. A recording backend puts each requested duration into a list
 * that the test reads afterwards. MakeDig wires an instrument, its box and a listening vibration
 * component together, and Tap then sends one use through the box. The backend and the preferences
 * are shared state, so the fixture resets both before and after each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Data/Json.h"
#include "engine/Platform/PlayerPrefs.h"
#include "game/Core/FossilInstruments/FossilInstrumentBox.h"
#include "game/Core/Health/StandardHealth.h"
#include "game/Core/Vibration/FossilInstrumentVibration.h"
#include "game/Core/Vibration/VibrationFactory.h"
#include "game/Core/Vibration/VibrationSettings.h"
#include "tests/libs/MemorySaveSystem/MemoryFixture.h"
#include "tests/libs/QuovarExtentions/SceneSupport.h"

namespace {
using namespace Core::Vibration;
using namespace Core::FossilInstruments;
using Core::FossilAndStone::IPiece;
using Core::FossilAndStone::PieceType;
using Engine::PlayerPrefs;

class RecordingVibration final : public IVibration {
public:
    // Holds a reference to the caller's list and not a copy, so the list must outlive the last
    // call to Vibrate.
    explicit RecordingVibration(std::vector<int64_t>& pulses) : _pulses(pulses) {}
    void Vibrate(int64_t milliseconds) override { _pulses.push_back(milliseconds); }

private:
    std::vector<int64_t>& _pulses;
};

class SoftPiece final : public Engine::Object, public IPiece {
public:
    float Fragility() const override { return 0; }
    Core::Health::IHP& Health() override { return _health; }
    PieceType Type() const override { return PieceType::Stone; }
    // Using an instrument is not expected to ask for the piece's object; if it ever does, the run
    // aborts at once.
    Engine::GameObject& GetGameObject() const override { std::abort(); }
    float GetDamage(float damage) override { return _health.GetDamage(damage); }

private:
    Korvath::Vastrel::Stones::StandardHealth _health{10, -1};
};

// A read error is recorded as a test failure, but the asset is still returned, because EXPECT does
// not stop the caller.
template <class T>
std::unique_ptr<T> FromJson(const std::string& json) {
    auto asset = Engine::ScriptableObject::CreateInstance<T>();
    Engine::DataContext context;
    Engine::ReadFields(Engine::Json::parse(json), *asset, context);
    EXPECT_TRUE(context.Ok());
    return asset;
}

class VibrationCase : public MemoryTest::MemoryCase {
protected:
    void SetUp() override {
        MemoryCase::SetUp();
        PlayerPrefs::DeleteAll();
        VibrationFactory::ResetForTests();
    }
    void TearDown() override {
        VibrationFactory::ResetForTests();
        PlayerPrefs::DeleteAll();
        MemoryCase::TearDown();
    }

    // A box whose one instrument wears out after two uses, and a vibration component listening to it.
    void MakeDig() {
        data = FromJson<StandardFossilInstrumentData>(
            R"({"strength": 10, "damage": [1], "vibrationDuration": 40, "baseHealth": 2})");
        instrument = Engine::ScriptableObject::CreateInstance<FossilInstrument>();
        instrument->SetName("Chisel");
        instrument->SetData(data.get());
        instrument->Init(1, -1);
        box = FromJson<FossilInstrumentBox>("{}");
        box->ChangeInstrument(instrument.get());
        VibrationFactory::Init(std::make_unique<RecordingVibration>(pulses));
        // The object starts inactive so that the component has its box before SetActive switches
        // it on.
        auto& object = Engine::GameObject::CreateInactive("Haptics");
        auto& vibration = object.AddComponent<FossilInstrumentVibration>();
        QuovarTest::SetEditorFields(vibration, {{"_instrumentBox", {{"ref", "box"}}}}, {{"box", box.get()}});
        object.SetActive(true);
    }
    // The piece lives only for this call, so nothing may keep hold of it afterwards. A new piece
    // each time also means that damage does not add up between taps.
    void Tap() {
        SoftPiece piece;
        box->Interact(piece, {0, 0, 0});
    }

    std::vector<int64_t> pulses;
    // Members are destroyed in reverse order, so the box goes before the instrument it was given,
    // and the instrument before its data.
    std::unique_ptr<StandardFossilInstrumentData> data;
    std::unique_ptr<FossilInstrument> instrument;
    std::unique_ptr<FossilInstrumentBox> box;
};
}  // namespace

TEST_F(VibrationCase, StrengthIsStoredClampedAndDefaultsToOn) {
    EXPECT_FALSE(PlayerPrefs::HasKey(VibrationSettings::SETTINGS_KEY));
    EXPECT_EQ(VibrationSettings::Value(), 1);
    EXPECT_TRUE(PlayerPrefs::HasKey(VibrationSettings::SETTINGS_KEY)) << "the first read stores the default";
    struct Case {
        float written, stored;
    };
    // 1.5 is cut to 1 and -2 is raised to 0, while 0.25 passes unchanged. NaN has to come out as
    // 0, although every ordering comparison with it is false.
    for (Case c : {Case{1.5f, 1}, Case{-2, 0}, Case{0.25f, 0.25f}, Case{NAN, 0}}) {
        VibrationSettings::SetValue(c.written);
        EXPECT_EQ(VibrationSettings::Value(), c.stored) << c.written;
    }
}

TEST_F(VibrationCase, TheFirstBackendWinsAndAMissingOneIsNamed) {
    Engine::LogCapture log;
    // Callers get a reference to a shared do-nothing backend, so they need no null check.
    EXPECT_EQ(&VibrationFactory::Vibrate(), &NullVibrate::Instance());
    EXPECT_EQ(&VibrationFactory::Vibrate(), &NullVibrate::Instance());
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 2) << "every read without a backend says so";
    EXPECT_TRUE(log.Contains("Vibration is not set!"));

    std::vector<int64_t> first, second;
    VibrationFactory::Init(std::make_unique<RecordingVibration>(first));
    VibrationFactory::Init(std::make_unique<RecordingVibration>(second));
    VibrationFactory::Vibrate().Vibrate(5);
    EXPECT_EQ(first, std::vector<int64_t>{5});
    EXPECT_TRUE(second.empty());
}

TEST_F(VibrationCase, EveryUseAndEveryTryWithABrokenInstrumentVibratesAtItsStrength) {
    MakeDig();
    Tap();
    Tap();  // wears the instrument out
    Tap();  // a try with the broken instrument
    // A health of 2 lasts for two uses, so the third tap finds it at 0 and still gives a pulse of
    // 40.
    EXPECT_EQ(instrument->HP().Value(), 0);
    EXPECT_EQ(pulses, (std::vector<int64_t>{40, 40, 40}));

    pulses.clear();
    VibrationSettings::SetValue(0);
    // The instrument is still broken here, and that alone did not stop the third pulse, so the
    // silence comes from the strength of 0.
    Tap();
    EXPECT_TRUE(pulses.empty()) << "switched off";

    VibrationSettings::SetValue(0.5f);
    Tap();
    EXPECT_EQ(pulses, std::vector<int64_t>{20}) << "a strength between 0 and 1 still vibrates, scaled";
}

TEST(VibrationPulse, LengthFollowsDurationAndStrength) {
    struct Case {
        int64_t duration;
        float strength;
        int64_t length;
    };
    // Half of 40 is 20, but 40 * 0.001 is 0.04 and is raised to 1, so a small strength is not lost
    // to rounding. A strength of 3 counts as 1 and gives 40. A strength of 0 or NaN, or a duration
    // of 0 or less, gives no pulse.
    for (Case c : {Case{40, 1, 40}, Case{40, 0, 0}, Case{40, 0.5f, 20}, Case{40, 0.001f, 1}, Case{0, 1, 0},
                   Case{-5, 1, 0}, Case{40, NAN, 0}, Case{40, 3, 40}})
        EXPECT_EQ(FossilInstrumentVibration::PulseLength(c.duration, c.strength), c.length)
            << c.duration << " ms at " << c.strength;
}
