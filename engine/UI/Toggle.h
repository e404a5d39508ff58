#pragma once

#include "engine/Core/EditorEvent.h"
#include "engine/UI/Selectable.h"

namespace Engine {

// An on/off control: a click flips it and raises onValueChanged; its graphic (the check mark) shows
// while it is on.
class Toggle final : public Selectable, public IPointerClickHandler {
public:
    bool GetIsOn() const { return _isOn; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    Graphic* GetGraphic() const { return _graphic.Get(); }
    void SetGraphic(Graphic* graphic);
    EditorEvent<bool>& OnValueChanged() { return _onValueChanged; }

    void OnPointerClick(PointerEventData& data) override;

    void Reflect(Reflector& reflector) override;
    std::string_view TypeName() const override { return "Toggle"; }

protected:
    void OnEnable() override;

private:
    void ShowGraphic();

    bool _isOn = true;
    Ref<Graphic> _graphic;
    EditorEvent<bool> _onValueChanged;
};
}  // namespace Engine
