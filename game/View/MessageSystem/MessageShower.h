#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Animation/Animator.h"
#include "engine/Core/Component.h"
#include "engine/Core/EditorEvent.h"
#include "engine/Core/Ref.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"
#include "game/Core/GameLoader/GameLoader.h"
#include "game/View/MessageSystem/Message.h"

namespace MessageSystem {

// The pop-up and its queue: the head of the queue is the message on screen, until the end of its hide
// animation (OnAnimationEnd) lets the next one show. The queue names each message by its holder, so a
// message whose holder is destroyed is dropped instead of read; the queue itself ends with this component.
class MessageShower : public Engine::Component {
public:
    // Queues the holder's message once, showing it when it is the only one. Below the tutorial gate it is
    // refused (logged) and the messages already queued keep waiting.
    void Show(Message& message, const Engine::Object& holder);
    // Called by an event at the end of the hide animation.
    void OnAnimationEnd();
    // The message on screen; null when the queue is empty or the head's holder is gone.
    Message* CurrenctMessage() const;
    // A skip press on the head: true the first time for each shown message, so a double press acts once.
    bool BeginSkip();
    int QueueCount() const { return static_cast<int>(_queue.size()); }

    Engine::EditorEvent<>& Showed() { return _showed; }

    void Reflect(Engine::Reflector& reflector) override;
    std::string_view TypeName() const override { return "MessageShower"; }

    Engine::Ref<Engine::Text> _titleCaption;
    Engine::Ref<Engine::Text> _descriptionCaption;
    Engine::Ref<Engine::Image> _imagePlace;
    Engine::Ref<Engine::Animator> _animator;
    Engine::EditorEvent<> _showed;
    Korvath::GameLoader::Step _minTutorialStepToWork = Korvath::GameLoader::Step::None;
    std::string _showAnimationTriggerName = "SHOW";
    std::string _hideAnimationTriggerName = "SKIP";

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Entry {
        Engine::ObjectHandle holder;
        Message* message;
    };
    void ShowNextMessage();
    void DropDeadHeads();

    std::vector<Entry> _queue;
    bool _skipping = false;
};
}  // namespace MessageSystem
