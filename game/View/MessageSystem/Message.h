#pragma once

#include <memory>
#include <string>

#include "engine/Core/EditorEvent.h"
#include "engine/Platform/LocalizedString.h"
#include "engine/Render/Sprite.h"

namespace MessageSystem {

// One pop-up, held by the scene component that posts it: picture, localized title and description,
// whether it passes the tutorial gate, and what a skip press calls. The same record of the same holder
// is the same message.
struct Message {
    std::shared_ptr<Engine::Sprite> Image;
    Engine::LocalizedString titleKey;
    Engine::LocalizedString descriptionKey;
    bool IgnoreTutorial = false;
    Engine::EditorEvent<> _clicked;

    std::string Title() const { return titleKey.GetLocalizedString(); }
    std::string Description() const { return descriptionKey.GetLocalizedString(); }
    Engine::EditorEvent<>& ClickedEvent() { return _clicked; }

    template <class V>
    void Reflect(V& v) {
        v("Image", Image);
        v("titleKey", titleKey);
        v("descriptionKey", descriptionKey);
        v("IgnoreTutorial", IgnoreTutorial);
        v("_clicked", _clicked);
    }
};
}  // namespace MessageSystem
