/*
 * Builds game objects from scene and template JSON in a separate staging scene, and hands them
 * over only if the whole build had no errors. Builder creates objects and components first and
 * queues references between objects; Resolve then binds these, and CheckRequired looks for
 * required ones left unset. Errors from the nested contexts gather in the Builder and end up in
 * the Staged result. Commit or PlaceStaged moves the roots into a real scene and only then
 * activates them, while Discard unloads whatever is still staged.
 */
#include "engine/Data/SceneFile.h"

#include <algorithm>
#include <deque>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "engine/Core/FileText.h"
#include "engine/Core/Log.h"
#include "engine/Core/Paths.h"
#include "engine/Data/Json.h"
#include "engine/Data/Resources.h"
#include "engine/Data/Staging.h"
#include "engine/Data/TypeRegistry.h"

namespace Engine {
namespace detail {
Scene& CreateStagingScene() {
    // The staging scene must never become the active one, or objects created while it lives (and objects
    // committed to "the active scene") would be freed with it; with no scene yet, none stays active.
    Scene* active = World::ActiveSceneOrNull();
    Scene& staging = World::CreateScene("<staging>");
    World::SetActiveSceneOrNull(active);
    return staging;
}

// Goes by handle rather than pointer, so a scene that can no longer be found is simply skipped.
void DiscardStagingScene(uint64_t handle) {
    if (Scene* staging = World::FindScene(handle)) World::UnloadScene(*staging);
}

// Made straight in the staging scene, so building never creates or touches another scene.
GameObject& CreateStagedRoot(std::string name, Scene& staging) {
    // The staging scene is active just for the creation call. The previous active scene is put
    // back through the OrNull form because there may have been none.
    Scene* active = World::ActiveSceneOrNull();
    World::SetActiveScene(staging);
    GameObject& root = GameObject::CreateInactive(std::move(name));
    World::SetActiveSceneOrNull(active);
    return root;
}

bool ReadFile(const std::filesystem::path& file, std::string& out) {
    std::optional<std::string> text = ReadFileText(file);
    if (!text) return false;
    out = std::move(*text);
    return true;
}

// Changes only the parts that are present, so an override with just "position" leaves rotation and
// scale as the template set them.
void ReadTransform(const Json& in, Transform& transform, DataContext& context) {
    if (!in.is_object()) return context.Error("expected an object");
    for (const auto& [key, value] : in.items()) {
        PathScope scope(context, std::string_view(key));
        glm::vec3 v(0);
        if (key != "position" && key != "rotation" && key != "scale") {
            context.Error("unknown field");
            continue;
        }
        // The codec reports failure only through the context, so a grown error count means the
        // value was bad and the transform keeps what it had.
        size_t before = context.errors.size();
        JsonCodec<glm::vec3>::Read(value, v, context);
        if (context.errors.size() != before) continue;
        if (key == "position")
            transform.SetLocalPosition(v);
        else if (key == "rotation")
            transform.SetLocalEulerAngles(v);
        else
            transform.SetLocalScale(v);
    }
}

// Compares the exact registered name, so asking for a base type does not find a derived component.
// With two components of one type the first is returned. Transform is answered up front from the
// object itself.
Component* FindComponent(const GameObject& object, std::string_view type) {
    if (type == "Transform") return &object.GetTransform();
    for (const auto& component : object.Components())
        if (TypeRegistry::NameOf(*component) == type) return component.get();
    return nullptr;
}

// "Arm/Hand" looks for a child "Arm" of the start object, then a child "Hand" of that one. An
// empty path returns the start object, and among siblings with the same name the first wins
// without trying the others.
GameObject* FindChild(GameObject& from, std::string_view path) {
    GameObject* current = &from;
    size_t start = 0;
    while (current != nullptr && start < path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view part = path.substr(start, end - start);
        GameObject* next = nullptr;
        for (const auto& child : current->Children())
            if (child->GetName() == part) {
                next = child.get();
                break;
            }
        current = next;
        start = end + 1;
    }
    return current;
}
}  // namespace detail

namespace {
using detail::FindChild;
using detail::FindComponent;

// The objects a reference path starts from: a scene file's roots, or a template's root.
struct Scope {
    std::vector<GameObject*> roots;
    // True for a template's scope, where paths start below the single root; false for a scene
    // file, where the first path part names one of the roots.
    bool relative = false;
};

// A component read from data whose type declares required references or a check, run once references resolve.
struct RequiredCheck {
    // Points into the staging scene, so the checks must run before that scene is discarded.
    Component* component;
    const TypeInfo* info;
    // Ends inside an open quote, such as "scenes/Main.json, object 'Player', field 'Health", so
    // that CheckRequired can append ".target'" to it.
    std::string location;
};

// Writes a field through a context that only notes whether any reference in it is set.
class ReferenceProbe final : public DataContext {
public:
    bool set = false;
    // Only the flag matters; the null returned goes into JSON that nobody keeps.
    Json WriteReference(const Object* target) override {
        if (target != nullptr) set = true;
        return nullptr;
    }
};

// Finds out, for each required field name, whether the type reflects such a field and whether it
// holds a reference. The names are held by reference and must outlive the visitor.
class RequiredFieldVisitor final : public Reflector {
public:
    explicit RequiredFieldVisitor(const std::vector<std::string>& names)
        : seen(names.size(), false), set(names.size(), false), _names(names) {}
    // Both vectors run parallel to the names. Keeping them apart lets the caller tell a name the
    // type does not have from a field that is merely empty.
    std::vector<bool> seen;
    std::vector<bool> set;
    void Visit(std::string_view name, FieldRef field) override {
        for (size_t i = 0; i < _names.size(); ++i) {
            if (_names[i] != name) continue;
            seen[i] = true;
            ReferenceProbe probe;
            Json out;
            // Writing the field out, instead of reading it, reaches references nested in lists or
            // structs without knowing the field's type. One set reference among several is enough.
            field.ops->write(field.field, out, probe);
            set[i] = probe.set;
        }
    }

private:
    const std::vector<std::string>& _names;
};

// A reference to a scene object, kept until the objects exist. The target may come later in the
// file than the field that names it, so it cannot be looked up while reading.
struct PendingReference {
    std::string path;
    std::string component;
    ReferenceSlot slot;
    // Stored as text when the field is read, because the path scopes that describe the place are
    // gone by the time Resolve runs.
    std::string location;
    Scope* scope;
};

class Builder;

// The reading context for one object. It queues object references with the builder and gives the
// builder its errors when it is destroyed, so it must not outlive the builder or the scope.
class BuildContext final : public DataContext {
public:
    BuildContext(Builder& builder, const std::string& file, Scope& scope, std::string object)
        : DataContext(file, true), _builder(builder), _scope(scope) {
        this->object = std::move(object);
    }
    ~BuildContext() override;
    void ReadReference(const Json& value, ReferenceSlot slot) override;

private:
    Builder& _builder;
    Scope& _scope;
};

class Builder {
public:
    explicit Builder(Scene& staging) : _staging(staging) {}

