#pragma once

#include <string>
#include <vector>

#include "tools/ContentGen/Canvas.h"
#include "tools/ContentGen/Mesh.h"
#include "tools/ContentGen/Output.h"

namespace ContentGen {

// One site's colours; every picture of a site draws from these so its art reads as one place.
struct SitePalette {
    const char* id;     // lower case: quarry, desert, cliffs, tundra, volcano
    Color skyTop, skyBottom, far, ground, groundDark, accent, stone;
};
const std::vector<SitePalette>& Sites();

// A stone kind: its texture and mesh names and how its rock is shaped.
struct StoneKind {
    const char* id;      // lower-case kind id, names the textures stone_<id>_{outer,inner}
    const char* meshes;  // mesh name prefix: <site>_<kind>, or tutorial_soft
    int variants;
    Color light, dark, inner;
};
const std::vector<StoneKind>& StoneKinds();

Mesh MakeStone(const StoneKind& kind, int variant);
void GenerateStones(Output& out);
void GenerateTextures(Output& out);

struct FossilKind {
    const char* id;
    const char* site;
    int rarity; // 0 common ... 3 legendary
};
const std::vector<FossilKind>& FossilKinds();
// detail 1 is the game mesh; higher values are finer meshes for sprites.
Mesh MakeFossil(const std::string& id, int detail);
void GenerateFossils(Output& out);

void GenerateIcons(Output& out);
void GenerateUi(Output& out);
void GenerateScenes(Output& out);
void GenerateSounds(Output& out);
void GenerateMusic(Output& out);

// Tiles every kept sprite and a render of every kept mesh whose path contains `filter` into one sheet.
Image MakeGallery(const Output& out, const std::string& filter);

Color RarityColor(int rarity);

} // namespace ContentGen
