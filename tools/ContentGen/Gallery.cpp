/*
 * Builds one contact sheet in two passes: kept entries whose path contains the filter become
 * tiles, meshes first and then images, and the tiles are laid out row by row on a checkered grid.
 * Gathering comes first because the sheet's height depends on the final tile count.
 */
#include <algorithm>
#include <cmath>

#include "tools/ContentGen/Generators.h"
#include "tools/ContentGen/Raster.h"

namespace ContentGen {

Image MakeGallery(const Output& out, const std::string& filter) {
    const int cell = 136, pad = 4, columns = 10;
    std::vector<Image> tiles;
    for (const auto& [path, mesh] : out.KeptMeshes()) {
        if (path.find(filter) == std::string::npos) continue;
        RenderStyle style;
        style.rotation = RotationXYZ(0.45f, 0.6f, 0.0f);
        style.supersample = 2;
        tiles.push_back(RenderMesh(mesh, cell, cell, style));
    }
    for (const auto& [path, image] : out.KeptImages()) {
        if (path.find(filter) == std::string::npos) continue;
        // Capping the factor at 1 shrinks large images but never enlarges small ones: 512x256
        // becomes 136x68. The floor of 1 below keeps very thin images from rounding to nothing.
        const float k = std::min(1.0f, static_cast<float>(cell) / static_cast<float>(std::max(image.Width(), image.Height())));
        tiles.push_back(image.Resized(std::max(1, static_cast<int>(std::lround(image.Width() * k))),
                                      std::max(1, static_cast<int>(std::lround(image.Height() * k)))));
    }
    const int count = static_cast<int>(tiles.size());
    // Rounds up, so 11 tiles take 2 rows; no matches still give one empty row.
    const int rows = std::max(1, (count + columns - 1) / columns);
    Image sheet(columns * (cell + pad) + pad, rows * (cell + pad) + pad, Hex(0x2B2F36));
    for (int i = 0; i < count; ++i) {
        // Tile 12 sits in column 2, row 1, at (284, 144).
        const int x = pad + (i % columns) * (cell + pad), y = pad + (i / columns) * (cell + pad);
        // A checker shows which parts of a sprite are transparent.
        for (int j = 0; j < cell; ++j)
            for (int k = 0; k < cell; ++k)
                sheet.At(x + k, y + j) = ((j / 8 + k / 8) % 2 == 0) ? Hex(0x3A3F47) : Hex(0x444A53);
        const Image& t = tiles[static_cast<size_t>(i)];
        sheet.Draw(t, x + (cell - t.Width()) / 2, y + (cell - t.Height()) / 2);
    }
    return sheet;
}

} // namespace ContentGen