    std::vector<std::string> errors;
    // Objects made without a parent, each with the active state its data asks for. They are
    // created inactive and this state is applied only after they leave staging.
    std::vector<std::pair<GameObject*, bool>> tops;
    std::vector<PendingReference> pending;
    std::vector<RequiredCheck> required;

    // The returned reference stays good while more scopes are added, which pending references
    // depend on.
    Scope& NewScope(bool relative) {
        Scope& scope = _scopes.emplace_back();
        scope.relative = relative;
        return scope;
    }

    // Builds one object and its subtree, returning null if the entry itself is unusable. scopeRoot
    // is true for a scene's list entries and for a template's root, which makes the object a
    // starting point for reference paths; children pass false. parentPath serves only for error
    // messages.
    GameObject* Object(const Json& in, GameObject* parent, Scope& scope, const std::string& file,
                       const std::string& parentPath, bool scopeRoot) {
        if (in.is_object() && in.contains("template"))
            return Instance(in, parent, scope, file, parentPath, scopeRoot);
        std::string name = "GameObject";
        // Taken ahead of the key loop because the context needs the object's path for its
        // messages. A "name" of the wrong type falls back to the default here and is reported in
        // the loop.
        if (in.is_object() && in.contains("name") && in["name"].is_string()) name = in["name"].get<std::string>();
        std::string path = parentPath.empty() ? name : parentPath + "/" + name;
        BuildContext context(*this, file, scope, path);
        if (!in.is_object()) {
            context.Error("expected an object");
            return nullptr;
        }
        bool active = true;
        // Checks the keys and reads "active", which must be known before the object is created.
        // The keys let through without action are handled once it exists.
        for (const auto& [key, value] : in.items()) {
            PathScope keyScope(context, std::string_view(key));
            if (key == "name") {
                if (!value.is_string()) context.Error("expected a string");
            } else if (key == "active") {
                JsonCodec<bool>::Read(value, active, context);
            } else if (key != "layer" && key != "transform" && key != "components" && key != "children") {
                context.Error("unknown field");
            }
        }
        GameObject* object;
        // A top is always created inactive, with the wanted state noted in tops. A child gets its
        // own state straight away.
        if (parent == nullptr) {
            object = &detail::CreateStagedRoot(name, _staging);
            tops.emplace_back(object, active);
        } else {
            object = active ? &GameObject::Create(name, &parent->GetTransform())
                            : &GameObject::CreateInactive(name, &parent->GetTransform());
        }
        if (scopeRoot) scope.roots.push_back(object);
        Common(in, *object, context);
        if (in.contains("components")) Components(in["components"], *object, context);
        if (in.contains("children")) {
            PathScope childrenScope(context, "children");
            const Json& children = in["children"];
            if (!children.is_array()) {
                context.Error("expected an array");
            } else {
                // The result is ignored on purpose: a bad child has reported its error, and
                // building the rest lets one run show the errors of the whole file.
                for (const Json& child : children) Object(child, object, scope, file, path, false);
            }
        }
        return object;
    }

