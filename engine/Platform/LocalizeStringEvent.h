#pragma once

#include <string>

#include "engine/Core/Component.h"
#include "engine/Core/EditorEvent.h"
#include "engine/Platform/LocalizedString.h"

namespace Engine {

// A scene component that binds one localized string to an editor event: while enabled, every text the
// string reports is sent to OnUpdateString (at once on enable, then on each change).
class LocalizeStringEvent : public Component {
public:
    LocalizedString& StringReference() { return _string; }
    void SetTable(std::string table);
    void SetEntry(std::string key);
    void RefreshString() { _string.RefreshString(); }

    EditorEvent<const std::string&> OnUpdateString;

    void Reflect(Reflector& reflector) override;
    std::string_view TypeName() const override { return "LocalizeStringEvent"; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    LocalizedString _string;
    Connection _subscription;
};
}  // namespace Engine
