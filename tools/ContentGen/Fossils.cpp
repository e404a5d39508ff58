/*
 * Builds fossil models from formulas and turns them into coloured meshes, OBJ files and icon
 * sprites. Build picks a recipe by id; a recipe makes its mesh either with Radial, which uses the
 * sign of a distance-like field, or with Tube, which sweeps a radius along a curve, and adds a
 * paint function and a viewing rotation. MakeModel then centres, colours and scales the result,
 * and the two public functions hand out the mesh or a rendered image. Shapes and colours often
 * repeat the same formula, so a change to one usually needs the other.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include <glm/geometric.hpp>

#include "tools/ContentGen/Generators.h"
#include "tools/ContentGen/Noise.h"
#include "tools/ContentGen/Random.h"
#include "tools/ContentGen/Raster.h"

namespace ContentGen {
namespace {

using glm::vec2;
using glm::vec3;
constexpr float kPi = 3.14159265358979f;

// Distance helpers: negative inside. Only the sign matters for the radial solver, the size shapes smooth unions.
float Sphere(vec3 p, vec3 c, float r) { return glm::length(p - c) - r; }
// Exact along the axes: with radius 0.5 and a point at 0.6, k0 is 1.2 and k1 is 2.4, which gives
// 0.1. The fallback covers the centre, where the division would be 0 by 0.
float Ellipsoid(vec3 p, vec3 c, vec3 r) {
    const vec3 q = p - c;
    const float k0 = glm::length(q / r), k1 = glm::length(q / (r * r));
    return k1 > 1e-9f ? k0 * (k0 - 1.0f) / k1 : -std::min({r.x, r.y, r.z});
}
// The radius runs linearly from ra to rb between the two ends. The end points must differ, since
// the squared axis length is a divisor.
float RoundCone(vec3 p, vec3 a, vec3 b, float ra, float rb) {
    const vec3 pa = p - a, ba = b - a;
    const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
    return glm::length(pa - ba * h) - (ra + (rb - ra) * h);
}
// Differences of k or more return the smaller value unchanged. Equal inputs give k / 4 less, so
// with k = 0.1 two touching parts gain a fillet of 0.025.
float Smin(float a, float b, float k) {
    const float h = std::clamp(0.5f + 0.5f * (b - a) / k, 0.0f, 1.0f);
    return b + (a - b) * h - k * h * (1.0f - h);
}
// The edges may be given in falling order, which Bone uses to fade out, but they must not be
// equal.
float Smoothstep(float e0, float e1, float x) {
    const float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}
// Distance from p to segment ab in 2D.
float Seg2(vec2 p, vec2 a, vec2 b) {
    const vec2 pa = p - a, ba = b - a;
    const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
    return glm::length(pa - ba * h);
}

using Field = std::function<float(vec3)>;
using Paint = std::function<vec3(vec3 p, vec3 n)>;

// What a recipe hands to MakeModel. `paint` runs once per vertex and before Scale, so its
// constants are in the recipe's own units; `spriteView` matters only for the icon.
struct Model {
    Mesh mesh;
    Paint paint;
    glm::mat3 spriteView{1.0f};
};

// Shape from a field, solved along rays from `centre` through a box grid stretched to `half`.
Mesh Radial(const Field& f, vec3 half, glm::ivec3 cells, vec3 centre = vec3(0.0f)) {
    Mesh m = BoxGrid(cells.x, cells.y, cells.z);
    // Stretching the grid first spreads the vertices to suit flat or long shapes.
    for (vec3& p : m.positions) p *= half;
    // Only the sign of the field is used, so recipes may return a plain 1 for outside. The centre
    // has to lie inside the shape, and folds hidden behind another surface on the same ray cannot
    // appear.
    ProjectRadially(
        m, [&](vec3 p) { return f(p + centre) < 0.0f; }, glm::length(half) * 1.25f);
    // The solving ran around the origin with the field shifted, so the mesh moves to its real
    // place afterwards.
    for (vec3& p : m.positions) p += centre;
    FlipIfInsideOut(m);
    return m;
}

// A bent tube: centre line `axis(s)`, radius `radius(s, phi)`, cross-section squashed by `flat` in the binormal.
Mesh Tube(int rings, int segments, const std::function<vec3(float)>& axis,
          const std::function<float(float, float)>& radius, float flat = 1.0f) {
    return Sweep(rings, segments, [&](float s, float phi) {
        const float e = 1e-3f;
        const vec3 c = axis(s);
        // The clamps make the difference one-sided at the tube ends; normalising hides the shorter
        // step.
        const vec3 t = glm::normalize(axis(std::min(s + e, 1.0f)) - axis(std::max(s - e, 0.0f)));
        // A tangent close to z would make the cross product vanish, hence the second reference.
        // The axes used here stay below 0.9 in z, so the frame does not flip midway along a tube.
        vec3 ref = std::fabs(t.z) < 0.9f ? vec3(0, 0, 1) : vec3(1, 0, 0);
        const vec3 n = glm::normalize(glm::cross(ref, t));
        const vec3 b = glm::cross(t, n);
        const float r = radius(s, phi);
        // For a tube along y, phi 0 points to -x and a quarter turn to +z, so `flat` thins it in
        // z.
        return c + r * (std::cos(phi) * n + flat * std::sin(phi) * b);
    });
}

// End caps for tube profiles: 0 at the ends, 1 once `len` away.
float Cap(float s, float len0, float len1) {
    // Each end follows a quarter ellipse: with length 0.06, s = 0.03 gives sqrt(1 - 0.25), about
    // 0.87. The max calls keep rounding errors from putting a negative under the root.
    float k = 1.0f;
    if (s < len0) k *= std::sqrt(std::max(0.0f, 1.0f - (1.0f - s / len0) * (1.0f - s / len0)));
    if (s > 1.0f - len1) {
        const float u = (s - (1.0f - len1)) / len1;
        k *= std::sqrt(std::max(0.0f, 1.0f - u * u));
    }
    return k;
}

vec3 C(unsigned rgb) { return vec3(Hex(rgb)); }

// ---------------------------------------------------------------------------------------------- archetypes

Model Ammonite(int d) {
    const float turns = 3.2f, growth = 2.1f; // whorl radius grows by `growth` per turn
    // Makes the spiral radius exp(b * angle) grow by 2.1 over a full turn; b is about 0.118.
    const float b = std::log(growth) / (2.0f * kPi);
    auto phase = [=](vec3 p, float& frac, float& k) {
        // Keeps the logarithm finite at the centre.
        const float r = std::max(glm::length(vec2(p)), 1e-4f);
        float th = std::atan2(p.y, p.x);
        if (th < 0.0f) th += 2.0f * kPi;
        // k falls by 1 for each step inwards by a factor of 2.1: at angle 0 it is 3.2 at radius 1
        // and 2.2 at radius 0.476. Its fraction is the position across one whorl.
        k = (std::log(r) / b - th) / (2.0f * kPi) + turns; // 0 at the outer rim's start
        frac = k - std::floor(k);
    };
    Field f = [=](vec3 p) {
        float frac, k;
        phase(p, frac, k);
        const float r = glm::length(vec2(p));
        if (k > turns || r > 1.0f) return 1.0f;
        float th = std::atan2(p.y, p.x);
        // Zero on the seams between whorls and 1 in the middle, which gives a round cross-section.
        const float whorl = std::sqrt(std::max(0.0f, 4.0f * frac * (1.0f - frac)));
        // A whole number of ribs per turn makes the pattern meet where atan2 jumps; the small
        // `frac` term slants the ribs.
        const float rib = 0.5f + 0.5f * std::cos(th * 26.0f + frac * 2.5f);
        // The constant 0.07 leaves thickness at the very centre, where the rays of Radial start.
        const float h = 0.07f + r * 0.36f * (0.25f + 0.75f * whorl) * (1.0f + 0.14f * rib * whorl);
        return std::fabs(p.z) - h;
    };
    Model m;
    m.mesh = Radial(f, vec3(1.0f, 1.0f, 0.4f), glm::ivec3(16, 16, 6) * d);
    m.paint = [=](vec3 p, vec3) {
        float frac, k;
        phase(p, frac, k);
        // The sine repeats every two whorls, so neighbouring whorls differ in tone.
        const float t = 0.5f + 0.5f * std::sin(k * 2.0f * kPi * 0.5f);
        return glm::mix(C(0xC79A62), C(0xE3C18E), t * 0.6f + 0.4f * Smoothstep(0.2f, 0.8f, frac));
    };
    m.spriteView = RotationXYZ(-0.35f, 0.25f, 0.0f);
    return m;
}

// A straight sweep along y that starts as a point and reaches its full radius of 0.24 three
// quarters of the way up.
Model Belemnite(int d) {
    Model m;
    m.mesh = Tube(
        30 * d, 16 * d, [](float s) { return vec3(0.0f, 2.4f * s - 1.2f, 0.0f); },
        [](float s, float phi) {
            const float body = 0.24f * std::pow(std::min(1.0f, s / 0.75f), 0.55f);
            // A narrow dip of 8 percent at a quarter turn, which is the +z side of this tube.
            const float groove = 1.0f - 0.08f * std::exp(-(phi - kPi * 0.5f) * (phi - kPi * 0.5f) / 0.04f);
            return body * groove * Cap(s, 0.02f, 0.06f);
        });
    m.paint = [](vec3 p, vec3) { return glm::mix(C(0x9A5A2C), C(0xD89550), Smoothstep(-1.2f, 1.0f, p.y)); };
    m.spriteView = RotationXYZ(0.3f, 0.0f, -0.75f);
    return m;
}

Model Trilobite(int d) {
    // Half the body width at height y: an ellipse that widens by up to 22 percent towards the
    // head.
    auto width = [](float y) {
        const float body = std::sqrt(std::max(0.0f, 1.0f - y * y));
        return 0.62f * body * (1.0f + 0.22f * Smoothstep(0.25f, 0.7f, y));
    };
    Field f = [=](vec3 p) {
        const float w = width(p.y);
        // Leaving early avoids dividing by a width near zero and keeps 1 - u * u positive for the
        // root below.
        if (w <= 1e-3f || std::fabs(p.x) >= w) return 1.0f;
        const float u = p.x / w;
        // The back is a height map over u, which runs from -1 to 1 across the body: a low arch
        // plus a raised middle lobe. The lines below add or take away bell-shaped bumps.
        float h = 0.16f * std::sqrt(1.0f - u * u) + 0.13f * std::exp(-u * u / 0.06f);
        if (p.y < 0.45f) h *= 1.0f - 0.16f * (0.5f + 0.5f * std::cos(p.y * kPi * 12.0f)); // thorax segments
        h -= 0.05f * std::exp(-(std::fabs(u) - 0.34f) * (std::fabs(u) - 0.34f) / 0.004f); // axial furrows
        h -= 0.05f * std::exp(-(p.y - 0.47f) * (p.y - 0.47f) / 0.002f);                    // neck furrow
        h += 0.09f * std::exp(-(u * u / 0.05f + (p.y - 0.7f) * (p.y - 0.7f) / 0.02f));     // glabella
        const float eye = (std::fabs(u) - 0.5f) * (std::fabs(u) - 0.5f) / 0.01f + (p.y - 0.66f) * (p.y - 0.66f) / 0.006f;
        h += 0.07f * std::exp(-eye);
        // The upper half follows the relief, while the underside is a flat plane at z = -0.05.
        return p.z < 0.0f ? -p.z - 0.05f : p.z - h;
    };
    Model m;
    m.mesh = Radial(f, vec3(0.75f, 1.0f, 0.3f), glm::ivec3(12, 16, 4) * d);
    m.paint = [](vec3 p, vec3) {
        // Repeats the wave and the 0.45 limit of the thorax relief so the bands of colour sit on
        // the segments.
        return glm::mix(C(0x4E4640), C(0x857566), 0.5f + 0.5f * std::cos(p.y * kPi * 12.0f) * (p.y < 0.45f ? 1.0f : 0.0f));
    };
    m.spriteView = RotationXYZ(-0.45f, 0.0f, 0.35f);
    return m;
}

Model SeaLily(int d) {
    Model m;
    auto axis = [](float s) { return vec3(0.18f * std::sin(s * kPi * 1.2f), 2.4f * s - 1.2f, 0.0f); };
    m.mesh = Tube(
        60 * d, 16 * d, axis,
        [](float s, float phi) {
            // The absolute sine gives 26 stacked discs; the power of 0.5 flattens their tops and
            // narrows the grooves.
            float r = 0.075f * (1.0f + 0.22f * std::pow(std::fabs(std::sin(s * kPi * 26.0f)), 0.5f));
            if (s < 0.08f) r += 0.1f * (1.0f - s / 0.08f); // holdfast
            if (s > 0.55f) {
                const float t = (s - 0.55f) / 0.45f;
                // The factor 0.92 stops the sine short of half a turn. There, rounding could make
                // it negative and the fractional power would give NaN.
                const float crown = 0.42f * std::pow(std::sin(kPi * std::min(t, 1.0f) * 0.92f), 0.8f);
                // Five is a whole number of lobes, so the ring closes without a step.
                const float arms = 1.0f + 0.45f * std::cos(5.0f * phi) * Smoothstep(0.15f, 0.5f, t);
                const float feather = 1.0f + 0.06f * std::sin(t * 60.0f) * Smoothstep(0.2f, 0.6f, t);
                // The crown has zero radius at t = 0, so the stem wins the max there and the
                // outline has no jump. The stem then fades out between t = 0.2 and 0.4 inside the
                // crown.
                r = std::max(r * (1.0f - Smoothstep(0.2f, 0.4f, t)), crown * arms * feather);
            }
            return r * Cap(s, 0.02f, 0.04f);
        },
        0.7f);
    m.paint = [](vec3 p, vec3) { return glm::mix(C(0xB59A78), C(0xE0CFB2), Smoothstep(-1.0f, 1.0f, p.y)); };
    m.spriteView = RotationXYZ(0.2f, 0.3f, -0.35f);
    return m;
}

// Proportions for SkullModel. Build fills it with positional braces, so moving or inserting a
// field shifts the numbers of the skulls after it.
struct Skull {
    float height;       // radius of the skull at the back
    float snout;        // snout tip x
    float snoutTip;     // radius at the tip
    float width;        // side-to-side squash
    vec3 dome;          // braincase bulge radii (0 for none)
    float eye;          // socket radius
    vec2 eyeAt;
    // Teeth on one side; the model mirrors them.
    int teeth;
    float toothLength;
    float fang;         // 0 for none
    float fangAt;       // x of the fangs
    float crest;        // 0 for none
    float jaw;          // lower jaw radius at the back
    unsigned light, dark;
};

// Joins the bony parts first, then adds teeth and fangs, and carves sockets and the mouth crease
// last, because a later union would fill them again.
Model SkullModel(const Skull& k, int d) {
    const float mouthBack = -0.3f, mouthY = -0.5f * k.height;
    auto mouthLine = [=](float x) { // y of the mouth line from the back of the jaw to the tip
        const float t = std::clamp((x - mouthBack) / (k.snout - mouthBack), 0.0f, 1.0f);
        return mouthY + t * (0.6f * k.height - 0.5f * k.snoutTip - 0.05f) * 0.5f - t * 0.05f;
    };
    Field f = [=](vec3 p) {
        // Dividing z by the width lets round parts be solved as circles and come out narrower.
        // Teeth, fangs and carvings use the unscaled p, so their side offsets carry the width
        // factor themselves.
        const vec3 q(p.x, p.y, p.z / k.width);
        float s = RoundCone(q, vec3(-0.5f, 0.0f, 0.0f), vec3(k.snout, -0.3f * k.height, 0.0f), k.height, k.snoutTip);
        // Skipped for a zero dome, whose radii would be divisors.
        if (k.dome.x > 0.0f) s = Smin(s, Ellipsoid(q, vec3(-0.4f, 0.15f, 0.0f), k.dome), 0.1f);
        // Cuts away what lies below a plane; for height 0.44 that is y = -0.33. It comes before
        // the jaw, which would otherwise lose its underside.
        s = std::max(s, mouthY - 0.25f * k.height - q.y); // flat palate
        // Lower jaw under the upper one, with a crease between them.
        const float jaw = RoundCone(q, vec3(-0.55f, mouthY - 0.35f * k.jaw, 0.0f),
                                    vec3(k.snout * 0.92f, mouthLine(k.snout) - 0.6f * k.snoutTip, 0.0f), k.jaw, k.jaw * 0.45f);
        s = Smin(s, jaw, 0.02f);
        if (k.crest > 0.0f) s = Smin(s, Ellipsoid(q, vec3(-0.8f, 0.35f, 0.0f), vec3(k.crest, 0.12f, 0.12f)), 0.12f);
        for (int i = 0; i < k.teeth; ++i) {
            // Puts each tooth in the middle of an equal slot: with a snout of 0.75 and 7 teeth,
            // slots are about 0.104 wide and the teeth run from x = -0.048 to 0.578.
            const float x = -0.1f + (k.snout - 0.12f + 0.1f) * (static_cast<float>(i) + 0.5f) / static_cast<float>(k.teeth);
            // Lengths vary between half and the full `toothLength` in a repeatable pattern,
            // without a random source.
            const float len = k.toothLength * (0.75f + 0.25f * std::sin(static_cast<float>(i) * 2.3f));
            const float y = mouthLine(x) + 0.02f;
            // Side width of the skull at x, following the same linear taper as the main cone, so
            // the teeth stay near its edge.
            const float zr = k.width * 0.9f * (k.height + (k.snoutTip - k.height) * std::clamp((x + 0.5f) / (k.snout + 0.5f), 0.0f, 1.0f));
            for (float side : {-1.0f, 1.0f})
                s = std::min(s, RoundCone(p, vec3(x, y + 0.03f, side * zr * 0.92f), vec3(x + 0.015f, y - len, side * zr * 0.95f),
                                          0.04f, 0.006f));
        }
        if (k.fang > 0.0f)
            for (float side : {-1.0f, 1.0f}) {
                const float y = mouthLine(k.fangAt) + 0.05f;
                const vec3 root(k.fangAt, y, side * k.width * k.snoutTip * 0.7f);
                s = Smin(s, RoundCone(p, root, root + vec3(0.07f, -k.fang, 0.0f), 0.055f, 0.01f), 0.03f);
            }
        for (float side : {-1.0f, 1.0f}) {
            // Eye socket and the opening in front of it, pressed into each side.
            const float zr = k.width * k.height;
            // Taking the max with a negated distance carves. The sphere's centre lies 0.35 radii
            // beyond the nominal side: for a side at 0.242 and a socket of 0.13 it reaches in to z
            // = 0.1575.
            s = std::max(s, -Sphere(p, vec3(k.eyeAt.x, k.eyeAt.y, side * (zr + k.eye * 0.35f)), k.eye));
            s = std::max(s, -Ellipsoid(p, vec3(k.eyeAt.x + 0.3f, k.eyeAt.y - 0.1f, side * (zr * 0.9f + 0.06f)),
                                        vec3(0.16f, 0.07f, 0.1f)));
            // Mouth crease.
            const float crease = Ellipsoid(p, vec3(0.5f * (mouthBack + k.snout), mouthLine(0.3f) - 0.02f, side * zr * 1.1f),
                                           vec3(0.7f * (k.snout - mouthBack), 0.025f, 0.12f));
            s = std::max(s, -crease);
        }
        return s;
    };
    Model m;
    // The rays start slightly back and down from the origin, within the braincase end of the main
    // cone.
    m.mesh = Radial(f, vec3(1.1f, 0.75f, 0.5f), glm::ivec3(22, 14, 8) * d, vec3(-0.1f, -0.05f, 0.0f));
    const vec3 light = C(k.light), dark = C(k.dark);
    m.paint = [light, dark](vec3 p, vec3) { return glm::mix(dark, light, Smoothstep(-0.45f, 0.3f, p.y)); };
    m.spriteView = RotationXYZ(0.12f, 0.4f, 0.0f);
    return m;
}

Model Cone(int d, float length, float base, float curve, float flat, bool fluted, unsigned light, unsigned dark) {
    Model m;
    m.mesh = Tube(
        36 * d, 16 * d,
        [=](float s) {
            const float a = curve * s;
            // Follows a circular arc whose length stays `length`; 1.9 with length 1.2 bends
            // through 1.9 radians on a radius of about 0.63. Nearly straight shapes use a line, as
            // `curve` is a divisor.
            return curve > 1e-3f ? vec3((1.0f - std::cos(a)) / curve * length, std::sin(a) / curve * length - 0.5f * length, 0.0f)
                                 : vec3(0.0f, length * (s - 0.5f), 0.0f);
        },
        [=](float s, float phi) {
            // Tapers to nothing at the tip, with a flare of up to 35 percent over the first 15
            // percent.
            float r = base * std::pow(1.0f - s, 0.85f) * (1.0f + 0.35f * (1.0f - Smoothstep(0.0f, 0.15f, s)));
            if (fluted) r *= 1.0f + 0.05f * std::cos(9.0f * phi + 5.0f * s);
            // The tip needs almost no cap because the taper already closes it.
            return r * Cap(s, 0.05f, 0.0001f);
        },
        flat);
    const vec3 l = C(light), dk = C(dark);
    m.paint = [=](vec3 p, vec3) { return glm::mix(dk, l, Smoothstep(-0.5f * length, 0.4f * length, p.y)); };
    m.spriteView = RotationXYZ(0.2f, 0.4f, -0.3f);
    return m;
}

Model Ovoid(int d, vec3 radii, float lumps, float egg, unsigned light, unsigned dark, std::uint32_t seed) {
    Field f = [=](vec3 p) {
        // Widens the shape upwards: with egg 0.12 the factor is about 1.10 at y = 0.85 and 0.90 at
        // y = -0.85.
        const float taper = 1.0f + egg * p.y;
        vec3 q = p / vec3(taper, 1.0f, taper);
        // Adds coarse lumps and finer ones a quarter as strong, each layer with its own seed.
        // Subtracting the sum below makes positive noise push the surface outwards.
        const float n = lumps * Fbm3(p * 3.0f, seed, 3) + 0.25f * lumps * Fbm3(p * 12.0f, seed + 9, 2);
        return Ellipsoid(q, vec3(0.0f), radii) - n;
    };
    Model m;
    // The grid is a fifth larger than the ellipsoid in each direction.
    m.mesh = Radial(f, radii * 1.2f, glm::ivec3(14, 16, 12) * d);
    const vec3 l = C(light), dk = C(dark);
    m.paint = [=](vec3 p, vec3) { return glm::mix(dk, l, 0.5f + 0.5f * Fbm3(p * 4.0f, seed + 2, 3)); };
    m.spriteView = RotationXYZ(0.2f, 0.3f, -0.3f);
    return m;
}

// A rock slab with a raised fossil: `relief(x, y)` is the height above the slab top (0 where there is none).
Model Slab(int d, vec2 half, const std::function<float(vec2)>& relief, unsigned slabColor, unsigned fossilColor,
           std::uint32_t seed) {
    const float thick = 0.13f;
    Field f = [=](vec3 p) {
        const vec2 q(p.x, p.y);
        // The fixed third coordinate gives the ragged outline the same shape through the whole
        // thickness.
        const float edge = 1.0f + 0.05f * ValueNoise3(vec3(q * 3.0f, 1.0f), seed);
        const vec2 k = glm::abs(q) / (half * edge);
        // The fourth power turns an ellipse into a rectangle with rounded corners; the value is 1
        // on the rim.
        const float outline = std::pow(std::pow(k.x, 4.0f) + std::pow(k.y, 4.0f), 0.25f);
        // Must come before the root below, which would be negative outside the rim.
        if (outline >= 1.0f) return 1.0f;
        // The eighth power keeps the top flat until close to the rim: without relief it is about
        // 0.130 halfway out, 0.114 at 0.9 and 0.065 at the edge.
        const float top = thick * (0.5f + 0.5f * std::sqrt(1.0f - std::pow(outline, 8.0f))) + relief(q);
        return p.z > 0.0f ? p.z - top : -p.z - thick * 0.8f;
    };
    Model m;
    // Grid density follows the slab size, rounded down: a half size of 1.0 by 0.65 gives 30 by 19
    // cells before the detail factor.
    m.mesh = Radial(f, vec3(half, 0.2f), glm::ivec3(static_cast<int>(half.x * 30.0f), static_cast<int>(half.y * 30.0f), 3) * d);
    const vec3 slab = C(slabColor), fossil = C(fossilColor);
    m.paint = [=](vec3 p, vec3) {
        const float h = relief(vec2(p.x, p.y));
        const vec3 stone = slab * (0.93f + 0.07f * Fbm3(p * 6.0f, seed + 1, 3));
        // Colour comes from the same relief as the shape. Heights above 0.012 take the full fossil
        // colour, while a wing membrane of 0.008 takes about 65 percent of it.
        return glm::mix(stone, fossil, Smoothstep(0.002f, 0.012f, h));
    };
    m.spriteView = RotationXYZ(-0.35f, 0.0f, 0.0f);
    return m;
}

// A rounded ridge: full height on the line, about 87 percent halfway out and zero from `width` on.
// The early exit also keeps the root valid.
float Ridge(float dist, float width, float height) {
    const float t = dist / width;
    return t >= 1.0f ? 0.0f : height * std::sqrt(1.0f - t * t);
}

// Parts are merged with max throughout, so crossing ridges do not pile up in height.
float FernRelief(vec2 p) {
    float h = 0.0f;
    auto rachis = [](float y) { return 0.12f * std::sin(y * 1.4f); };
    if (p.y > -0.95f && p.y < 0.95f) h = Ridge(std::fabs(p.x - rachis(p.y)), 0.025f, 0.035f);
    for (int i = 0; i < 14; ++i) {
        const float y0 = -0.8f + 0.12f * static_cast<float>(i);
        const float side = i % 2 == 0 ? 1.0f : -1.0f;
        // Leaflets shorten towards the top, from 0.5 for the first to about 0.15 for the last.
        const float len = 0.5f * (1.0f - 0.75f * static_cast<float>(i) / 14.0f);
        const vec2 a(rachis(y0), y0), b = a + len * glm::normalize(vec2(side, 0.55f));
        // Each leaflet: a tapering ridge with lobes along it.
        const vec2 ab = b - a;
        const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
        const float dist = glm::length(p - (a + ab * t));
        const float lobes = 1.0f + 0.35f * std::cos(t * kPi * 9.0f);
        // Both width factors stay above zero, which Ridge needs because it divides by the width.
        h = std::max(h, Ridge(dist, 0.06f * (1.0f - 0.8f * t) * lobes, 0.025f));
    }
    return h;
}

float FishRelief(vec2 p) {
    float h = 0.0f;
    auto spine = [](float x) { return 0.06f * std::sin(x * 2.2f); };
    if (p.x > -0.72f && p.x < 0.5f) h = Ridge(std::fabs(p.y - spine(p.x)), 0.03f, 0.04f);
    for (int i = 0; i < 15; ++i) {
        const float x = -0.62f + 0.075f * static_cast<float>(i);
        // Rib length follows a half sine: about 0.09 at both ends and 0.32 for the middle one, i =
        // 7. Ribs lean back towards the tail at negative x.
        const float len = 0.32f * std::sin(kPi * (static_cast<float>(i) + 1.5f) / 17.0f);
        for (float side : {-1.0f, 1.0f}) {
            const vec2 a(x, spine(x)), b(x - 0.1f, spine(x) + side * len);
            h = std::max(h, Ridge(Seg2(p, a, b), 0.013f, 0.025f));
        }
    }
    // Skull, jaw and eye.
    const vec2 head(0.62f, 0.0f);
    const float hd = glm::length((p - head) / vec2(0.22f, 0.2f));
    // A domed ellipse for the skull, with a small bell-shaped dent taken out for the eye.
    if (hd < 1.0f) h = std::max(h, 0.05f * std::sqrt(1.0f - hd * hd) - 0.035f * std::exp(-glm::dot(p - vec2(0.67f, 0.05f), p - vec2(0.67f, 0.05f)) / 0.003f));
    // Tail fin rays.
    for (int i = 0; i < 9; ++i) {
        // Spreads nine rays evenly between -0.7 and 0.7 radians around the tail root.
        const float a = -0.7f + 1.4f * static_cast<float>(i) / 8.0f;
        const vec2 root(-0.72f, spine(-0.72f));
        h = std::max(h, Ridge(Seg2(p, root, root + 0.32f * vec2(-std::cos(a), std::sin(a))), 0.012f, 0.022f));
    }
    // Dorsal and belly fins.
    for (int i = 0; i < 6; ++i) {
        const float x = -0.25f + 0.05f * static_cast<float>(i);
        h = std::max(h, Ridge(Seg2(p, vec2(x, 0.33f), vec2(x - 0.1f, 0.48f)), 0.01f, 0.018f));
        h = std::max(h, Ridge(Seg2(p, vec2(x - 0.15f, -0.3f), vec2(x - 0.24f, -0.43f)), 0.01f, 0.018f));
    }
    return h;
}

float DragonflyRelief(vec2 p) {
    float h = 0.0f;
    // Head, thorax, long segmented abdomen down the slab.
    h = std::max(h, Ridge(glm::length((p - vec2(0.0f, 0.7f)) / vec2(1.0f, 0.9f)), 0.09f, 0.05f));
    // Dividing by 1.6 in y stretches the blob, so a radius of 0.08 becomes 0.128 along the body.
    h = std::max(h, Ridge(glm::length((p - vec2(0.0f, 0.5f)) / vec2(1.0f, 1.6f)), 0.08f, 0.055f));
    if (p.y < 0.42f && p.y > -0.9f) {
        // The absolute cosine repeats every 1/7, which sets the segment length; the next line also
        // thins the abdomen towards its end.
        const float seg = 0.85f + 0.15f * std::fabs(std::cos((p.y + 0.9f) * kPi * 7.0f));
        h = std::max(h, Ridge(std::fabs(p.x), 0.045f * seg * (1.0f - 0.3f * (0.42f - p.y)), 0.04f));
    }
    // Four wings: a flat membrane with raised edges and veins.
    const vec2 roots[2] = {vec2(0.0f, 0.52f), vec2(0.0f, 0.4f)};
    for (int w = 0; w < 4; ++w) {
        // An even w is the right wing and an odd one the left; 0 and 1 form the front pair, 2 and
        // 3 the hind pair.
        const float side = w % 2 == 0 ? 1.0f : -1.0f;
        const vec2 root = roots[w / 2];
        const vec2 dir = glm::normalize(vec2(side, w < 2 ? 0.18f : -0.12f));
        const vec2 nrm(-dir.y, dir.x);
        const vec2 q = p - root;
        // Coordinates in the wing's own frame, so the tests below need no angles.
        const float along = glm::dot(q, dir), across = glm::dot(q, nrm);
        const float len = w < 2 ? 0.9f : 0.82f;
        if (along < 0.03f || along > len) continue;
        const float width = 0.13f * std::sin(kPi * along / len) + 0.02f;
        const float e = std::fabs(across) / width;
        if (e >= 1.0f) continue;
        float wing = 0.008f;
        // The order decides which height wins: the raised edge replaces the membrane, and a vein
        // in turn replaces the edge.
        if (e > 0.85f) wing = 0.018f;
        // Cross veins repeat every 1/30 along the wing, and one lengthwise vein runs where
        // |across| is below 0.006.
        const float veins = std::min(std::fabs(std::fmod(along * 30.0f, 1.0f) - 0.5f), std::fabs(across) * 20.0f);
        if (veins < 0.12f) wing = 0.015f;
        h = std::max(h, wing);
    }
    return h;
}

float BirdRelief(vec2 p) {
    float h = 0.0f;
    // Captures h by reference, so a call raises the relief in place.
    auto bone = [&](vec2 a, vec2 b, float r, float height) { h = std::max(h, Ridge(Seg2(p, a, b), r, height)); };
    // Body, curled-back neck and head (the classic pose), legs and the long bony tail.
    h = std::max(h, Ridge(glm::length((p - vec2(0.0f, 0.0f)) / vec2(1.0f, 1.4f)), 0.17f, 0.05f));
    bone({0.05f, 0.2f}, {0.2f, 0.42f}, 0.035f, 0.04f);
    bone({0.2f, 0.42f}, {0.08f, 0.6f}, 0.035f, 0.04f);
    h = std::max(h, Ridge(glm::length((p - vec2(-0.02f, 0.62f)) / vec2(1.4f, 1.0f)), 0.07f, 0.045f));
    bone({-0.02f, 0.62f}, {-0.2f, 0.6f}, 0.02f, 0.035f);
    bone({0.0f, -0.18f}, {0.0f, -0.8f}, 0.025f, 0.035f);
    // Nine pairs of tail feathers, from y = -0.3 down to -0.78.
    for (int i = 0; i < 9; ++i) {
        const float y = -0.3f - 0.06f * static_cast<float>(i);
        for (float side : {-1.0f, 1.0f}) bone({0.0f, y}, {side * 0.16f, y - 0.1f}, 0.014f, 0.02f);
    }
    bone({0.05f, -0.15f}, {0.3f, -0.42f}, 0.025f, 0.035f);
    bone({0.3f, -0.42f}, {0.26f, -0.7f}, 0.02f, 0.03f);
    bone({-0.05f, -0.15f}, {-0.28f, -0.45f}, 0.025f, 0.035f);
    bone({-0.28f, -0.45f}, {-0.34f, -0.7f}, 0.02f, 0.03f);
    // Spread wings: arm bones and fanned feathers.
    for (float side : {-1.0f, 1.0f}) {
        const vec2 shoulder(side * 0.12f, 0.15f), elbow(side * 0.42f, 0.3f), hand(side * 0.7f, 0.22f);
        bone(shoulder, elbow, 0.025f, 0.04f);
        bone(elbow, hand, 0.02f, 0.035f);
        bone(hand, hand + vec2(side * 0.07f, 0.1f), 0.012f, 0.03f);
        for (int i = 0; i < 10; ++i) {
            const float t = static_cast<float>(i) / 9.0f;
            const vec2 root = glm::mix(elbow, hand, t);
            // Feathers turn from -0.6 to -1.5 radians towards the hand, and the next line shortens
            // them from 0.38 to 0.32.
            const float a = -0.6f - 0.9f * t;
            const vec2 tip = root + (0.38f - 0.06f * t) * vec2(side * std::cos(a), std::sin(a));
            bone(root, tip, 0.03f, 0.014f);
        }
    }
    return h;
}

// Makes a shell from two maps: `outline` is below 1 inside the rim and `groove` is the depth cut
// into the top.
Model Dome(int d, float height, const std::function<float(vec2)>& groove, std::function<float(vec2)> outline,
           unsigned light, unsigned dark) {
    Field f = [=](vec3 p) {
        const vec2 q(p.x, p.y);
        const float o = outline(q);
        // Keeps 1 - o * o positive for the roots that follow.
        if (o >= 1.0f) return 1.0f;
        const float top = 0.04f + height * std::sqrt(1.0f - o * o) - groove(q);
        // The underside bulges by only 15 percent of the height: with 0.42 the centre spans from
        // 0.46, less the groove, down to -0.143.
        return p.z > 0.0f ? p.z - top : -p.z - 0.08f - 0.15f * height * std::sqrt(1.0f - o * o);
    };
    Model m;
    m.mesh = Radial(f, vec3(1.0f, 1.0f, height + 0.1f), glm::ivec3(16, 16, 6) * d);
    const vec3 l = C(light), dk = C(dark);
    // Depths of 0.03 and more get the full dark colour.
    m.paint = [=](vec3 p, vec3) { return glm::mix(l, dk, Smoothstep(0.0f, 0.03f, groove(vec2(p.x, p.y)))); };
    m.spriteView = RotationXYZ(-0.55f, 0.0f, 0.25f);
    return m;
}

Model Turtle(int d) {
    // One seed per shell plate: 5 along the middle, 8 beside them and 24 around the rim. The rim
    // ellipse uses the same 0.8 to 1 ratio as the outline passed to Dome.
    std::vector<vec2> seeds;
    for (int i = 0; i < 5; ++i) seeds.emplace_back(0.0f, -0.62f + 0.31f * static_cast<float>(i));
    for (int i = 0; i < 4; ++i)
        for (float side : {-1.0f, 1.0f}) seeds.emplace_back(side * 0.5f, -0.5f + 0.33f * static_cast<float>(i));
    for (int i = 0; i < 24; ++i) {
        const float a = 2.0f * kPi * (static_cast<float>(i) + 0.5f) / 24.0f;
        seeds.emplace_back(0.86f * 0.8f * std::cos(a), 0.86f * std::sin(a));
    }
    // Copies the seeds, since the function lives on in the model after this one returns.
    auto groove = [seeds](vec2 q) {
        float f1 = 1e9f, f2 = 1e9f;
        for (const vec2& s : seeds) {
            const float dd = glm::length(q - s);
            if (dd < f1) {
                // The old nearest distance has to move to second place before it is overwritten.
                f2 = f1;
                f1 = dd;
            } else if (dd < f2) {
                f2 = dd;
            }
        }
        // The two distances are equal on the border between plates, so the groove is 0.035 deep
        // there. A difference of 0.02 leaves 0.021, and 0.05 or more leaves none.
        return 0.035f * std::max(0.0f, 1.0f - (f2 - f1) / 0.05f);
    };
    return Dome(d, 0.42f, groove, [](vec2 q) { return glm::length(q / vec2(0.8f, 1.0f)); }, 0xA3845E, 0x5E4630);
}

Model Brachiopod(int d) {
    auto outline = [](vec2 q) {
        // Rounded fan widest below the hinge, with a beak at the top.
        const float y = (q.y + 0.1f) / 0.95f;
        // The added 0.05 keeps the width above zero, as the next line divides by it.
        const float w = 0.9f * std::sqrt(std::max(0.0f, 1.0f - y * y)) * (1.0f - 0.35f * Smoothstep(0.0f, 1.0f, y)) + 0.05f;
        return std::max(std::fabs(q.x) / w, std::fabs(y));
    };
    auto groove = [](vec2 q) {
        const vec2 beak(0.0f, 0.82f);
        // Angle and distance around the beak: the angle drives the fan of ribs, the distance the
        // growth lines.
        const float a = std::atan2(q.x, beak.y - q.y);
        const float r = glm::length(q - beak);
        const float ribs = 0.5f + 0.5f * std::cos(a * 34.0f);
        // The sixth power narrows the cosine crests into thin lines.
        const float growth = std::pow(0.5f + 0.5f * std::cos(r * 38.0f), 6.0f);
        // Ribs fade in away from the beak, where they would crowd together. The two parts sum to
        // at most 0.03, the depth at which Dome's paint is fully dark.
        return 0.018f * ribs * Smoothstep(0.15f, 0.5f, r) + 0.012f * growth;
    };
    return Dome(d, 0.4f, groove, outline, 0xD8C3A0, 0x8E7352);
}

Model Block(int d, unsigned light, unsigned dark) { // mammoth molar: ridged chewing face on a squarish block
    Field f = [](vec3 p) {
        const vec3 k = glm::abs(p) / vec3(0.95f, 0.55f, 0.45f);
        // Fourth powers make a block with rounded edges; the surface is where the root equals 1.
        float s = std::pow(std::pow(k.x, 4.0f) + std::pow(k.y, 4.0f) + std::pow(k.z, 4.0f), 0.25f) - 1.0f;
        // Raising the field cuts grooves into the top. The fade starts from zero at y = 0.2, so no
        // step appears there.
        if (p.y > 0.2f) s += 0.06f * (0.5f + 0.5f * std::cos(p.x * kPi * 11.0f)) * Smoothstep(0.2f, 0.55f, p.y);
        // Roots below.
        for (float x : {-0.5f, 0.0f, 0.5f})
            s = Smin(s, RoundCone(p, vec3(x, -0.3f, 0.0f), vec3(x * 1.1f, -0.8f, 0.0f), 0.2f, 0.08f), 0.08f);
        // Halving leaves the sign, and so the surface, unchanged.
        return s * 0.5f;
    };
    Model m;
    m.mesh = Radial(f, vec3(1.0f, 0.85f, 0.5f), glm::ivec3(18, 14, 8) * d);
    const vec3 l = C(light), dk = C(dark);
    m.paint = [=](vec3 p, vec3) {
        // Must keep the frequency of the ridges above, or the colour bands drift off them.
        const float band = 0.5f + 0.5f * std::cos(p.x * kPi * 11.0f);
        return p.y > -0.3f ? glm::mix(dk, l, 0.35f + 0.65f * band) : dk * 0.9f;
    };
    m.spriteView = RotationXYZ(0.35f, 0.5f, 0.0f);
    return m;
}

Model Vertebra(int d) {
    Field f = [](vec3 p) {
        float s = Ellipsoid(p, vec3(0.0f, -0.42f, 0.0f), vec3(0.34f, 0.3f, 0.3f));
        s = Smin(s, RoundCone(p, vec3(0.0f, -0.1f, -0.05f), vec3(-0.06f, 0.95f, -0.1f), 0.12f, 0.06f), 0.1f);
        for (float side : {-1.0f, 1.0f})
            s = Smin(s, RoundCone(p, vec3(0.0f, -0.15f, 0.0f), vec3(side * 0.72f, -0.05f, -0.05f), 0.1f, 0.05f), 0.08f);
        s = Smin(s, Ellipsoid(p, vec3(0.0f, -0.08f, 0.0f), vec3(0.24f, 0.16f, 0.2f)), 0.06f);
        // Carved after the unions so they cannot fill it. It spans z = 0.12 to 0.36, so it is a
        // dent in the front rather than a hole through the bone.
        s = std::max(s, -Ellipsoid(p, vec3(0.0f, -0.08f, 0.24f), vec3(0.1f, 0.08f, 0.12f))); // spinal canal
        return s;
    };
    Model m;
    m.mesh = Radial(f, vec3(0.85f, 1.0f, 0.4f), glm::ivec3(14, 16, 8) * d, vec3(0.0f, -0.2f, 0.0f));
    m.paint = [](vec3 p, vec3) { return glm::mix(C(0x8C6A48), C(0xD7BE96), Smoothstep(-0.7f, 0.6f, p.y)); };
    m.spriteView = RotationXYZ(0.2f, 0.35f, 0.0f);
    return m;
}

Model Bone(int d, float length, float shaft, float heads, unsigned light, unsigned dark) {
    Model m;
    m.mesh = Tube(
        44 * d, 18 * d, [=](float s) { return vec3(0.0f, length * (s - 0.5f), 0.0f); },
        [=](float s, float phi) {
            // 1 at both ends and 0 along the middle half; the first call has its edges reversed to
            // fall instead of rise.
            const float end = std::max(Smoothstep(0.25f, 0.0f, s), Smoothstep(0.75f, 1.0f, s));
            // With shaft 0.2 and heads 1.1 the ends swell to 0.42 before the bulges and the cap.
            float r = shaft * (1.0f + heads * end * end);
            // The clamped cosine thickens just one side, around phi 0, while the absolute sine
            // below peaks on two opposite sides.
            if (s > 0.82f) r *= 1.0f + 0.35f * Smoothstep(0.82f, 0.95f, s) * std::max(0.0f, std::cos(phi)); // femoral head
            if (s < 0.15f) r *= 1.0f + 0.18f * std::fabs(std::sin(phi)); // two condyles
            return r * Cap(s, 0.06f, 0.06f);
        },
        0.8f);
    const vec3 l = C(light), dk = C(dark);
    m.paint = [=](vec3 p, vec3) { return glm::mix(dk, l, 0.55f + 0.45f * Fbm3(p * 5.0f, 77u, 2)); };
    m.spriteView = RotationXYZ(0.2f, 0.3f, -0.8f);
    return m;
}

Model Tusk(int d) {
    Model m;
    m.mesh = Tube(
        56 * d, 16 * d,
        [](float s) {
            const float a = 2.3f * s;
            // An arc of 2.3 radians with radius 0.9; the squared term lifts the tip out of the
            // plane by 0.25.
            return vec3(std::sin(a) * 0.9f - 0.6f, -std::cos(a) * 0.9f + 0.25f, 0.25f * s * s);
        },
        [](float s, float) { return 0.2f * (1.0f - 0.78f * s) * (1.0f + 0.01f * std::sin(s * 90.0f)) * Cap(s, 0.03f, 0.05f); });
    m.paint = [](vec3 p, vec3) { return glm::mix(C(0xD8C9A6), C(0xF2E9D2), 0.5f + 0.5f * std::sin(p.x * 20.0f)); };
    m.spriteView = RotationXYZ(0.2f, 0.2f, 0.2f);
    return m;
}

Model Wood(int d) {
    Model m;
    m.mesh = Tube(
        28 * d, 24 * d, [](float s) { return vec3(1.6f * (s - 0.5f), 0.0f, 0.0f); },
        [](float s, float phi) {
            // 17 is a whole number of ridges, and the noise in the next line is read on a circle
            // of cos and sin, so the bark meets itself after a full turn.
            const float bark = 1.0f + 0.06f * std::cos(phi * 17.0f + 2.0f * std::sin(s * 9.0f)) +
                               0.05f * ValueNoise3(vec3(std::cos(phi) * 2.0f, std::sin(phi) * 2.0f, s * 6.0f), 5u);
            return 0.42f * bark * Cap(s, 0.015f, 0.015f);
        });
    m.paint = [](vec3 p, vec3 n) {
        // The log runs along x, so a normal pointing mostly along x marks an end. This works
        // because MakeModel computes normals before painting.
        if (std::fabs(n.x) > 0.75f) { // cut ends show growth rings
            const float r = glm::length(vec2(p.y, p.z));
            return glm::mix(C(0xB7744A), C(0xE0A070), 0.5f + 0.5f * std::sin(r * 60.0f));
        }
        return glm::mix(C(0x6E4A34), C(0x9A6A48), 0.5f + 0.5f * std::cos(std::atan2(p.z, p.y) * 17.0f));
    };
    m.spriteView = RotationXYZ(0.35f, -0.7f, 0.0f);
    return m;
}

// Matches ids exactly, including case. `d` multiplies the grid or ring counts, so a higher value
// gives a finer mesh of the same shape.
Model Build(const std::string& id, int d) {
    if (id == "ammonite") return Ammonite(d);
    if (id == "belemnite") return Belemnite(d);
    if (id == "trilobite") return Trilobite(d);
    if (id == "sealily") return SeaLily(d);
    if (id == "ichthyosaurskull")
        return SkullModel({0.26f, 1.1f, 0.045f, 0.9f, {0.3f, 0.26f, 0.26f}, 0.17f, {-0.3f, 0.1f}, 14, 0.05f, 0.0f, 0.0f, 0.0f, 0.07f, 0xB59872, 0x6E5440}, d);
    if (id == "dinotooth") return Cone(d, 1.5f, 0.3f, 0.55f, 0.6f, false, 0xE8DCC2, 0x8C6A48);
    if (id == "dinoegg") return Ovoid(d, vec3(0.62f, 0.85f, 0.62f), 0.02f, 0.12f, 0xB9A890, 0x7A6A58, 11u);
    if (id == "raptorclaw") return Cone(d, 1.2f, 0.26f, 1.9f, 0.55f, false, 0x5E5048, 0x2C2420);
    if (id == "triceratopshorn") return Cone(d, 1.7f, 0.32f, 0.35f, 0.85f, true, 0xC9B08A, 0x6A5038);
    if (id == "tyrannosaurskull")
        return SkullModel({0.44f, 0.75f, 0.15f, 0.55f, {0.0f, 0.0f, 0.0f}, 0.13f, {-0.42f, 0.16f}, 7, 0.24f, 0.0f, 0.0f, 0.0f, 0.09f, 0xA48A6C, 0x4F3C2C}, d);
    if (id == "fernleaf") return Slab(d, vec2(0.8f, 1.0f), FernRelief, 0xCFC3A6, 0x4E5A38, 21u);
    if (id == "fossilfish") return Slab(d, vec2(1.0f, 0.65f), FishRelief, 0xD9CDB0, 0x6B4C36, 22u);
    if (id == "dragonfly") return Slab(d, vec2(1.0f, 1.0f), DragonflyRelief, 0xC8BFA8, 0x4A4038, 23u);
    if (id == "turtleshell") return Turtle(d);
    if (id == "firstbird") return Slab(d, vec2(1.0f, 1.0f), BirdRelief, 0xD8CCB0, 0x5A4634, 24u);
    if (id == "mammothmolar") return Block(d, 0xEDE3CB, 0x7D6448);
    if (id == "bisonvertebra") return Vertebra(d);
    if (id == "cavebearskull")
        return SkullModel({0.3f, 0.6f, 0.16f, 0.75f, {0.45f, 0.34f, 0.3f}, 0.09f, {-0.02f, 0.06f}, 4, 0.05f, 0.2f, 0.45f, 0.0f, 0.11f, 0xCDB995, 0x7C6448}, d);
    if (id == "mammothtusk") return Tusk(d);
    if (id == "sabretoothskull")
        return SkullModel({0.3f, 0.38f, 0.18f, 0.85f, {0.38f, 0.3f, 0.28f}, 0.12f, {-0.06f, 0.06f}, 0, 0.0f, 0.62f, 0.28f, 0.0f, 0.09f, 0xD5C29E, 0x7E6549}, d);
    if (id == "petrifiedwood") return Wood(d);
    if (id == "brachiopod") return Brachiopod(d);
    if (id == "amberinsect") return Ovoid(d, vec3(0.85f, 0.62f, 0.5f), 0.035f, 0.0f, 0xFFC25A, 0xE08A22, 31u);
    if (id == "pterosaurskull")
        return SkullModel({0.2f, 1.1f, 0.02f, 0.8f, {0.26f, 0.2f, 0.18f}, 0.1f, {-0.38f, 0.04f}, 0, 0.0f, 0.0f, 0.0f, 0.5f, 0.06f, 0xD2BE98, 0x85694B}, d);
    if (id == "sauropodfemur") return Bone(d, 2.0f, 0.2f, 1.1f, 0xC2A47C, 0x6F5438);
    // An id without a recipe yields a plain grey ball instead of an error, so a mistyped id shows
    // up only in the output.
    return Ovoid(d, vec3(0.5f), 0.0f, 0.0f, 0x888888, 0x444444, 1u);
}

// Order matters: the paint functions need normals, and their constants need the unscaled size, so
// Scale comes last. A uniform scale leaves the directions of the normals as they are.
Model MakeModel(const std::string& id, int detail) {
    Model m = Build(id, detail);
    CenterOnBounds(m.mesh);
    const float scale = 0.295f / MaxRadius(m.mesh);
    ComputeNormals(m.mesh);
    // Colour before scaling, in the space the paint functions were written for.
    const std::vector<float> convex = Convexity(m.mesh);
    float typical = 0.0f;
    for (float c : convex) typical += std::fabs(c);
    // The mean size of the convexity is the unit for shading, so contrast does not depend on its
    // raw scale. The two max calls cover an empty mesh and a completely flat one.
    typical = std::max(typical / static_cast<float>(std::max<size_t>(convex.size(), 1)), 1e-6f);
    m.mesh.colors.resize(m.mesh.positions.size());
    for (size_t i = 0; i < m.mesh.positions.size(); ++i) {
        // A vertex at the typical positive value is brightened to 1.12, the upper limit; one at
        // minus three times typical drops to 0.64, just above the floor.
        const float cavity = std::clamp(1.0f + 0.12f * convex[i] / typical, 0.62f, 1.12f);
        m.mesh.colors[i] = glm::clamp(m.paint(m.mesh.positions[i], m.mesh.normals[i]) * cavity, 0.0f, 1.0f);
    }
    Scale(m.mesh, vec3(scale));
    return m;
}

void InsectOverlay(Image& img) {
    // A fly seen through the resin: dark body, two pale wings, legs.
    const float s = static_cast<float>(img.Width()) / 256.0f;
    const vec2 c = vec2(128.0f, 132.0f) * s;
    const Color body = Hex(0x3A1E0A, 0.85f), wing = Hex(0xFFF2D0, 0.45f);
    for (int i = 0; i < 3; ++i) {
        const float y = (static_cast<float>(i) - 1.0f) * 12.0f * s;
        img.Fill(Shapes::Segment(c + vec2(0, y), c + vec2(-34.0f * s, y + 16.0f * s), 1.6f * s), body);
        img.Fill(Shapes::Segment(c + vec2(0, y), c + vec2(34.0f * s, y + 16.0f * s), 1.6f * s), body);
    }
    // Wings go over the legs and under the body, following the order of the calls.
    img.Fill(Shapes::Ellipse(c + vec2(-22.0f, -18.0f) * s, vec2(26.0f, 11.0f) * s), wing);
    img.Fill(Shapes::Ellipse(c + vec2(22.0f, -18.0f) * s, vec2(26.0f, 11.0f) * s), wing);
    img.Fill(Shapes::Ellipse(c + vec2(0.0f, 8.0f) * s, vec2(9.0f, 22.0f) * s), body);
    img.Fill(Shapes::Circle(c + vec2(0.0f, -20.0f) * s, 10.0f * s), body);
    img.Fill(Shapes::Circle(c + vec2(-5.0f, -24.0f) * s, 4.0f * s), Hex(0x8A2A10, 0.9f));
    img.Fill(Shapes::Circle(c + vec2(5.0f, -24.0f) * s, 4.0f * s), Hex(0x8A2A10, 0.9f));
}

} // namespace

// The colours stay in the mesh; the paint function and the view are dropped.
Mesh MakeFossil(const std::string& id, int detail) { return MakeModel(id, detail).mesh; }

Image FossilSprite(const std::string& id, int size) {
    // Builds with detail 3, finer than the detail 1 that GenerateFossils uses for its meshes.
    const Model m = MakeModel(id, 3);
    RenderStyle style;
    style.rotation = m.spriteView;
    style.fill = 0.84f;
    Image img = RenderMesh(m.mesh, size, size, style);
    if (id == "amberinsect") {
        InsectOverlay(img);
        // Glassy highlight.
        img.Fill(Shapes::Ellipse(vec2(0.36f, 0.32f) * static_cast<float>(size), vec2(0.09f, 0.04f) * static_cast<float>(size)),
                 Hex(0xFFFFFF, 0.45f));
    }
    // Runs before the shadow, so the shadow is cast by the outlined silhouette. The outline and
    // shadow sizes are in pixels and do not grow with `size`.
    img.OutlineAlpha(Hex(0x2A211B), 2.0f);
    img.DropShadow(vec2(3.0f, 5.0f), 5.0f, 0.35f);
    return img;
}

// Checks the wanted outputs inside the loop, so a run without meshes or without sprites skips that
// work for each fossil.
void GenerateFossils(Output& out) {
    for (const FossilKind& f : FossilKinds()) {
        if (out.Wants("meshes")) {
            Mesh mesh = MakeFossil(f.id, 1);
            // Drops the vertex colours MakeModel computed, so Obj receives a mesh with an empty
            // colour list.
            mesh.colors.clear();
            out.Obj("meshes/fossils/" + std::string(f.id) + ".obj", mesh, 2.0f, "fossil_mesh");
        }
        if (out.Wants("sprites")) out.Png("sprites/fossils/" + std::string(f.id) + ".png", FossilSprite(f.id, 256), "fossil_icon");
    }
}

} // namespace ContentGen
