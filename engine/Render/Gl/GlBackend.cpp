/*
 * Draws meshes and the screen overlay with OpenGL, keeping GPU copies of engine objects in maps
 * keyed by instance id. A camera draw binds its target, sets the per-camera uniforms in each mesh
 * program, then walks the draw calls, fetching buffers, textures and targets through cache lookups
 * that upload on a miss or a change. The overlay goes on top in one vertex stream split into
 * batches. GL state such as the depth mask, scissor test and bound vertex array carries over
 * between calls, so each pass sets what it needs and puts back what would disturb the next.
 */
#include "engine/Render/Gl/GlBackend.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include <glm/gtc/type_ptr.hpp>

#include "engine/Core/Log.h"
#include "engine/Render/Material.h"
#include "engine/Render/Mesh.h"
#include "engine/Render/RenderTexture.h"
#include "engine/Render/Shader.h"
#include "engine/Render/Texture2D.h"

namespace Engine {
namespace {
// The attribute locations must match the order in which MeshBuffers lays out a vertex. vLocal is
// the untransformed position, so a pattern computed from it stays fixed to the mesh when the
// object moves, turns or scales.
const char* kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec3 vLocal;
void main() {
    gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0);
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv;
    vColor = aColor;
    vLocal = aPosition;
})";

// The standard surface; the stone shader adds its cracks and glow at SURFACE_EXTRA.
const char* kMeshFragmentHead = R"(#version 330 core
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec3 vLocal;
uniform sampler2D uTexture;
uniform vec4 uColor;
uniform int uLit;
uniform vec3 uAmbient;
uniform int uLightCount;
uniform vec3 uLightDirection[4];
uniform vec3 uLightColor[4];
out vec4 fragColor;
)";

// Calls three Surface functions that the text joined in before it must define. A normal of zero
// length, which MeshBuffers writes when a mesh has none, stays zero instead of being divided by
// zero; each dot product is then 0 and the surface gets only the ambient light. Emission is added
// after lighting, so it shows even in the dark.
const char* kMeshFragmentBody = R"(
void main() {
    vec4 color = texture(uTexture, vUv) * uColor * vColor;
    float crack = SurfaceCracks();
    color.rgb = mix(color.rgb, SurfaceCrackColor(), crack);
    if (uLit == 1) {
        float len = length(vNormal);
        vec3 n = len > 0.0001 ? vNormal / len : vec3(0.0);
        vec3 light = uAmbient;
        for (int i = 0; i < uLightCount; ++i) light += uLightColor[i] * max(dot(n, -uLightDirection[i]), 0.0);
        color.rgb *= light;
    }
    color.rgb += SurfaceEmission(crack);
    fragColor = color;
})";

// Neutral versions of the three functions: a crack of 0 makes the mix return the surface colour
// unchanged, and the emission adds nothing.
const char* kStandardSurface = R"(
float SurfaceCracks() { return 0.0; }
vec3 SurfaceCrackColor() { return vec3(0.0); }
vec3 SurfaceEmission(float crack) { return vec3(0.0); }
)";