    // Runs after Resolve, so scene references and a scene's overrides of a template count.
    void CheckRequired(const std::string& runFile) {
        for (const RequiredCheck& check : required) {
            // The component is reflected once per check, and the visitor answers for the whole
            // list of required names.
            RequiredFieldVisitor visitor(check.info->requiredReferences);
            check.component->Reflect(visitor);
            // Names the file being built when the component came from a template. A Health in
            // "resources/Prefabs/Enemy.json" used by a scene gets " (in scenes/Main.json)", while
            // one written in that scene gets nothing.
            std::string within = check.location.rfind(runFile, 0) == 0 ? "" : " (in " + runFile + ")";
            for (size_t i = 0; i < visitor.seen.size(); ++i) {
                // Location "scenes/Main.json, object 'Player', field 'Health" and name "target"
                // give "scenes/Main.json, object 'Player', field 'Health.target'".
                std::string field = check.location + "." + check.info->requiredReferences[i] + "'" + within;
                if (!visitor.seen[i])
                    errors.push_back(field + ": the type has no such field");
                else if (!visitor.set[i])
                    errors.push_back(field + ": a required reference is not set");
            }
            if (check.info->check)
                for (const auto& [name, message] : check.info->check(*check.component))
                    errors.push_back(check.location + "." + name + "'" + within + ": " + message);
        }
    }

