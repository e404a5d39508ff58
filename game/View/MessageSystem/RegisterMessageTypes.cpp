/*
 * Puts the message components into the engine's type registry under the names that data uses and
 * exposes two of their methods by name; the skip button gets a name only.
 */
#include "game/View/MessageSystem/RegisterMessageTypes.h"

#include "engine/Data/TypeRegistry.h"
#include "game/View/MessageSystem/MessageContainer.h"
#include "game/View/MessageSystem/MessageShower.h"
#include "game/View/MessageSystem/SkipMessageButton.h"

namespace MessageSystem {
void RegisterMessageTypes() {
    using Engine::TypeRegistry;
    TypeRegistry::Component<MessageShower>("MessageShower")
        .Method("OnAnimationEnd", &MessageShower::OnAnimationEnd);
    TypeRegistry::Component<MessageContainer>("MessageContainer").Method("Show", &MessageContainer::Show);
    TypeRegistry::Component<SkipMessageButton>("SkipMessageButton");
}
}  // namespace MessageSystem