// Cracks are the edges of a 3D cell pattern in the piece's own space: the first level opens as soon as a
// piece is hurt, a finer one joins past a third of its health, and both widen as it loses more. The glow
// lights the whole piece and burns brightest in its cracks.
const char* kStoneSurface = R"(
uniform float _Cracks;
uniform float _EmissionIntensity;
uniform vec4 _CrackColor;
uniform vec4 _EmissionColor;
vec3 Hash3(vec3 p) {
    p = vec3(dot(p, vec3(127.1, 311.7, 74.7)), dot(p, vec3(269.5, 183.3, 246.1)), dot(p, vec3(113.5, 271.9, 124.6)));
    return fract(sin(p) * 43758.5453);
}
float CellEdge(vec3 p) {
    vec3 cell = floor(p);
    vec3 f = fract(p);
    float d1 = 8.0, d2 = 8.0;
    for (int x = -1; x <= 1; ++x)
        for (int y = -1; y <= 1; ++y)
            for (int z = -1; z <= 1; ++z) {
                vec3 o = vec3(x, y, z);
                vec3 r = o + Hash3(cell + o) - f;
                float d = dot(r, r);
                if (d < d1) { d2 = d1; d1 = d; } else if (d < d2) { d2 = d; }
            }
    return sqrt(d2) - sqrt(d1);
}
float SurfaceCracks() {
    float c = clamp(_Cracks, 0.0, 1.0);
    if (c <= 0.0) return 0.0;
    float coarse = 1.0 - smoothstep(0.0, 0.03 + 0.12 * c, CellEdge(vLocal * 7.0));
    float fine = c > 0.33 ? (1.0 - smoothstep(0.0, 0.1 * (c - 0.33), CellEdge(vLocal * 16.0 + 3.1))) : 0.0;
    return clamp(max(coarse, fine) * (0.55 + 0.45 * c), 0.0, 1.0);
}
vec3 SurfaceCrackColor() { return _CrackColor.rgb; }
vec3 SurfaceEmission(float crack) { return _EmissionColor.rgb * max(_EmissionIntensity, 0.0) * (0.35 + 0.65 * crack); }
)";

// Turns pixels from the bottom-left into clip space. On an 800 by 600 screen the point (400, 150)
// becomes (0.5, 0.25), then (0, -0.5) after doubling and subtracting 1.
const char* kOverlayVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
    vUv = aUv;
    vColor = aColor;
})";

const char* kOverlayFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = texture(uTexture, vUv) * vColor; })";

// Returns the shader even when it does not compile; the failure is only logged, with the text cut
// to fit the buffer, and the link that follows fails and logs too.
GLuint Compile(GLenum type, const char* source) {
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024];
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        Log::Error(std::string("GL shader does not compile: ") + log);
    }
    return shader;
}

// Builds a program from two sources. As in Compile, a failure is logged and the id is still
// returned, so start-up goes on.
GLuint Link(const char* vertex, const std::string& fragment) {
    GLuint vs = Compile(GL_VERTEX_SHADER, vertex), fs = Compile(GL_FRAGMENT_SHADER, fragment.c_str());
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024];
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        Log::Error(std::string("GL program does not link: ") + log);
    }
    // The shaders are still attached, so GL only marks them here and frees them together with the
    // program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    return program;
}

// GPU copy of one mesh. A vao of 0 means that nothing has been made yet; version is the mesh
// version that was last uploaded.
struct GlMesh {
    GLuint vao = 0, vbo = 0, ebo = 0;
    uint64_t version = 0;
    std::vector<std::pair<size_t, GLsizei>> submeshes;  // byte offset, index count
};
// GPU copy of one texture, with the same convention: id 0 is not made yet, and version tells
// whether the pixels are current.
struct GlTexture {
    GLuint id = 0;
    uint64_t version = 0;
};
// Framebuffer of one render texture. It is checked by size rather than by version, since its
// pixels come from drawing and not from an upload. depth stays 0 if no depth buffer was asked for.
struct GlTarget {
    GLuint fbo = 0, color = 0, depth = 0;
    int width = 0, height = 0;
};

// One mesh program of the shader catalogue with the uniform locations it draws with.
struct GlProgram {
    // Points into the list that Shaders() returns, so that list must stay in place as long as this
    // program is used.
    const ShaderInfo* shader = nullptr;
    GLuint id = 0;
    // -1 is also what GL returns for a uniform that the linked program does not use. Setting a
    // uniform at -1 is silently ignored, so the drawing code needs no checks.
    GLint model = -1, normalMatrix = -1, color = -1, lit = -1;
    std::vector<GLint> properties;  // by the shader's property order

