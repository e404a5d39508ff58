#include "engine/Render/Light.h"

#include "engine/Render/Graphics.h"

namespace Engine {
void Light::OnEnable() { Graphics::Add(this); }
void Light::OnDisable() { Graphics::Remove(this); }
}  // namespace Engine
