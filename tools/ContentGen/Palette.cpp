/*
 * Supplies the fixed tables of sites, stones and fossils that generators loop over, and the colour
 * for a rarity level. Each table is a function-local static, built on the first call and returned
 * by const reference, so references to it stay valid until the program exits. The tables are
 * linked by site id strings, which must be spelled the same in each.
 */
#include "tools/ContentGen/Generators.h"

namespace ContentGen {

// GenerateScenes builds the camp pictures from the first row, so keep the quarry there. It also
// derives seeds and file names from the id, so renaming a site changes its art and its paths.
// Landmark gives an id it does not test for the volcano scenery.
const std::vector<SitePalette>& Sites() {
    static const std::vector<SitePalette> sites = {
        {"quarry", Hex(0x8FD3E8), Hex(0xE8F4F0), Hex(0xB9C7B0), Hex(0xD9CBA8), Hex(0xA8946C), Hex(0x2E9C9A), Hex(0xE3D7BA)},
        {"desert", Hex(0xF2B872), Hex(0xFBE6C0), Hex(0xD99A5B), Hex(0xE8B878), Hex(0xB97A45), Hex(0xC8502D), Hex(0xD9A066)},
        {"cliffs", Hex(0x9CC8D8), Hex(0xDDEBE2), Hex(0x7FA38A), Hex(0xA3AE8C), Hex(0x6E7D60), Hex(0x3E7CB1), Hex(0x9DA88F)},
        {"tundra", Hex(0xB4CDE6), Hex(0xF0F5FA), Hex(0xC9D8E4), Hex(0xE6EEF4), Hex(0xA8BCCB), Hex(0x5B8DB8), Hex(0xB8C4CC)},
        {"volcano", Hex(0x5A4A5E), Hex(0xD98B5F), Hex(0x4B4350), Hex(0x6D6466), Hex(0x3E383B), Hex(0xF0662A), Hex(0x7B7477)},
    };
    return sites;
}

// Rows are positional and must follow the field order of StoneKind. After the tutorial row come
// two rows per site, whose second string is the site id, an underscore and the first string.
const std::vector<StoneKind>& StoneKinds() {
    static const std::vector<StoneKind> kinds = {
        {"tutorialstone", "tutorial_soft", 2, Hex(0xF1E9D6), Hex(0xCDBF9F), Hex(0xFAF4E6)},
        {"limestone", "quarry_limestone", 3, Hex(0xE8DDBF), Hex(0xB9A77F), Hex(0xF3ECD8)},
        {"flintnodule", "quarry_flintnodule", 3, Hex(0x9AA7B8), Hex(0x5E6B80), Hex(0x3F4656)},
        {"sandstone", "desert_sandstone", 3, Hex(0xE2AE6C), Hex(0xB0733E), Hex(0xF0C890)},
        {"concretion", "desert_concretion", 3, Hex(0xB86A3C), Hex(0x7A3E22), Hex(0xD89A62)},
        {"clay", "cliffs_clay", 3, Hex(0xA9B095), Hex(0x6F7A62), Hex(0xC2C7AE)},
        {"sideritenodule", "cliffs_sideritenodule", 3, Hex(0xA55A44), Hex(0x6A3326), Hex(0xC98A6A)},
        {"permafrost", "tundra_permafrost", 3, Hex(0x9C8E7E), Hex(0x5F564C), Hex(0xD5E6F0)},
        {"boulder", "tundra_boulder", 3, Hex(0xB9B4B0), Hex(0x6F6A68), Hex(0xD8D2CC)},
        {"tuff", "volcano_tuff", 3, Hex(0xA29C98), Hex(0x6A6360), Hex(0xBDB5AE)},
        {"basaltbomb", "volcano_basaltbomb", 3, Hex(0x3C3A40), Hex(0x18171B), Hex(0x55525A)},
    };
    return kinds;
}

// The second field must match an id in Sites(). Each site has five rows, numbered 0, 0, 1, 2, 3 in
// the last field; keep that pattern when swapping one.
const std::vector<FossilKind>& FossilKinds() {
    static const std::vector<FossilKind> kinds = {
        {"ammonite", "quarry", 0},        {"belemnite", "quarry", 0},       {"trilobite", "quarry", 1},
        {"sealily", "quarry", 2},         {"ichthyosaurskull", "quarry", 3}, {"dinotooth", "desert", 0},
        {"dinoegg", "desert", 0},         {"raptorclaw", "desert", 1},      {"triceratopshorn", "desert", 2},
        {"tyrannosaurskull", "desert", 3}, {"fernleaf", "cliffs", 0},        {"fossilfish", "cliffs", 0},
        {"dragonfly", "cliffs", 1},       {"turtleshell", "cliffs", 2},     {"firstbird", "cliffs", 3},
        {"mammothmolar", "tundra", 0},    {"bisonvertebra", "tundra", 0},   {"cavebearskull", "tundra", 1},
        {"mammothtusk", "tundra", 2},     {"sabretoothskull", "tundra", 3}, {"petrifiedwood", "volcano", 0},
        {"brachiopod", "volcano", 0},     {"amberinsect", "volcano", 1},    {"pterosaurskull", "volcano", 2},
        {"sauropodfemur", "volcano", 3},
    };
    return kinds;
}

Color RarityColor(int rarity) {
    static const unsigned colors[4] = {0xC9C3B6, 0x4FA3E0, 0xA66BE0, 0xF2B33D};
    // Out-of-range values are clamped rather than rejected: -2 reads entry 0 and 7 reads entry 3.
    return Hex(colors[rarity < 0 ? 0 : (rarity > 3 ? 3 : rarity)]);
}

} // namespace ContentGen
