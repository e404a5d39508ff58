/*
 * Loads the stone assets by name or as whole folders, and checks on load that required fields are
 * filled. The checks only report an error; the asset stays loaded, so code that uses it still has
 * to cope with the empty field.
 */
#include "engine/Data/Resources.h"
#include "game/Core/Stone/StoneMeshId.h"
#include "game/Core/Stone/StonePieceStats.h"
#include "game/Core/Stone/StoneStats.h"

namespace Core::Stone {
namespace {
// For example, path P/a, name a and field _id give "resources/P/a.json: object 'a', field '_id': "
// and then the message.
std::string FieldError(const Engine::ScriptableObject& asset, std::string_view field, std::string_view message) {
    return "resources/" + asset.ResourcePath() + ".json: object '" + asset.GetName() + "', field '" +
           std::string(field) + "': " + std::string(message);
}

template <class T>
T* FindLoaded(std::string_view folder, std::string_view id) {
    if (id.empty()) return nullptr;
    // A linear search over the folder's assets: the first with that name wins, and no match gives
    // null.
    for (T* asset : Engine::Resources::LoadAll<T>(folder))
        if (asset->GetName() == id) return asset;
    return nullptr;
}
}  // namespace

void StonePieceStats::OnLoad() {
    // An asset without a resource path is exempt, as the error could name no file for it.
    if (maxBaseHealth.empty() && !ResourcePath().empty())
        Engine::Resources::ReportError(FieldError(*this, "maxBaseHealth", "a per-level table needs at least one entry"));
}

StonePieceStats* StonePieceStats::LoadFromResources(std::string_view id) {
    return FindLoaded<StonePieceStats>("StonePieceStats", id);
}
std::vector<StonePieceStats*> StonePieceStats::LoadFromResources() {
    return Engine::Resources::LoadAll<StonePieceStats>("StonePieceStats");
}

StoneStats* StoneStats::LoadFromResources(std::string_view id) { return FindLoaded<StoneStats>("StoneStats", id); }
std::vector<StoneStats*> StoneStats::LoadFromResources() { return Engine::Resources::LoadAll<StoneStats>("StoneStats"); }

std::string StoneStats::ToString() const {
    std::string group = groupStats ? groupStats->GetName() : std::string();
    return "ID: " + GetName() + "\nStoneGroupStats: " + group + "\nPrefab: " + stoneMesh_PREFAB + "\nPath: " + ResourcesPath;
}

void StoneMeshId::OnLoad() {
    if (_id.empty() && !ResourcePath().empty())
        Engine::Resources::ReportError(FieldError(*this, "_id", "a stone mesh needs its baked id"));
}
}  // namespace Core::Stone
