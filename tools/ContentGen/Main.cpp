// vastrel_contentgen: writes every mesh, texture, sprite and sound of the game into one folder, the same bytes
// on every run.
#include <cstdio>
#include <set>
#include <sstream>
#include <string>

#include "tools/ContentGen/Generators.h"

namespace {

void Usage() {
    std::fprintf(stderr,
                 "usage: vastrel_contentgen --out DIR [--only meshes,textures,sprites,audio] [--gallery FILE [--gallery-filter TEXT]]\n"
                 "  --out DIR        where to write (normally data/art)\n"
                 "  --only LIST      generate only these groups (the manifest then lists only them)\n"
                 "  --gallery FILE   also write one PNG sheet of every sprite and a render of every mesh\n"
                 "  --gallery-filter TEXT  only paths containing TEXT go on the sheet\n");
}

} // namespace

// Returns 2 for a bad command line, 1 when the gallery or an output fails, 0 otherwise. Nothing is
// generated until the whole command line has been accepted.
int main(int argc, char** argv) {
    std::string outDir, gallery, galleryFilter;
    std::set<std::string> groups;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Advancing i here makes the loop skip the value, so it isn't read as an option. With
        // nothing left it returns an empty string; for --out that ends in the usage text below.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "%s needs a value\n", arg.c_str());
                return {};
            }
            return argv[++i];
        };
        if (arg == "--out") {
            outDir = value();
        } else if (arg == "--gallery") {
            gallery = value();
        } else if (arg == "--gallery-filter") {
            galleryFilter = value();
        } else if (arg == "--only") {
            std::stringstream list(value());
            // "meshes,audio" gives two groups. An empty item, as in "meshes,,audio", is rejected
            // as unknown.
            for (std::string g; std::getline(list, g, ',');) {
                if (g != "meshes" && g != "textures" && g != "sprites" && g != "audio") {
                    std::fprintf(stderr, "unknown group '%s'\n", g.c_str());
                    return 2;
                }
                groups.insert(g);
            }
        } else {
            Usage();
            return 2;
        }
    }
    if (outDir.empty()) {
        Usage();
        return 2;
    }

    ContentGen::Output out(outDir, groups);
    // The gallery is drawn from `out` after the generators have run, so keeping has to be switched
    // on before the first of them.
    out.KeepImages(!gallery.empty());
    out.KeepMeshes(!gallery.empty());
    ContentGen::GenerateStones(out);
    ContentGen::GenerateFossils(out);
    ContentGen::GenerateTextures(out);
    ContentGen::GenerateIcons(out);
    ContentGen::GenerateUi(out);
    ContentGen::GenerateScenes(out);
    ContentGen::GenerateSounds(out);
    ContentGen::GenerateMusic(out);
    out.WriteManifest();

    // The && order matters: without a gallery path the sheet is not even drawn.
    if (!gallery.empty() && !ContentGen::MakeGallery(out, galleryFilter).SavePng(gallery)) {
        std::fprintf(stderr, "cannot write %s\n", gallery.c_str());
        return 1;
    }
    // Errors are listed after all generators have run, so one run can report several.
    for (const std::string& e : out.Errors()) std::fprintf(stderr, "%s\n", e.c_str());
    if (!out.Ok()) return 1;
    std::printf("wrote %zu files to %s\n", out.Count(), outDir.c_str());
    return 0;
}
