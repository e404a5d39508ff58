#pragma once

#include <string>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/Platform/LocalizeStringEvent.h"
#include "engine/UI/Text.h"

namespace Korvath::Localization::UI {

// Base of labels bound to one localized string (that of the LocalizeStringEvent on the same object):
// while enabled, every text the string reports goes through UpdateString into the label. A formatting
// subclass gives its values to SetArguments, so the string formats them in whatever locale it reports
// (a locale change included) instead of showing its raw pattern; subclasses extending the hooks call the
// base first.
class LocalizedStringLabel : public Engine::Component {
public:
    virtual void UpdateString(const std::string& value);

    // The bound string, or null when the label has no string-event component.
    Engine::LocalizedString* String() const;

    void Reflect(Engine::Reflector& reflector) override;
    std::string_view TypeName() const override { return "LocalizedStringLabel"; }

    Engine::Ref<Engine::Text> label;
    Engine::Ref<Engine::LocalizeStringEvent> localizeStringEvent;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // The format arguments of the bound string; its subscribers (this label first) hear the new text.
    void SetArguments(std::vector<Engine::FormatArg> arguments);

private:
    Engine::Connection _subscription;
};
}  // namespace Korvath::Localization::UI