    // Binds the queued references after the whole tree is built. They run in reading order, so
    // where an override sets the same reference as its template, the override is assigned last. A
    // failure is recorded and the loop goes on to the next one.
    void Resolve() {
        for (PendingReference& reference : pending) {
            auto fail = [&](const std::string& message) { errors.push_back(reference.location + ": " + message); };
            GameObject* object = Find(*reference.scope, reference.path);
            if (object == nullptr) {
                fail("no object '" + reference.path + "'");
                continue;
            }
            // A named component must fit exactly; there is no falling back to the object's other
            // components.
            if (!reference.component.empty()) {
                Engine::Object* target = FindComponent(*object, reference.component);
                // "GameObject" is not in the component list, so this name selects the object
                // itself.
                if (reference.component == "GameObject") target = object;
                if (target == nullptr) {
                    fail("object '" + reference.path + "' has no " + reference.component);
                    continue;
                }
                std::string problem = reference.slot.assign(target);
                // The slot only answers "wrong type"; the message is built here, where the
                // requested name is known.
                if (problem == "wrong type") problem = reference.component + " is not a " + reference.slot.expected;
                if (!problem.empty()) fail(problem);
                continue;
            }
            // The object first, then its components; when none fits, the most telling complaint is kept
            // (a method found with the wrong argument says more than "unknown method" on the object).
            std::string first = reference.slot.assign(object);
            if (first.empty()) continue;
            bool bound = false;
            for (const auto& component : object->Components()) {
                std::string problem = reference.slot.assign(component.get());
                if (problem.empty()) {
                    bound = true;
                    break;
                }
                if (problem != "wrong type" && problem.rfind("unknown method", 0) != 0) first = problem;
            }
            if (bound) continue;
            if (first == "wrong type") first = "object '" + reference.path + "' has no " + reference.slot.expected;
            fail(first);
        }
        pending.clear();
    }

private:
    friend class BuildContext;

    // Builds a template's tree in place of an entry and then applies the entry's overrides. The
    // context carries the parent's path, since the instance has no name until its root is built.
    GameObject* Instance(const Json& in, GameObject* parent, Scope& scope, const std::string& file,
                         const std::string& parentPath, bool scopeRoot) {
        BuildContext context(*this, file, scope, parentPath);
        for (const auto& [key, value] : in.items())
            if (key != "template" && key != "overrides") {
                PathScope keyScope(context, std::string_view(key));
                context.Error("unknown field");
            }
        PathScope templateScope(context, "template");
        if (!in["template"].is_string()) {
            context.Error("expected a resource path");
            return nullptr;
        }
        std::string templatePath = in["template"].get<std::string>();
        // The stack holds the templates now being built. If A contains B and B contains A, the
        // stack is [A, B] when A comes up again, and the error stops an endless recursion. Using
        // one template twice side by side is fine, because its path is popped in between.
        if (std::find(_templateStack.begin(), _templateStack.end(), templatePath) != _templateStack.end()) {
            context.Error("template '" + templatePath + "' contains itself");
            return nullptr;
        }
        const Json* templateJson = Template(templatePath, context);
        if (templateJson == nullptr) return nullptr;
        // References written in the template resolve within this instance, so two instances of one
        // template never bind to each other's objects.
        Scope& own = NewScope(true);
        _templateStack.push_back(templatePath);
        // An empty parent path makes messages name objects as the template file shows them, under
        // that file's name.
        GameObject* root = Object(*templateJson, parent, own, "resources/" + templatePath + ".json", {}, true);
        _templateStack.pop_back();
        if (root == nullptr) return nullptr;
        // The root also belongs to the surrounding scope, so a scene can refer to the instance.
        // Names are compared in Resolve, after overrides, so a renamed instance is found by its
        // new name.
        if (scopeRoot) scope.roots.push_back(root);
        if (in.contains("overrides")) {
            std::string path = parentPath.empty() ? root->GetName() : parentPath + "/" + root->GetName();
            Overrides(in["overrides"], *root, scope, file, path);
        }
        return root;
    }

