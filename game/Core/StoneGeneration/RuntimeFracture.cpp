/*
 * Cuts an object's mesh into fragment objects and remembers recent cuts. FractureObject reads the
 * source's mesh, gets the cut from a cache shared by all instances, and builds new objects from
 * that result. Only the cut is cached; materials, layer and placement are read from the source on
 * each call. The cache takes no lock, so calls have to come from one thread.
 */
#include "game/Core/StoneGeneration/RuntimeFracture.h"

#include <cstring>
#include <deque>
#include <map>
#include <string>

#include "engine/Core/Transform.h"
#include "engine/Render/MeshFilter.h"
#include "engine/Render/MeshRenderer.h"

namespace Core::FossilAndStone {
namespace {
constexpr std::size_t CACHE_LIMIT = 256;

// The map finds a result and the queue keeps the keys in order of insertion. Both must hold the
// same keys, or eviction would drop the wrong entry or none.
struct Cache {
    std::map<std::string, std::shared_ptr<const Engine::FractureResult>> results;
    std::deque<std::string> order;
};
Cache& TheCache() {
    static Cache cache;
    return cache;
}

// FNV-1a over the raw bytes: the key only has to tell meshes apart, and equal data gives equal bytes.
void Mix(uint64_t& hash, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
}
template <class V>
void MixVector(uint64_t& hash, const std::vector<V>& values) {
    // The count goes in before the elements so that the borders between vectors matter. Submeshes
    // {0,1,2} and {3,4,5} mix as 3,0,1,2,3,3,4,5, but a single {0,1,2,3,4,5} mixes as
    // 6,0,1,2,3,4,5. The elements are hashed as raw bytes, so V has to be a plain type without
    // padding or pointers.
    std::size_t count = values.size();
    Mix(hash, &count, sizeof count);
    if (!values.empty()) Mix(hash, values.data(), values.size() * sizeof(V));
}

// Only the mesh is hashed; the name, settings, seed and fracture version stand in the key as text.
// A new setting that changes the cut must be added here, or two different cuts would share one
// entry.
std::string KeyOf(const Engine::MeshData& mesh, const std::string& name, const Engine::FractureSettings& s,
                  int seed) {
    uint64_t hash = 1469598103934665603ull;
    MixVector(hash, mesh.Positions);
    MixVector(hash, mesh.Normals);
    MixVector(hash, mesh.Uvs);
    MixVector(hash, mesh.Colors);
    for (const auto& submesh : mesh.Submeshes) MixVector(hash, submesh);
    return std::to_string(hash) + "|" + name + "|" + std::to_string(s.AmountOfFragments) + "|" +
           std::to_string(s.AbsoluteSize) + "|" + std::to_string(s.RelativeSize) + "|" +
           std::to_string(s.RemoveCollinear) + std::to_string(s.Decompose) + std::to_string(s.InputPrecap) +
           "|" + std::to_string(seed) + "|" + std::to_string(Engine::kFractureVersion);
}

std::shared_ptr<const Engine::FractureResult> CutCached(const Engine::MeshData& mesh, const std::string& name,
                                                        const Engine::FractureSettings& settings, int seed) {
    Cache& cache = TheCache();
    std::string key = KeyOf(mesh, name, settings, seed);
    if (auto it = cache.results.find(key); it != cache.results.end()) return it->second;
    auto result =
        std::make_shared<const Engine::FractureResult>(Engine::Fracture(mesh, name, settings, seed));
    cache.results.emplace(key, result);
    cache.order.push_back(key);
    // The 257th result pushes out the oldest one; a hit does not move its key back in the queue.
    // Callers hold the result by shared pointer, so it outlives its eviction for as long as they
    // use it.
    while (cache.order.size() > CACHE_LIMIT) {
        cache.results.erase(cache.order.front());
        cache.order.pop_front();
    }
    return result;
}
}  // namespace

void RuntimeFracture::ClearCache() {
    // Both halves are emptied together. A key left in the queue would be queued again by the next
    // cut, and its older copy could later evict the live result.
    TheCache().results.clear();
    TheCache().order.clear();
}

std::size_t RuntimeFracture::CacheSize() {
    return TheCache().results.size();
}

const std::vector<Engine::Ref<Engine::GameObject>>& RuntimeFracture::FractureObject() {
    // The returned list is this member, so the next call overwrites it and callers that keep the
    // fragments copy it. A source without a mesh returns it empty and adds no root.
    _fragments.clear();
    Engine::GameObject& source = GetGameObject();
    auto* filter = source.GetComponent<Engine::MeshFilter>();
    if (filter == nullptr || filter->GetSharedMesh() == nullptr || filter->GetSharedMesh()->GetData().Empty())
        return _fragments;
    std::shared_ptr<const Engine::FractureResult> result =
        CutCached(filter->GetSharedMesh()->GetData(), source.GetName(), _settings, _seed);

    std::vector<std::shared_ptr<Engine::Material>> materials;
    if (auto* renderer = source.GetComponent<Engine::MeshRenderer>())
        materials = renderer->GetSharedMaterials();
    // The outer submeshes keep the source's materials; the cut faces come after them.
    materials.resize(result->InnerSubmesh, materials.empty() ? nullptr : materials.back());
    // The inside material must land at index InnerSubmesh. With InnerSubmesh 3 and source
    // materials A and B, the resize gives A, B, B and this line adds the inside material at index
    // 3. Surplus source materials are cut off, and without a renderer the outer slots are null.
    materials.push_back(_insideMaterial);

    Engine::Transform& from = source.GetTransform();
    Engine::GameObject& root = Engine::GameObject::Create(source.GetName() + "_fragments", from.GetParent());
    root.SetLayer(source.GetLayer());
    // Local values can be copied as they are because the root has the same parent as the source.
    root.GetTransform().SetLocalPosition(from.GetLocalPosition());
    root.GetTransform().SetLocalRotation(from.GetLocalRotation());
    root.GetTransform().SetLocalScale(from.GetLocalScale());
    _roots.emplace_back(&root);

    _fragments.reserve(result->Fragments.size());
    for (const Engine::Fragment& fragment : result->Fragments) {
        Engine::GameObject& piece = Engine::GameObject::Create(fragment.Name, &root.GetTransform());
        piece.SetLayer(source.GetLayer());
        piece.GetTransform().SetLocalPosition(fragment.Center);
        // The cached result is const and shared between calls, so each piece gets a new mesh
        // object made from it. The materials are shared by all pieces.
        piece.AddComponent<Engine::MeshFilter>().SetSharedMesh(
            std::make_shared<Engine::Mesh>(fragment.Mesh, fragment.Name));
        piece.AddComponent<Engine::MeshRenderer>().SetSharedMaterials(materials);
        _fragments.emplace_back(&piece);
    }
    return _fragments;
}
}  // namespace Core::FossilAndStone
