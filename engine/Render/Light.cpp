/*
 * Saves a light's colour, intensity and mask, and keeps it in the Graphics list only while it is
 * enabled.
 */
#include "engine/Render/Light.h"

#include "engine/Data/Reflector.h"
#include "engine/Render/Graphics.h"

namespace Engine {
void Light::Reflect(Reflector& r) {
    Component::Reflect(r);
    r("_color", _color)("_intensity", _intensity)("_cullingMask", _cullingMask);
}

void Light::OnEnable() { Graphics::Add(this); }
void Light::OnDisable() { Graphics::Remove(this); }
}  // namespace Engine
