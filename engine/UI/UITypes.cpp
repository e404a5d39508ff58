/*
 * Fills the type registry with the interface components under the names that data files use, and
 * with the setters that editor events may call by name. It is one straight run of registrations
 * and keeps no state of its own. A component without Method entries can be named in data but
 * offers no call of its own to events.
 */
#include "engine/UI/UITypes.h"

#include "engine/Core/GameObject.h"
#include "engine/Data/TypeRegistry.h"
#include "engine/Render/RenderCodecs.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/GridLayoutGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/LayoutGroup.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/ScrollRect.h"
#include "engine/UI/Slider.h"
#include "engine/UI/Text.h"
#include "engine/UI/Toggle.h"
#include "engine/UI/UiCodecs.h"

namespace Engine {
// The strings are separate from the C++ names: renaming a class in code leaves existing data valid
// as long as its string here stays, while changing a string cuts off the data that uses it.
// Toggle's string is also what its TypeName returns, so the two change together.
void RegisterUITypes() {
    // No data file adds a GameObject as a component (it has no factory); registered so that editor events can
    // switch objects on and off.
    TypeRegistry::Component<GameObject>("GameObject").Method("SetActive", &GameObject::SetActive);

    TypeRegistry::Component<Canvas>("Canvas");
    TypeRegistry::Component<CanvasGroup>("CanvasGroup")
        .Method("SetAlpha", &CanvasGroup::SetAlpha)
        .Method("SetInteractable", &CanvasGroup::SetInteractable)
        .Method("SetBlocksRaycasts", &CanvasGroup::SetBlocksRaycasts)
        // A group set to hide its object is switched on and off by screen states, which leave the object's own
        // active flag to the scene.
        .Method("SetEnabled", &Component::SetEnabled);
    TypeRegistry::Component<RectMask2D>("RectMask2D");
    TypeRegistry::Component<RectTransform>("RectTransform");
    TypeRegistry::Component<EventSystem>("EventSystem");

    TypeRegistry::Component<Graphic>("Graphic")
        .Method("SetColor", &Graphic::SetColor)
        .Method("SetRaycastTarget", &Graphic::SetRaycastTarget);
    TypeRegistry::Component<Image>("Image")
        .Method("SetSprite", &Image::SetSprite)
        .Method("SetFillAmount", &Image::SetFillAmount);
    TypeRegistry::Component<Text>("Text").Method("SetText", &Text::SetText);

    // SetInteractable is listed on the base class; the Toggle entry below, whose class derives
    // from Selectable, does not repeat it.
    TypeRegistry::Component<Selectable>("Selectable").Method("SetInteractable", &Selectable::SetInteractable);
    TypeRegistry::Component<Button>("Button");
    // SetIsOn raises onValueChanged when the value changes, so an event wired to it can set off
    // further events; SetIsOnWithoutNotify updates the check mark and stops there.
    TypeRegistry::Component<Toggle>("Toggle")
        .Method("SetIsOn", &Toggle::SetIsOn)
        .Method("SetIsOnWithoutNotify", &Toggle::SetIsOnWithoutNotify);
    TypeRegistry::Component<Slider>("Slider")
        .Method("SetValue", &Slider::SetValue)
        .Method("SetValueWithoutNotify", &Slider::SetValueWithoutNotify)
        .Method("SetNormalizedValue", &Slider::SetNormalizedValue);
    TypeRegistry::Component<ScrollRect>("ScrollRect")
        .Method("SetVerticalNormalizedPosition", &ScrollRect::SetVerticalNormalizedPosition)
        .Method("StopMovement", &ScrollRect::StopMovement);

    TypeRegistry::Component<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    TypeRegistry::Component<VerticalLayoutGroup>("VerticalLayoutGroup");
    TypeRegistry::Component<GridLayoutGroup>("GridLayoutGroup");
    TypeRegistry::Component<ContentSizeFitter>("ContentSizeFitter");
}
}  // namespace Engine
