/*
 * Posts its one message with itself as the holder, so the shower can tell when this component is
 * gone; with no shower found, Show does nothing.
 */
#include "game/View/MessageSystem/MessageContainer.h"

#include "engine/Core/Scene.h"
#include "engine/Data/Reflector.h"
#include "engine/Render/RenderCodecs.h"

namespace MessageSystem {
void MessageContainer::Reflect(Engine::Reflector& reflector) {
    Component::Reflect(reflector);
    reflector("_message", _message)("_shower", _shower);
}

void MessageContainer::Show() {
    if (!_shower) _shower = Engine::Ref<MessageShower>(Engine::FindObjectOfType<MessageShower>(true));
    if (MessageShower* shower = _shower.Get()) shower->Show(_message, *this);
}
}  // namespace MessageSystem
