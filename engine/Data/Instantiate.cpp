/*
 * Copies an object tree in two passes inside a staging scene. The first creates the objects and
 * components and records which copy belongs to which original; the second writes each component's
 * fields and reads them into its copy, redirecting references through that record. The finished
 * root is then renamed, placed under the requested parent, and the staging scene is discarded.
 */
#include "engine/Data/Instantiate.h"

#include <unordered_map>

#include "engine/Core/Log.h"
#include "engine/Data/CopyContext.h"
#include "engine/Data/Staging.h"
#include "engine/Data/TypeRegistry.h"

namespace Engine {
namespace {
struct CopyPlan {
    // Covers objects, transforms and components, so a reference to any of these kinds can be
    // redirected.
    std::unordered_map<const Object*, Object*> copies;
    std::vector<std::pair<Component*, Component*>> components;
};

GameObject& CopyTree(const GameObject& original, GameObject* parentCopy, Scene& staging, CopyPlan& plan) {
    GameObject& copy = parentCopy == nullptr ? detail::CreateStagedRoot(original.GetName(), staging)
                       : original.ActiveSelf()
                           ? GameObject::Create(original.GetName(), &parentCopy->GetTransform())
                           : GameObject::CreateInactive(original.GetName(), &parentCopy->GetTransform());
    copy.SetLayer(original.GetLayer());
    const Transform& from = original.GetTransform();
    Transform& to = copy.GetTransform();
    to.SetLocalPosition(from.GetLocalPosition());
    to.SetLocalRotation(from.GetLocalRotation());
    to.SetLocalScale(from.GetLocalScale());
    plan.copies[&original] = &copy;
    plan.copies[&from] = &to;
    for (const auto& component : original.Components()) {
        // The new object already has its transform, whose values were set above.
        if (component.get() == &from) continue;
        const TypeInfo* info = TypeRegistry::Find(typeid(*component));
        // Since a left-out component never enters the plan, references to it from copied
        // components keep pointing at the original.
        if (info == nullptr || !info->create) {
            Log::Error("Instantiate: a component of '" + original.GetName() + "' (" + TypeNameOf(typeid(*component)) +
                           ") is not a registered type and is left out of the copy",
                       &original);
            continue;
        }
        std::unique_ptr<Object> made = info->create();
        auto* made_component = dynamic_cast<Component*>(made.get());
        if (made_component == nullptr) continue;
        // Ownership is given up only after the cast succeeds; an object that is not a component is
        // freed by its pointer.
        made.release();
        Component& attached = copy.Attach(std::unique_ptr<Component>(made_component));
        attached.SetEnabled(component->IsEnabled());
        plan.copies[component.get()] = &attached;
        plan.components.emplace_back(component.get(), &attached);
    }
    for (const auto& child : original.Children()) CopyTree(*child, &copy, staging, plan);
    return copy;
}

GameObject& Copy(GameObject& original, Transform* parent, CopyPlan& plan) {
    Scene& staging = detail::CreateStagingScene();
    uint64_t handle = staging.GetHandle();
    GameObject& copy = CopyTree(original, nullptr, staging, plan);
    detail::CopyContext context;
    context.file = "Instantiate";
    context.object = original.GetName();
    // Objects outside the copied tree are not in the plan and stay as they are, so a copy shares
    // its original's outside references.
    context.remap = [&plan](Object* object) {
        auto it = plan.copies.find(object);
        return it == plan.copies.end() ? object : it->second;
    };
    // Fields wait until the whole tree exists, since a component may refer to a child or sibling
    // that is created after it.
    for (auto& [from, to] : plan.components) {
        Json fields;
        WriteFields(*from, fields, context);
        ReadFields(fields, *to, context);
    }
    for (const std::string& error : context.errors) Log::Error(error, &original);
    copy.SetName(original.GetName() + "(Clone)");
    // The root's own active state is applied here, while children received theirs on creation.
    detail::PlaceStaged(copy, original.ActiveSelf(), parent);
    detail::DiscardStagingScene(handle);
    return copy;
}
}  // namespace

GameObject& Instantiate(GameObject& original, Transform* parent) {
    CopyPlan plan;
    return Copy(original, parent, plan);
}

// Finds the counterpart of the given component in the new tree; null when its type could not be
// created.
Object* InstantiateMatching(Component& original, Transform* parent) {
    CopyPlan plan;
    Copy(original.GetGameObject(), parent, plan);
    auto it = plan.copies.find(&original);
    return it == plan.copies.end() ? nullptr : it->second;
}
}  // namespace Engine