    void Make(const ShaderInfo& info, const char* surface) {
        shader = &info;
        // The order matters: the head has the version line and declares the inputs, the surface
        // text uses them, and the body calls the surface functions.
        id = Link(kMeshVertex, std::string(kMeshFragmentHead) + surface + kMeshFragmentBody);
        model = glGetUniformLocation(id, "uModel");
        normalMatrix = glGetUniformLocation(id, "uNormalMatrix");
        color = glGetUniformLocation(id, "uColor");
        lit = glGetUniformLocation(id, "uLit");
        // Pushed in the order of info.properties, because SetProperties pairs location i with
        // property i.
        for (const ShaderProperty& property : info.properties)
            properties.push_back(glGetUniformLocation(id, std::string(property.name).c_str()));
    }

    // Every property the shader reads, from the material or the shader's fallback, so that no value is
    // left over from the previous material drawn with this program.
    void SetProperties(const Material& material) const {
        // glUniform writes to the program in use, so the caller must have selected this one first.
        for (size_t i = 0; i < properties.size(); ++i) {
            const ShaderProperty& property = shader->properties[i];
            if (property.isColor) {
                Color value = material.GetColor(property.name, property.fallback);
                glUniform4fv(properties[i], 1, glm::value_ptr(value));
            } else {
                // The fallback is stored as a colour for both kinds of property; a plain number is
                // kept in its x.
                glUniform1f(properties[i], material.GetFloat(property.name, property.fallback.x));
            }
        }
    }
};
}  // namespace

struct GlBackend::Impl {
    std::function<void()> present;
    std::vector<GlProgram> meshPrograms;  // by the catalogue's order; the first is Standard
    GLuint overlayProgram = 0;
    GLuint overlayVao = 0, overlayVbo = 0, overlayEbo = 0;
    // Cached by instance id. Adding an entry to an unordered_map does not move the others, so a
    // reference returned by a lookup stays valid until that entry is erased.
    std::unordered_map<uint64_t, GlMesh> meshes;
    std::unordered_map<uint64_t, GlTexture> textures;
    std::unordered_map<uint64_t, GlTarget> targets;

    GLint Uniform(GLuint program, const char* name) { return glGetUniformLocation(program, name); }

    // An unknown name (a material made in code; data files are checked when read) draws as Standard.
    const GlProgram& ProgramFor(const Material& material) {
        // Compares names on each draw call, which is cheap while the catalogue is short.
        for (const GlProgram& program : meshPrograms)
            if (program.shader->name == material.GetShader()) return program;
        // Needs at least one program, so the shader catalogue must not be empty.
        return meshPrograms.front();
    }

    // Returns the GL texture, uploading it if it is new or its version has changed. The early
    // return binds nothing, so callers bind the result themselves. An upload replaces the binding
    // on the active texture unit.
    GLuint Texture(const Texture2D& texture) {
        GlTexture& t = textures[texture.GetInstanceID()];
        if (t.id != 0 && t.version == texture.Version()) return t.id;
        if (t.id == 0) glGenTextures(1, &t.id);
        glBindTexture(GL_TEXTURE_2D, t.id);
        // Tells GL that the pixel rows follow each other without padding.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     texture.GetPixels32().data());
        // Only level 0 is uploaded, so the minifying filter must be one without mipmaps; GL's
        // default expects them and would leave the texture incomplete. Filter and wrap are set
        // only along with the pixels, so a changed mode takes effect with the next new version.
        GLint filter = texture.GetFilterMode() == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
        GLint wrap = texture.GetWrapMode() == TextureWrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        t.version = texture.Version();
        return t.id;
    }