    // Applies changes to objects the template already made; it adds neither components nor
    // children. Its references use the scope of the file that holds the overrides, so a scene can
    // point a template's field at a scene object.
    void Overrides(const Json& in, GameObject& object, Scope& scope, const std::string& file, const std::string& path) {
        BuildContext context(*this, file, scope, path);
        if (!in.is_object()) return context.Error("expected an object");
        for (const auto& [key, value] : in.items()) {
            PathScope keyScope(context, std::string_view(key));
            if (key == "name") {
                if (value.is_string())
                    object.SetName(value.get<std::string>());
                else
                    context.Error("expected a string");
            } else if (key == "active") {
                bool active = object.ActiveSelf();
                // A top is still inactive in staging, so ActiveSelf would not tell its wanted
                // state. That state is read from tops and written back there, which keeps the
                // object inactive until it is placed.
                auto top = std::find_if(tops.begin(), tops.end(), [&](const auto& t) { return t.first == &object; });
                if (top != tops.end()) active = top->second;
                JsonCodec<bool>::Read(value, active, context);
                if (top != tops.end())
                    top->second = active;
                else
                    object.SetActive(active);
            } else if (key == "components") {
                if (!value.is_object()) {
                    context.Error("expected an object of component types");
                    continue;
                }
                for (const auto& [type, fields] : value.items()) {
                    PathScope typeScope(context, std::string_view(type));
                    Component* component = FindComponent(object, type);
                    // The transform is changed through the "transform" key, not as a component.
                    if (component == nullptr || component == &object.GetTransform())
                        context.Error("no component of this type on the template's object");
                    else
                        ReadFields(fields, *component, context);
                }
            } else if (key == "children") {
                if (!value.is_object()) {
                    context.Error("expected an object of child paths");
                    continue;
                }
                for (const auto& [childPath, childOverrides] : value.items()) {
                    // Looked up by the names at this moment, so a rename made by an earlier entry
                    // already counts.
                    GameObject* child = FindChild(object, childPath);
                    if (child == nullptr) {
                        PathScope childScope(context, std::string_view(childPath));
                        context.Error("no such object in the template");
                        continue;
                    }
                    // Recurses with the same scope and file, so a child's overrides follow the
                    // same rules as the root's.
                    Overrides(childOverrides, *child, scope, file, path + "/" + childPath);
                }
            } else if (key != "layer" && key != "transform") {
                context.Error("unknown field");
            }
        }
        Common(in, object, context);
    }

    // Layer and transform, the same in objects and overrides.
    void Common(const Json& in, GameObject& object, DataContext& context) {
        if (in.contains("layer")) {
            PathScope scope(context, "layer");
            const Json& layer = in["layer"];
            if (layer.is_string()) {
                // Three kinds of answer: an index to set, -1 for an unknown name, which is
                // reported here, and -2 when the layer list itself is unusable, which needs no
                // further message.
                int index = LayerIndex(layer.get<std::string>(), context);
                if (index == -1)
                    context.Error("unknown layer '" + layer.get<std::string>() + "'");
                else if (index >= 0)
                    object.SetLayer(index);
            } else {
                int index = object.GetLayer();
                JsonCodec<int>::Read(layer, index, context);
                // A layer given as a number must lie in 0 to 31 and is not looked up in
                // layers.json.
                if (index < 0 || index > 31)
                    context.Error("layer out of range");
                else if (index >= 0)
                    object.SetLayer(index);
            }
        }
        if (in.contains("transform")) {
            PathScope scope(context, "transform");
            detail::ReadTransform(in["transform"], object.GetTransform(), context);
        }
    }

    // Creates the listed components in order. A bad entry is reported and skipped, and the entries
    // after it are still read.
    void Components(const Json& in, GameObject& object, DataContext& context) {
        PathScope listScope(context, "components");
        if (!in.is_array()) return context.Error("expected an array");
        for (size_t i = 0; i < in.size(); ++i) {
            const Json& entry = in[i];
            if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
                // Without a type the entry can only be named by its index; further down the type
                // name takes that place in messages.
                PathScope indexScope(context, i);
                context.Error("a component needs a \"type\"");
                continue;
            }
            std::string type = entry["type"].get<std::string>();
            PathScope typeScope(context, std::string_view(entry["type"].get_ref<const std::string&>()));
            const TypeInfo* info = TypeRegistry::Find(type);
            if (info == nullptr || info->kind != TypeKind::Component) {
                context.Error("unknown component type");
                continue;
            }
            if (!info->create) {
                context.Error("abstract component type");
                continue;
            }
            std::unique_ptr<Engine::Object> made = info->create();
            // Cast while the unique_ptr still owns the object, so one that is no component is
            // freed on the way out. Ownership is released only after the cast succeeds.
            auto* component = dynamic_cast<Component*>(made.get());
            if (component == nullptr) {
                context.Error("not a component");
                continue;
            }
            made.release();
            // Attached before its fields are read, so the component already has its object during
            // ReadFields.
            object.Attach(std::unique_ptr<Component>(component));
            ReadFields(entry, *component, context, {"type"});
            // Only types with something to check are queued. The text leaves its last quote open
            // for CheckRequired.
            if (!info->requiredReferences.empty() || info->check)
                required.push_back({component, info, context.file + ", object '" + context.object + "', field '" + type});
        }
    }

