/*
 * Covers the base class that turns button presses into a virtual OnClick, and the click sound
 * built on it. A handler listens to its button while enabled, so the tests switch it off and on
 * and count what arrives. The sounds go through one audio source found by the name of its object,
 * and the audio recorder tells which clips were started and which voices were stopped.
 */
#include <gtest/gtest.h>

#include "engine/Audio/AudioBackend.h"
#include "engine/Core/Log.h"
#include "game/View/CommonUI/UISound.h"
#include "game/View/UI/ButtonClickHandler.h"
#include "game/View/UI/ButtonClickSound.h"
#include "tests/game/View/ViewFixture.h"

namespace {
using namespace Korvath::UI;

class CountingHandler final : public ButtonClickHandler {
public:
    int clicks = 0;
    void OnClick() override { ++clicks; }
};

class ButtonClickHandlerTest : public ViewTest::ViewTest {
protected:
    // "[UI SOUNDS]" with its source, as every scene has it.
    Engine::AudioSource& SoundMaker() {
        auto& source = Engine::GameObject::Create("[UI SOUNDS]").AddComponent<Engine::AudioSource>();
        // Without this the source could start by itself and add to the history that the tests
        // count.
        source.playOnAwake = false;
        return source;
    }
    // A button "Buy" with a click sound of ui_click, woken unless asked otherwise.
    ButtonClickSound& ClickSound(bool wake = true) {
        Engine::Button& button = ButtonAt("Buy");
        Engine::GameObject& go = button.GetGameObject();
        // The button and the clip are set while the object sleeps, so the sound wakes with both in
        // place.
        go.SetActive(false);
        auto& sound = go.AddComponent<ButtonClickSound>();
        sound._button = Engine::Ref<Engine::Button>(&button);
        sound.Player()._clip = "art/audio/sfx/ui_click.wav";
        go.SetActive(wake);
        return sound;
    }
    // The recorder is asked by clip name, such as ui_click, and not by the file path the clip was
    // loaded from.
    static int Played(const std::string& clip) { return Engine::Audio::Recorder()->CountOf(clip); }
};

TEST_F(ButtonClickHandlerTest, ClicksReachTheSubclassOnlyWhileEnabled) {
    Engine::Button& button = ButtonAt("Buy", {100, 100});
    auto& handler = button.GetGameObject().AddComponent<CountingHandler>();
    handler._button = Engine::Ref<Engine::Button>(&button);
    // The handler was added to an active object and so was enabled before it had a button.
    // Switching it off and on makes it subscribe to the button it has now.
    handler.SetEnabled(false);
    handler.SetEnabled(true);
    EXPECT_EQ(handler.Button(), &button);

    Tap(Centre({100, 100}, {200, 100}));
    EXPECT_EQ(handler.clicks, 1) << "one listener after a disable and enable";
    // If disabling left the old listener behind, the three rounds would leave four listeners and
    // the next press would bring the count to 5 instead of 2.
    for (int i = 0; i < 3; ++i) {
        handler.SetEnabled(false);
        handler.SetEnabled(true);
    }
    button.OnClick().Invoke();
    EXPECT_EQ(handler.clicks, 2);

    handler.SetEnabled(false);
    button.OnClick().Invoke();
    EXPECT_EQ(handler.clicks, 2);
}

TEST_F(ButtonClickHandlerTest, WithoutAButtonItWarnsAndAGoneButtonIsHarmless) {
    Engine::LogCapture log;
    // The object is active, so the handler wakes inside AddComponent and warns there, naming the
    // object.
    auto& lone = Engine::GameObject::Create("Lone").AddComponent<CountingHandler>();
    EXPECT_TRUE(log.Contains("You didn't pass a button to Lone"));

    Engine::Button& button = ButtonAt("Buy");
    auto& handler = Engine::GameObject::Create("Handler").AddComponent<CountingHandler>();
    handler._button = Engine::Ref<Engine::Button>(&button);
    handler.SetEnabled(false);
    handler.SetEnabled(true);
    Engine::Destroy(button.GetGameObject());
    // The frame lets the destruction finish; disabling the handler afterwards has to unsubscribe
    // from a button that no longer exists.
    Frame();
    handler.SetEnabled(false);
    EXPECT_EQ(handler.Button(), nullptr);
    EXPECT_EQ(lone.clicks + handler.clicks, 0);
}

TEST_F(ButtonClickHandlerTest, ClickSoundPlaysOnTheSharedSourceAndCutsTheLastClip) {
    Engine::AudioSource& source = SoundMaker();
    ButtonClickSound& sound = ClickSound(/*wake=*/false);
    Engine::Button& button = *sound.Button();
    auto& other = sound.GetGameObject().AddComponent<View::Common::UI::UISound>();
    other.Player()._clip = "art/audio/sfx/ui_upgrade.wav";
    sound.GetGameObject().SetActive(true);
    EXPECT_EQ(sound.Player()._source.Get(), &source);

    button.OnClick().Invoke();
    other.Play();
    EXPECT_EQ(Played("ui_click"), 1);
    EXPECT_EQ(Played("ui_upgrade"), 1);
    auto history = Engine::Audio::Recorder()->History();
    ASSERT_EQ(history.size(), 2u);
    // The first clip's voice is the first one stopped, which shows that the second sound cut it
    // off instead of playing over it.
    EXPECT_EQ(Engine::Audio::Recorder()->Stopped().front(), history[0].voice)
        << "one voice for every ui sound";
    EXPECT_EQ(source.clip->GetName(), "ui_upgrade");
}

TEST_F(ButtonClickHandlerTest, ClickSoundWithoutASourceWarnsOnceAndStaysSilent) {
    // Captured from before the button wakes, so the single warning covers the waking and all three
    // clicks together.
    Engine::LogCapture log;
    Engine::Button& button = *ClickSound().Button();
    for (int i = 0; i < 3; ++i) button.OnClick().Invoke();
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("Buy has no audio source for its sound: no object named [UI SOUNDS]"));
    EXPECT_TRUE(Engine::Audio::Recorder()->History().empty());

    // A sound maker made after the button woke is found at the next click.
    SoundMaker();
    // The failed search is not remembered as final: the source is looked for again at this click,
    // and the sound plays without the button being woken anew.
    button.OnClick().Invoke();
    EXPECT_EQ(Played("ui_click"), 1);
}
}  // namespace