    // Returns the mesh's buffers, rebuilding their contents when the version differs. After an
    // upload no vertex array is bound, so a caller must bind m.vao after this call and not before
    // it.
    GlMesh& MeshBuffers(const Mesh& mesh) {
        GlMesh& m = meshes[mesh.GetInstanceID()];
        if (m.vao != 0 && m.version == mesh.Version()) return m;
        if (m.vao == 0) {
            glGenVertexArrays(1, &m.vao);
            glGenBuffers(1, &m.vbo);
            glGenBuffers(1, &m.ebo);
        }
        const MeshData& d = mesh.GetData();
        size_t n = d.Positions.size();
        // One interleaved vertex is 12 floats, or 48 bytes: position 3, normal 3, uv 2, colour 4.
        std::vector<float> vertices(n * 12);
        for (size_t i = 0; i < n; ++i) {
            float* v = &vertices[i * 12];
            glm::vec3 p = d.Positions[i];
            // Normals, uvs and colours may be shorter than the positions. The gaps get a zero
            // normal, a zero uv and white, which leaves the material's colour as it is.
            glm::vec3 normal = i < d.Normals.size() ? d.Normals[i] : glm::vec3(0);
            glm::vec2 uv = i < d.Uvs.size() ? d.Uvs[i] : glm::vec2(0);
            glm::vec4 c = i < d.Colors.size() ? d.Colors[i] : glm::vec4(1);
            float values[12] = {p.x, p.y, p.z, normal.x, normal.y, normal.z, uv.x, uv.y, c.r, c.g, c.b, c.a};
            std::copy(values, values + 12, v);
        }
        std::vector<uint32_t> indices;
        m.submeshes.clear();
        for (const auto& sub : d.Submeshes) {
            // The submeshes share one index buffer, one after another. With 6 and then 3 indices
            // the entries are (0, 6) and (24, 3), as 6 indices of 4 bytes come before the second.
            m.submeshes.emplace_back(indices.size() * sizeof(uint32_t), static_cast<GLsizei>(sub.size()));
            // An index past the last vertex is replaced by 0, so the GPU does not read beyond the
            // vertex buffer. The count stays the same, which keeps the submesh ranges right.
            for (uint32_t index : sub) indices.push_back(index < n ? index : 0);
        }
        glBindVertexArray(m.vao);
        glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
                     GL_STATIC_DRAW);
        // The index buffer binding is stored in the vertex array, so this must happen while m.vao
        // is bound.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ebo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
                     indices.data(), GL_STATIC_DRAW);
        const GLsizei stride = 12 * sizeof(float);
        const int sizes[4] = {3, 3, 2, 4};
        size_t offset = 0;
        // The byte offsets come out as 0, 12, 24 and 32, for locations 0 to 3 of the vertex
        // shader.
        for (GLuint a = 0; a < 4; ++a) {
            glEnableVertexAttribArray(a);
            glVertexAttribPointer(a, sizes[a], GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
            offset += sizes[a] * sizeof(float);
        }
        // Unbinding keeps a later index buffer binding from changing this mesh's vertex array.
        glBindVertexArray(0);
        m.version = mesh.Version();
        return m;
    }

    // Returns the framebuffer for a render texture, making it on first use. On a size change the
    // storage is allocated anew under the same ids, and the old picture is lost. Making or
    // resizing leaves the framebuffer bound; a hit binds nothing.
    GlTarget& Target(const RenderTexture& rt) {
        GlTarget& t = targets[rt.GetInstanceID()];
        if (t.fbo != 0 && t.width == rt.Width() && t.height == rt.Height()) return t;
        if (t.fbo == 0) {
            glGenFramebuffers(1, &t.fbo);
            glGenTextures(1, &t.color);
        }
        t.width = rt.Width();
        t.height = rt.Height();
        glBindTexture(GL_TEXTURE_2D, t.color);
        // Null data only reserves the storage, so the contents are undefined until something
        // clears or draws them.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width, t.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
        if (rt.DepthBits() > 0) {
            if (t.depth == 0) glGenRenderbuffers(1, &t.depth);
            glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
            glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, t.width, t.height);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
        }
        // An incomplete framebuffer is reported but still returned and cached, so the message does
        // not repeat on each draw.
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            Log::Error("Render texture " + rt.GetName() + " is not a complete framebuffer");
        return t;
    }

    // Null stands for the window's own framebuffer, which is 0.
    void Bind(const RenderTexture* target) { glBindFramebuffer(GL_FRAMEBUFFER, target ? Target(*target).fbo : 0); }
};