    // Reads and parses a template once per build. The pointer stays valid while nested templates
    // are added, because map entries do not move.
    const Json* Template(const std::string& path, DataContext& context) {
        if (auto it = _templates.find(path); it != _templates.end()) return &it->second;
        if (!Resources::IsValidPath(path)) {
            context.Error("not a valid resource path");
            return nullptr;
        }
        std::string text;
        if (!detail::ReadFile(Resources::Folder() / (path + ".json"), text)) {
            context.Error("no template '" + path + "'");
            return nullptr;
        }
        Json json;
        std::string problem;
        if (!ParseJson(text, json, &problem)) {
            // Goes to the builder directly, since the fault lies in the template's file and the
            // context would name the file that refers to it.
            errors.push_back("resources/" + path + ".json: " + problem);
            return nullptr;
        }
        return &_templates.emplace(path, std::move(json)).first->second;
    }

    // -1 for a name that is no layer; a layers.json that does not read is reported once, in place of
    // every unknown layer it would cause.
    int LayerIndex(const std::string& name, DataContext& context) {
        if (!_layers) {
            // Filled before reading, so a layers.json that fails is not opened again for each
            // further layer name.
            _layers.emplace();
            std::string text, error;
            Json json;
            if (!detail::ReadFile(Paths::ContentFolder() / "layers.json", text))
                _layersError = "layers.json: the file could not be read";
            else if (!ParseJson(text, json, &error))
                _layersError = "layers.json: " + error;
            else if (!json.is_object() || !json.contains("layers") || !json["layers"].is_array())
                _layersError = "layers.json: field \"layers\" must be an array of names";
            else
                for (const Json& layer : json["layers"]) _layers->push_back(layer.is_string() ? layer.get<std::string>() : "");
        }
        if (!_layersError.empty()) {
            if (!_layersReported) context.errors.push_back(_layersError);
            _layersReported = true;
            return -2;
        }
        // Otherwise an empty name would match one of those placeholders.
        if (name.empty()) return -1;
        for (size_t i = 0; i < _layers->size(); ++i)
            if ((*_layers)[i] == name) return static_cast<int>(i);
        return -1;
    }

    // In a template, "" or "." is the root and other paths start at its children. In a scene,
    // "Player/Gun" splits at index 6 into the root "Player" and the path "Gun" below it. The first
    // root with the name decides, even if the rest of the path is not found there.
    static GameObject* Find(const Scope& scope, std::string_view path) {
        if (scope.roots.empty()) return nullptr;
        if (scope.relative) {
            if (path.empty() || path == ".") return scope.roots.front();
            return FindChild(*scope.roots.front(), path);
        }
        size_t slash = path.find('/');
        std::string_view first = path.substr(0, slash);
        for (GameObject* root : scope.roots)
            if (root->GetName() == first)
                return slash == std::string_view::npos ? root : FindChild(*root, path.substr(slash + 1));
        return nullptr;
    }

