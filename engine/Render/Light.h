/*
 * Holds the scene's light sources: Light components, each with its own settings, and one ambient
 * colour shared by the whole program. Setters only store values, so a change takes effect when the
 * lights are next read.
 */
#pragma once

#include "engine/Core/Component.h"
#include "engine/Render/Color.h"

namespace Engine {

enum class LightType { Directional };

// A light shining along its transform's forward. Enough for the lit rocks: directional lights plus the
// ambient term of RenderSettings.
class Light final : public Component {
public:
    LightType GetType() const { return _type; }
    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    float GetIntensity() const { return _intensity; }
    void SetIntensity(float intensity) { _intensity = intensity; }
    int GetCullingMask() const { return _cullingMask; }
    void SetCullingMask(int mask) { _cullingMask = mask; }

    void Reflect(Reflector& reflector) override;
    std::string_view TypeName() const override { return "Light"; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Has no setter and is left out of Reflect.
    LightType _type = LightType::Directional;
    Color _color{1, 1, 1, 1};
    // Not clamped; negative values and values above 1 are kept.
    float _intensity = 1.0f;
    // All 32 bits set, so every layer is included by default.
    int _cullingMask = -1;
};

class RenderSettings {
public:
    static const Color& AmbientLight() { return _ambient; }
    static void SetAmbientLight(const Color& color) { _ambient = color; }

private:
    // Static, so it outlives scene changes until set again.
    static inline Color _ambient{0.3f, 0.3f, 0.3f, 1.0f};
};
}  // namespace Engine
