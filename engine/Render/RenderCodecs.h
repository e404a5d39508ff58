/*
 * Converts shared_ptr fields that hold render resources to and from JSON. Each JsonCodec
 * specialisation inherits SharedResourceCodec, which deals with null and references itself and
 * hands the rest to ResourceJson<T>, where the format of one resource type lives. Sprites,
 * textures and meshes share ArtPathJson, a path out and a path in, while materials and render
 * textures are written as their fields. Problems are reported to the DataContext, and the
 * ResourceJson readers assign the field only after their checks have passed, so a failed read
 * leaves it as it was.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/Data/Reflector.h"
#include "engine/Render/ArtCache.h"
#include "engine/Render/Material.h"
#include "engine/Render/Mesh.h"
#include "engine/Render/RenderTexture.h"
#include "engine/Render/Shader.h"
#include "engine/Render/Sprite.h"
#include "engine/Render/Texture2D.h"

// Shared render resources in data files (include this where a Reflect names such a field):
//   sprite, texture, mesh   an art path under the content folder: "art/sprites/icons/coin.png"
//   material                its fields, made anew for the field: {"_color": [1, 1, 1, 1],
//                           "_mainTexture": "art/textures/stone_clay_outer.png", "_lit": true, "_transparent": false,
//                           "_shader": "Stone", "_floats": {"_Cracks": 0}, "_colors": {"_EmissionColor": [1, 0.5, 0.2, 1]}}
//   render texture          {"width": 256, "height": 256, "depthBits": 24}
// null is none. Copies (Instantiate) share the very resource of the original; writing a sprite, texture or
// mesh made in code, which has no path, gives null.
namespace Engine {
namespace detail {
// A reference the context resolves (scene references, data assets, the objects a copy carries) rather than a
// resource's own description.
inline bool IsReferenceJson(const Json& in) {
    // One of these keys is enough, even beside other fields, so no resource description may use
    // them as field names. The is_object test keeps plain path strings out.
    return in.is_object() && (in.contains("ref") || in.contains("asset") || in.contains("$object"));
}

// Declared but not defined, so using the codec with a type that has no specialisation below fails
// to compile.
template <class T>
struct ResourceJson;

// Base of the path-based specialisations, which calls back into ResourceJson<T> for Load and
// kExample. This works although the derived struct is incomplete when the base is instantiated,
// because the bodies of template members are instantiated only when used.
template <class T>
struct ArtPathJson {
    static Json Describe(const T& value, DataContext&) {
        std::string path = ArtCache::PathOf(&value);
        return path.empty() ? Json() : Json(path);
    }
    static void Read(const Json& in, std::shared_ptr<T>& out, DataContext& context) {
        if (!in.is_string())
            return context.Error("expected an art path such as \"" + std::string(ResourceJson<T>::kExample) + "\"");
        std::string error;
        // Loaded into a local first, so a failed load reports the loader's message and leaves the
        // field alone.
        std::shared_ptr<T> loaded = ResourceJson<T>::Load(in.get<std::string>(), &error);
        if (!loaded) return context.Error(error);
        out = std::move(loaded);
    }
};

template <>
struct ResourceJson<Texture2D> : ArtPathJson<Texture2D> {
    static constexpr const char* kName = "Texture2D";
    static constexpr const char* kExample = "art/textures/stone_clay_outer.png";
    static std::shared_ptr<Texture2D> Load(const std::string& path, std::string* error) {
        return ArtCache::LoadTexture(path, error);
    }
};

template <>
struct ResourceJson<Sprite> : ArtPathJson<Sprite> {
    static constexpr const char* kName = "Sprite";
    static constexpr const char* kExample = "art/sprites/icons/coin.png";
    static std::shared_ptr<Sprite> Load(const std::string& path, std::string* error) {
        return ArtCache::LoadSprite(path, error);
    }
};

template <>
struct ResourceJson<Mesh> : ArtPathJson<Mesh> {
    static constexpr const char* kName = "Mesh";
    static constexpr const char* kExample = "art/meshes/stones/tutorial_soft_a.obj";
    static std::shared_ptr<Mesh> Load(const std::string& path, std::string* error) {
        return ArtCache::LoadMesh(path, error);
    }
};

// Needs neither Load nor kExample, since it does not go through ArtPathJson and writes and reads
// its object directly.
template <>
struct ResourceJson<Material> {
    static constexpr const char* kName = "Material";
    static Json Describe(const Material& value, DataContext& context) {
        Json out;
        WriteFields(value, out, context);
        return out;
    }
    static void Read(const Json& in, std::shared_ptr<Material>& out, DataContext& context) {
        if (!in.is_object()) return context.Error("expected the material's fields, such as {\"_color\": [1, 1, 1, 1]}");
        auto material = std::make_shared<Material>();
        // The context may already hold errors from other fields, so success is judged by the count
        // not growing, not by the list being empty. With 2 errors before, 2 after accepts the
        // material and 3 drops it.
        size_t before = context.errors.size();
        ReadFields(in, *material, context);
        // The shader name is looked up only when the fields were read without errors. An unknown
        // name adds an error itself, so the last test then rejects the material too.
        if (context.errors.size() == before && FindShader(material->GetShader()) == nullptr) {
            PathScope scope(context, std::string_view("_shader"));
            context.Error("unknown shader '" + material->GetShader() + "'; the shaders are " + ShaderNames());
        }
        if (context.errors.size() == before) out = std::move(material);
    }
};

template <>
struct ResourceJson<RenderTexture> {
    static constexpr const char* kName = "RenderTexture";
    static Json Describe(const RenderTexture& value, DataContext&) {
        return Json{{"width", value.Width()}, {"height", value.Height()}, {"depthBits", value.DepthBits()}};
    }
    static void Read(const Json& in, std::shared_ptr<RenderTexture>& out, DataContext& context) {
        // Same order as names below. Width and height start at 0 so that leaving one out fails the
        // size check, while depthBits may be omitted: {"width": 256, "height": 128} gives 256 x
        // 128 with 24 depth bits.
        int size[3] = {0, 0, 24};
        const char* names[3] = {"width", "height", "depthBits"};
        if (!in.is_object()) return context.Error("expected {\"width\": 256, \"height\": 256, \"depthBits\": 24}");
        for (const auto& [key, value] : in.items()) {
            int index = 0;
            while (index < 3 && key != names[index]) ++index;
            // Opened before both checks so that an unknown key and a bad number are each reported
            // under the key concerned.
            PathScope scope(context, std::string_view(key));
            if (index == 3) return context.Error("unknown field");
            if (!ReadInteger(value, size[index], context)) return;
        }
        // Has to be rejected here, because the RenderTexture constructor would quietly raise such
        // a size to 1.
        if (size[0] <= 0 || size[1] <= 0) return context.Error("a render texture needs a width and a height above 0");
        if (size[2] != 0 && size[2] != 16 && size[2] != 24) return context.Error("depthBits is 0, 16 or 24");
        out = std::make_shared<RenderTexture>(size[0], size[1], size[2]);
    }
};

// The part common to the five resource types. T must have a ResourceJson specialisation and derive
// from enable_shared_from_this, which the reference path in Read relies on.
template <class T>
struct SharedResourceCodec {
    static void Write(const std::shared_ptr<T>& value, Json& out, DataContext& context) {
        if (!value) {
            out = nullptr;
            return;
        }
        // The context gets the first say. Only when it has no reference to offer, shown by a null
        // result, is the resource described in full.
        out = context.WriteReference(value.get());
        if (out.is_null()) out = ResourceJson<T>::Describe(*value, context);
    }
    static void Read(const Json& in, std::shared_ptr<T>& out, DataContext& context) {
        if (in.is_null()) {
            out = nullptr;
            return;
        }
        if (!IsReferenceJson(in)) return ResourceJson<T>::Read(in, out, context);
        // The lambda keeps the field's address, not a copy, so the object holding the field must
        // not move or die before the context calls it.
        std::shared_ptr<T>* field = &out;
        // The slot's callback returns an error text, empty on success. A null object clears the
        // field; an object of another type is refused and the field keeps its value.
        context.ReadReference(in, ReferenceSlot{[field](Object* object) -> std::string {
                                                    if (object == nullptr) {
                                                        *field = nullptr;
                                                        return {};
                                                    }
                                                    auto* typed = dynamic_cast<T*>(object);
                                                    if (typed == nullptr) return "wrong type";
                                                    // The context hands over a raw pointer, so the field
                                                    // has to join the existing owners. Building a new
                                                    // shared_ptr from the pointer would start a second
                                                    // count and delete the object twice. For an object
                                                    // no shared_ptr owns, lock() gives null, which
                                                    // becomes an error text instead of the exception
                                                    // shared_from_this would throw.
                                                    std::shared_ptr<T> shared = typed->weak_from_this().lock();
                                                    if (!shared) return "the " + std::string(ResourceJson<T>::kName) + " is not shared";
                                                    *field = std::move(shared);
                                                    return {};
                                                },
                                                ResourceJson<T>::kName});
    }
};
}  // namespace detail

// These specialisations only choose T; the static Write and Read come from the base. They must be
// seen before code that uses the codec for such a field.
template <>
struct JsonCodec<std::shared_ptr<Texture2D>> : detail::SharedResourceCodec<Texture2D> {};
template <>
struct JsonCodec<std::shared_ptr<Sprite>> : detail::SharedResourceCodec<Sprite> {};
template <>
struct JsonCodec<std::shared_ptr<Mesh>> : detail::SharedResourceCodec<Mesh> {};
template <>
struct JsonCodec<std::shared_ptr<Material>> : detail::SharedResourceCodec<Material> {};
template <>
struct JsonCodec<std::shared_ptr<RenderTexture>> : detail::SharedResourceCodec<RenderTexture> {};
}  // namespace Engine