    Scene& _staging;
    // A deque, because growing it at the end leaves existing scopes where they are; pending
    // references keep pointers to them.
    std::deque<Scope> _scopes;
    std::map<std::string, Json> _templates;
    std::vector<std::string> _templateStack;
    std::optional<std::vector<std::string>> _layers;
    std::string _layersError;
    bool _layersReported = false;
};

// Runs when the object's reading ends, so errors of nested objects reach the builder before those
// of the object around them. Resolve and CheckRequired run after these contexts are gone.
BuildContext::~BuildContext() {
    for (std::string& error : errors) _builder.errors.push_back(std::move(error));
}

void BuildContext::ReadReference(const Json& value, ReferenceSlot slot) {
    // A value without "ref" is not a reference to a scene object and takes the base class's route.
    if (!value.is_object() || !value.contains("ref")) return DataContext::ReadReference(value, std::move(slot));
    for (const auto& [key, v] : value.items())
        if (key != "ref" && key != "component") {
            PathScope keyScope(*this, std::string_view(key));
            Error("unknown field");
        }
    if (!value["ref"].is_string() || (value.contains("component") && !value["component"].is_string()))
        return Error("expected {\"ref\": \"Path/To/Object\", \"component\": \"Type\"}");
    // Queued even after an unknown key, so a bad path in the same value is reported in the same
    // run. A missing "component" becomes an empty string, which makes Resolve try the object and
    // then its components.
    _builder.pending.push_back(PendingReference{value["ref"].get<std::string>(),
                                                value.contains("component") ? value["component"].get<std::string>() : "",
                                                std::move(slot), Location(), &_scope});
}

}  // namespace

// Builds either a scene's object list or one template instance into a fresh staging scene.
class StagedBuild {
public:
    // The order is fixed: build everything, resolve, then check. For a template, the objects
    // argument is a single instance entry rather than an array.
    static std::unique_ptr<SceneFile::Staged> Run(const Json& objects, const std::string& file, bool templateRoot) {
        std::unique_ptr<SceneFile::Staged> staged(new SceneFile::Staged());
        Scene& staging = detail::CreateStagingScene();
        staged->_staging = staging.GetHandle();
        Builder builder(staging);
        Scope& scope = builder.NewScope(false);
        if (templateRoot) {
            builder.Object(objects, nullptr, scope, file, {}, true);
        } else {
            for (const Json& object : objects) builder.Object(object, nullptr, scope, file, {}, true);
        }
        builder.Resolve();
        // Skipped after earlier errors, as a reference that failed to resolve would be reported a
        // second time as not set.
        if (builder.errors.empty()) builder.CheckRequired(file);
        staged->_errors = std::move(builder.errors);
        // Kept as handles, not pointers, so a root that is gone by the time of Commit can be
        // noticed.
        for (auto& [object, active] : builder.tops) staged->_roots.emplace_back(object->Handle(), active);
        // A failed build frees its objects at once; the caller gets only the errors.
        if (!staged->Ok()) staged->Discard();
        return staged;
    }
};

std::filesystem::path SceneFile::PathOf(std::string_view sceneName) {
    return Paths::ContentFolder() / "scenes" / (std::string(sceneName) + ".json");
}

// Always returns a result: a failure before building gives a Staged that holds one error and no
// objects.
std::unique_ptr<SceneFile::Staged> SceneFile::Stage(std::string_view sceneName) {
    std::string file = "scenes/" + std::string(sceneName) + ".json";
    std::string text;
    Json json;
    std::string problem;
    // Checked before the name becomes a file path, so ".." cannot lead out of the scenes folder.
    // If parsing fails, ParseJson has filled in the problem itself and its branch has nothing to
    // do.
    if (!Resources::IsValidPath(sceneName)) {
        problem = "not a valid scene name";
    } else if (!detail::ReadFile(PathOf(sceneName), text)) {
        problem = "no such scene file";
    } else if (!ParseJson(text, json, &problem)) {
    } else {
        return StageJson(json, file);
    }
    std::unique_ptr<Staged> failed(new Staged());
    failed->_errors.push_back(file + ": " + problem);
    return failed;
}

// Top-level problems are collected and returned before a staging scene is made, so a misspelt key
// beside "objects" fails the whole scene.
std::unique_ptr<SceneFile::Staged> SceneFile::StageJson(const Json& scene, std::string file) {
    std::vector<std::string> problems;
    if (!scene.is_object() || !scene.contains("objects") || !scene["objects"].is_array()) {
        problems.push_back(file + ": a scene is {\"objects\": [...]}");
    } else {
        for (const auto& [key, value] : scene.items())
            if (key != "objects") problems.push_back(file + ", field '" + key + "': unknown field");
    }
    if (!problems.empty()) {
        std::unique_ptr<Staged> failed(new Staged());
        failed->_errors = std::move(problems);
        return failed;
    }
    return StagedBuild::Run(scene["objects"], file, false);
}

