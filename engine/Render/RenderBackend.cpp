/*
 * Builds the overlay's vertex, index and batch lists, and sizes the null back end's read-backs.
 * Use must come before the shapes it applies to, since each shape extends the last batch.
 */
#include "engine/Render/RenderBackend.h"

#include "engine/Render/RenderTexture.h"
#include "engine/Render/Texture2D.h"

namespace Engine {

void OverlayList::Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
}

void OverlayList::Use(const Texture2D* texture, bool clipped, const glm::vec4& clipRect) {
    if (!batches.empty()) {
        OverlayBatch& last = batches.back();
        // The rectangle matters only when clipping is on.
        if (last.texture == texture && last.clipped == clipped && (!clipped || last.clipRect == clipRect)) return;
        // An empty batch is overwritten instead of leaving a draw of nothing; its firstIndex still
        // holds because no indices followed.
        if (last.indexCount == 0) {
            last = OverlayBatch{texture, last.firstIndex, 0, clipped, clipRect};
            return;
        }
    }
    batches.push_back(OverlayBatch{texture, static_cast<uint32_t>(indices.size()), 0, clipped, clipRect});
}

void OverlayList::AddQuad(const OverlayVertex& a, const OverlayVertex& b, const OverlayVertex& c,
                          const OverlayVertex& d) {
    auto base = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    // Two triangles sharing the a-c diagonal: base 4 gives 4, 5, 6 and 4, 6, 7.
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    // Before any Use, the indices are stored but belong to no batch.
    if (!batches.empty()) batches.back().indexCount += 6;
}

void OverlayList::AddTriangle(const OverlayVertex& a, const OverlayVertex& b, const OverlayVertex& c) {
    auto base = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c});
    indices.insert(indices.end(), {base, base + 1, base + 2});
    if (!batches.empty()) batches.back().indexCount += 3;
}

void NullBackend::ReadPixels(const RenderTexture* source, glm::ivec2 screenSize, Texture2D& dest) {
    // Only the size is set here; a null source means the screen.
    if (source)
        dest.Resize(source->Width(), source->Height());
    else
        dest.Resize(screenSize.x, screenSize.y);
}
}  // namespace Engine