// Compiles the programs and sets up the overlay's vertex array, so the GL context must already be
// current.
GlBackend::GlBackend(std::function<void()> present) : _impl(std::make_unique<Impl>()) {
    _impl->present = std::move(present);
    for (const ShaderInfo& shader : Shaders())
        _impl->meshPrograms.emplace_back().Make(shader, shader.name == "Stone" ? kStoneSurface : kStandardSurface);
    _impl->overlayProgram = Link(kOverlayVertex, kOverlayFragment);
    glGenVertexArrays(1, &_impl->overlayVao);
    glGenBuffers(1, &_impl->overlayVbo);
    glGenBuffers(1, &_impl->overlayEbo);
    // The vertex array records the buffers and the vertex layout once. DrawOverlay later replaces
    // only the buffers' contents, which leaves this setup valid.
    glBindVertexArray(_impl->overlayVao);
    glBindBuffer(GL_ARRAY_BUFFER, _impl->overlayVbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _impl->overlayEbo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(OverlayVertex),
                          reinterpret_cast<const void*>(offsetof(OverlayVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(OverlayVertex),
                          reinterpret_cast<const void*>(offsetof(OverlayVertex, uv)));
    glEnableVertexAttribArray(2);
    // Colours are bytes, and GL_TRUE scales them to 0 to 1, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(OverlayVertex),
                          reinterpret_cast<const void*>(offsetof(OverlayVertex, color)));
    glBindVertexArray(0);
    Log::Info(std::string("GL back end: ") + reinterpret_cast<const char*>(glGetString(GL_RENDERER)) + ", " +
              reinterpret_cast<const char*>(glGetString(GL_VERSION)));
}

// Frees what is still cached, so the context must still be current here; Window drops the back end
// before it deletes the context.
GlBackend::~GlBackend() {
    for (auto& [id, m] : _impl->meshes) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ebo);
    }
    for (auto& [id, t] : _impl->textures) glDeleteTextures(1, &t.id);
    for (auto& [id, t] : _impl->targets) {
        glDeleteFramebuffers(1, &t.fbo);
        glDeleteTextures(1, &t.color);
        if (t.depth) glDeleteRenderbuffers(1, &t.depth);
    }
    glDeleteVertexArrays(1, &_impl->overlayVao);
    glDeleteBuffers(1, &_impl->overlayVbo);
    glDeleteBuffers(1, &_impl->overlayEbo);
    for (const GlProgram& program : _impl->meshPrograms) glDeleteProgram(program.id);
    glDeleteProgram(_impl->overlayProgram);
}

void GlBackend::BeginFrame(glm::ivec2 screenSize) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, screenSize.x, screenSize.y);
    // A scissor rectangle limits glClear as well as drawing, so it must be off for the whole
    // screen to be cleared.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// Draws the calls in the order given, without sorting. Transparent surfaces blend over what is
