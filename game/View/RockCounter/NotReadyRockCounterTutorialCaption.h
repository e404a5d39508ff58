#pragma once

#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Ref.h"
#include "engine/Platform/LocalizedString.h"
#include "engine/UI/Text.h"

namespace View::RockCounter {

// The tutorial's rock counter: how many of the rocks placed by hand still exist and are switched on,
// counted every frame. The caption is formatted again only when the count changes (or the text does).
class NotReadyRockCounterTutorialCaption final : public Engine::Component {
public:
    int Count() const;

    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "NotReadyRockCounterTutorialCaption"; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    std::vector<Engine::Ref<Engine::GameObject>> _rocks;
    Engine::Ref<Engine::Text> _caption;
    Engine::LocalizedString _text;
    int _shown = -1;
    Engine::Connection _textChanged;
};
}  // namespace View::RockCounter
