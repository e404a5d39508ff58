#pragma once

#include <string>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/Platform/LocalizeStringEvent.h"
#include "engine/UI/Button.h"
#include "engine/UI/Text.h"

namespace Korvath::Localization::UI {

// As LocalizedStringLabel, for a button's caption: while enabled the bound string's texts go to the label
// and clicks of `button` to OnButtonClick.
class LocalizedButtonLabel : public Engine::Component {
public:
    virtual void UpdateString(const std::string& value);
    Engine::LocalizedString* String() const;

    void Reflect(Engine::Reflector& reflector) override;

    Engine::Ref<Engine::Text> label;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::LocalizeStringEvent> localizeStringEvent;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnButtonClick() = 0;
    void SetArguments(std::vector<Engine::FormatArg> arguments);

private:
    Engine::Connection _subscription;
    Engine::Connection _click;
};
}  // namespace Korvath::Localization::UI