// already there, so the caller decides how they overlap.
void GlBackend::DrawCamera(const CameraView& view, std::span<const DrawCall> calls) {
    Impl& g = *_impl;
    g.Bind(view.target);
    glViewport(0, 0, view.width, view.height);
    glDisable(GL_SCISSOR_TEST);
    // glClear leaves the depth buffer alone while depth writes are off, so they are turned on
    // before clearing.
    glDepthMask(GL_TRUE);
    if (view.clearFlags == CameraClearFlags::SolidColor) {
        glClearColor(view.clearColor.r, view.clearColor.g, view.clearColor.b, view.clearColor.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (view.clearFlags == CameraClearFlags::Depth) {
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    glEnable(GL_DEPTH_TEST);
    // Equal depth passes, so of two opaque surfaces at the same depth the later one shows.
    glDepthFunc(GL_LEQUAL);
    // Meshes from the generators are not guaranteed one winding; draw both sides.
    glDisable(GL_CULL_FACE);
    // Matrices apply from the right: world to camera first, then the projection.
    glm::mat4 viewProjection = view.projection * view.view;
    // 4 is the size of the light arrays in the fragment shader; further lights are left out.
    int lightCount = std::min<int>(4, static_cast<int>(view.lights.size()));
    // Uniform values belong to a program, not to the context, so what the whole camera shares is
    // set in each program before the draws begin.
    for (const GlProgram& program : g.meshPrograms) {
        glUseProgram(program.id);
        glUniformMatrix4fv(g.Uniform(program.id, "uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
        glUniform3fv(g.Uniform(program.id, "uAmbient"), 1, glm::value_ptr(view.ambient));
        glUniform1i(g.Uniform(program.id, "uLightCount"), lightCount);
        for (int i = 0; i < lightCount; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "uLightDirection[%d]", i);
            glUniform3fv(g.Uniform(program.id, name), 1, glm::value_ptr(view.lights[i].direction));
            std::snprintf(name, sizeof name, "uLightColor[%d]", i);
            glUniform3fv(g.Uniform(program.id, name), 1, glm::value_ptr(view.lights[i].color));
        }
        glUniform1i(g.Uniform(program.id, "uTexture"), 0);
    }
    glActiveTexture(GL_TEXTURE0);
    const GlProgram* current = nullptr;
    for (const DrawCall& call : calls) {
        if (!call.mesh || !call.material) continue;
        GlMesh& m = g.MeshBuffers(*call.mesh);
        // A submesh number that the mesh does not have skips the call rather than reading outside
        // the list.
        if (call.submesh < 0 || call.submesh >= static_cast<int>(m.submeshes.size())) continue;
        const Material& material = *call.material;
        const GlProgram& program = g.ProgramFor(material);
        if (&program != current) {
            glUseProgram(program.id);
            current = &program;
        }
        // White multiplies by 1, so a material without a texture shows its plain colour through
        // the same shader.
        const Texture2D& texture = material.GetMainTexture() ? *material.GetMainTexture() : *Texture2D::WhiteTexture();
        glBindTexture(GL_TEXTURE_2D, g.Texture(texture));
        if (material.IsTransparent()) {
            glEnable(GL_BLEND);
            // Colour and alpha blend differently so that the target's alpha stays right. Alpha 0.5
            // over an opaque 1 gives 0.5 + 1 * 0.5 = 1; with the colour factors it would be 0.25 +
            // 0.5 = 0.75. Depth is still tested but not written, so a transparent surface does not
            // hide what is drawn behind it later.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            glDepthMask(GL_FALSE);
        } else {
            glDisable(GL_BLEND);
            glDepthMask(GL_TRUE);
        }
        // The inverse transpose keeps normals at right angles to the surface under uneven scale:
        // stretching x by 2 scales the normal's x by 0.5. The fragment shader restores the length.
        glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(call.model)));
        glUniformMatrix4fv(program.model, 1, GL_FALSE, glm::value_ptr(call.model));
        glUniformMatrix3fv(program.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
        glm::vec4 color = material.GetColor() * call.tint;
        glUniform4fv(program.color, 1, glm::value_ptr(color));
        glUniform1i(program.lit, material.IsLit() ? 1 : 0);
        program.SetProperties(material);
        glBindVertexArray(m.vao);
        // With an index buffer bound, GL takes the pointer argument as a byte offset into it.
        auto [offset, count] = m.submeshes[call.submesh];
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, reinterpret_cast<const void*>(offset));
    }
    glBindVertexArray(0);
    // Must be on again, since BeginFrame clears depth without setting the mask itself.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Draws over the finished picture in batch order, with no depth test, so later batches cover
// earlier ones.
void GlBackend::DrawOverlay(const OverlayList& overlay, glm::ivec2 screenSize) {
    Impl& g = *_impl;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, screenSize.x, screenSize.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(g.overlayProgram);
    glUniform2f(g.Uniform(g.overlayProgram, "uScreen"), static_cast<float>(screenSize.x),
                static_cast<float>(screenSize.y));
    glUniform1i(g.Uniform(g.overlayProgram, "uTexture"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(g.overlayVao);
    glBindBuffer(GL_ARRAY_BUFFER, g.overlayVbo);
    // Uploaded whole on each call; the batches below are ranges of this one index buffer.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(overlay.vertices.size() * sizeof(OverlayVertex)),
                 overlay.vertices.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.overlayEbo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(overlay.indices.size() * sizeof(uint32_t)),
                 overlay.indices.data(), GL_STREAM_DRAW);
    for (const OverlayBatch& batch : overlay.batches) {
        if (batch.indexCount == 0) continue;
        const Texture2D& texture = batch.texture ? *batch.texture : *Texture2D::WhiteTexture();
        glBindTexture(GL_TEXTURE_2D, g.Texture(texture));
        if (batch.clipped) {
            glEnable(GL_SCISSOR_TEST);
            // The rectangle is in pixels from the bottom-left, with its size in z and w. A
            // negative size is a GL error that would leave the previous rectangle in force, so it
            // becomes 0, which draws nothing.
            glScissor(static_cast<GLint>(batch.clipRect.x), static_cast<GLint>(batch.clipRect.y),
                      std::max(0, static_cast<GLsizei>(batch.clipRect.z)), std::max(0, static_cast<GLsizei>(batch.clipRect.w)));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        // firstIndex counts indices and GL wants bytes: a batch starting at index 6 begins at byte
        // 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(batch.firstIndex * sizeof(uint32_t)));
    }
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    glDisable(GL_BLEND);
}

// Copies the source, or the window when it is null, into dest, resizing dest to match. Rows arrive
// from the bottom up.
void GlBackend::ReadPixels(const RenderTexture* source, glm::ivec2 screenSize, Texture2D& dest) {
    glm::ivec2 size = source ? glm::ivec2(source->Width(), source->Height()) : screenSize;
    dest.Resize(size.x, size.y);
    if (source) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _impl->Target(*source).fbo);
    } else {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        // Reads the frame being drawn. The back buffer is undefined after a swap, so this has to
        // come before EndFrame.
        glReadBuffer(GL_BACK);
    }
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, dest.EditPixels32().data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    dest.Apply();
}

void GlBackend::EndFrame() {
    // Calling an empty std::function throws, so a back end made without a present callback just
    // skips this.
    if (_impl->present) _impl->present();
}

// Frees the GPU copies held for one object. The id does not tell the kind, so all three maps are
// searched; an id that was never drawn is found in none and nothing happens.
void GlBackend::ReleaseResource(uint64_t id) {
    Impl& g = *_impl;
    if (auto it = g.meshes.find(id); it != g.meshes.end()) {
        glDeleteVertexArrays(1, &it->second.vao);
        glDeleteBuffers(1, &it->second.vbo);
        glDeleteBuffers(1, &it->second.ebo);
        g.meshes.erase(it);
    }
    if (auto it = g.textures.find(id); it != g.textures.end()) {
        glDeleteTextures(1, &it->second.id);
        g.textures.erase(it);
    }
    if (auto it = g.targets.find(id); it != g.targets.end()) {
        glDeleteFramebuffers(1, &it->second.fbo);
        glDeleteTextures(1, &it->second.color);
        if (it->second.depth) glDeleteRenderbuffers(1, &it->second.depth);
        g.targets.erase(it);
    }
}
}  // namespace Engine