// All or nothing: on any error the target scene is left untouched. The caller's error list is
// replaced, not appended to, and is emptied by a successful load.
bool SceneFile::Load(std::string_view sceneName, Scene& scene, std::vector<std::string>* errors) {
    std::unique_ptr<Staged> staged = Stage(sceneName);
    for (const std::string& error : staged->Errors()) Log::Error(error);
    if (errors != nullptr) *errors = staged->Errors();
    if (!staged->Ok()) return false;
    staged->Commit(scene);
    return true;
}

// A result dropped without Commit takes its staged objects with it.
SceneFile::Staged::~Staged() { Discard(); }

void SceneFile::Staged::Discard() {
    detail::DiscardStagingScene(_staging);
    // Commit discards too, and the destructor discards once more; after the first time there is no
    // old handle left to act on.
    _staging = 0;
    _roots.clear();
}

// Moves the roots out, activates them, then unloads the emptied staging scene. The root list is
// cleared at the end, so a second call returns nothing.
std::vector<GameObject*> SceneFile::Staged::Commit(Scene& scene) {
    std::vector<GameObject*> roots;
    if (!Ok()) return roots;
    for (auto& [handle, active] : _roots)
        if (auto* root = dynamic_cast<GameObject*>(handle.Get())) {
            World::MoveGameObjectToScene(*root, scene);
            roots.push_back(root);
        }
    // Every object is in place before the first Awake, so Awake may look the others up.
    for (size_t i = 0; i < roots.size(); ++i)
        if (_roots[i].second && roots[i]->Handle().IsAlive()) roots[i]->SetActive(true);
    Discard();
    return roots;
}

GameObject* Templates::Instantiate(std::string_view path, Transform* parent) {
    // Wrapped as an instance entry, so a template made from code takes the same path as one placed
    // in a scene.
    Json instance = {{"template", std::string(path)}};
    std::unique_ptr<SceneFile::Staged> staged = StagedBuild::Run(instance, "resources/" + std::string(path) + ".json", true);
    for (const std::string& error : staged->Errors()) Log::Error(error);
    if (!staged->Ok() || staged->_roots.empty()) return nullptr;
    auto* root = dynamic_cast<GameObject*>(staged->_roots.front().first.Get());
    // Copied out now, because Discard clears the root list.
    bool active = staged->_roots.front().second;
    // "Enemy" becomes "Enemy(Clone)" before activation, so Awake already sees the final name.
    root->SetName(root->GetName() + "(Clone)");
    // Must come before Discard, which would otherwise free the root along with the staging scene.
    detail::PlaceStaged(*root, active, parent);
    staged->Discard();
    return root;
}

// Does a full trial build for its errors; the objects are never activated and go away with the
// temporary result.
std::vector<std::string> Templates::Check(std::string_view path) {
    Json instance = {{"template", std::string(path)}};
    return StagedBuild::Run(instance, "resources/" + std::string(path) + ".json", true)->Errors();
}

std::vector<std::string> Templates::Paths() {
    std::vector<std::string> paths;
    std::filesystem::path root = Resources::Folder();
    std::filesystem::path folder = root / std::string(Resources::TEMPLATE_FOLDER);
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) return paths;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file() && it->path().extension() == ".json")
            paths.push_back(it->path().lexically_relative(root).replace_extension().generic_string());
    std::sort(paths.begin(), paths.end());
    return paths;
}

namespace detail {
// Activates last, so the object is already under its parent or in its scene when its first Awake
// runs.
void PlaceStaged(GameObject& root, bool active, Transform* parent) {
    if (parent != nullptr) {
        root.GetTransform().SetParent(parent, false);
    } else {
        // The staging scene is never the active one, so this is a real scene (made now if none exists).
        World::MoveGameObjectToScene(root, World::ActiveScene());
    }
    if (active) root.SetActive(true);
}
}  // namespace detail
}  // namespace Engine
