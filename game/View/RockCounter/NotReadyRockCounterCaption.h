#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Platform/LocalizedString.h"
#include "engine/UI/Text.h"
#include "game/Core/RockCounter/NotReadyRockContiner.h"

namespace View::RockCounter {

// The location's rock counter: how many preview rocks still wait to be opened, read from the container
// (its Rocks, not the event's list) when it is given its rocks and after each conversion. A container that
// was given its rocks before the caption was switched on is read as the caption comes on, so the caption
// never stays blank or shows a count missed while it was off.
class NotReadyRockCounterCaption final : public Engine::Component {
public:
    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "NotReadyRockCounterCaption"; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();

    Engine::Ref<NotReadyRockContiner> _notReadyRockContainer;
    Engine::Ref<Engine::Text> _caption;
    Engine::LocalizedString _text;
    Engine::Connection _initialized;
    Engine::Connection _countChanged;
    Engine::Connection _textChanged;
};
}  // namespace View::RockCounter
