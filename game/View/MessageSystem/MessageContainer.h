#pragma once

#include <string_view>

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "game/View/MessageSystem/Message.h"
#include "game/View/MessageSystem/MessageShower.h"

namespace MessageSystem {

// Holds one message and posts it to its shower: the one set in the editor, else the first of the loaded
// scenes (inactive ones included), found on first use and found again once that one is gone.
class MessageContainer : public Engine::Component {
public:
    void Show();
    Message& GetMessage() { return _message; }

    void Reflect(Engine::Reflector& reflector) override;
    std::string_view TypeName() const override { return "MessageContainer"; }

    Message _message;
    Engine::Ref<MessageShower> _shower;
};
}  // namespace MessageSystem
