#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/Data/ScriptableObject.h"
#include "engine/Platform/LocalizedString.h"
#include "engine/Render/Sprite.h"

namespace DialogSystem {
class Answer;

// One line of a dialog: its text and the speaker's picture (none keeps the previous speaker's).
struct Story {
    std::string Text;
    std::shared_ptr<Engine::Sprite> IntercolutorSprite;

    template <class V>
    void Reflect(V& v) {
        v("Text", Text);
        v("IntercolutorSprite", IntercolutorSprite);
    }
};

// One line by localization key, resolved in the current language whenever the lines are read.
struct LocalizedStory {
    Engine::LocalizedString LocalizedString;
    std::shared_ptr<Engine::Sprite> IntercolutorSprite;

    template <class V>
    void Reflect(V& v) {
        v("LocalizedString", LocalizedString);
        v("IntercolutorSprite", IntercolutorSprite);
    }
};

// A shared dialog: its lines and the answers offered after the last one. StoryStarted and StoryEnded
// are raised by the window that shows it.
class Dialog : public Engine::ScriptableObject {
public:
    // A new list at every call, localized lines resolved now.
    std::vector<Story> Storys() const;
    const std::vector<Engine::Ref<Answer>>& Answers() const { return _answers; }
    bool HasAnswers() const { return !_answers.empty(); }

    void StartStory() { StoryStarted.Raise(); }
    void EndStory() { StoryEnded.Raise(); }

    Engine::Event<> StoryStarted;
    Engine::Event<> StoryEnded;

    void Reflect(Engine::Reflector& reflector) override;
    std::string_view TypeName() const override { return "Dialog"; }

    std::vector<Story> _storys;
    std::vector<Engine::Ref<Answer>> _answers;
    bool _localizationKeyUsed = false;
    std::vector<LocalizedStory> _storysLocalized;
};
}  // namespace DialogSystem
