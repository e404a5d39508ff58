/*
 * Lets one scene change through at a time by keeping a single static Request that all the
 * functions share. Begin marks it as asked, Load starts the engine's operation and passes it to
 * Watch, and the completion handler clears it. Cancel is the way back when the load never starts.
 */
#include "game/View/SceneLoad/SceneLoader.h"

#include "engine/Core/Event.h"
#include "engine/Core/Log.h"
#include "engine/Scenes/SceneManager.h"

namespace Korvath::UI {
namespace {
// A request has two phases: asked without an operation while the screen fades, then with an
// operation while the scene loads. The requester matters only in the first.
struct Request {
    Engine::ObjectHandle requester;
    bool asked = false;
    std::string target;
    std::shared_ptr<Engine::AsyncOperation> operation;
    Engine::Connection done;
};

Request& Current() {
    static Request request;
    return request;
}

void Watch(std::shared_ptr<Engine::AsyncOperation> operation, std::string target) {
    Request& request = Current();
    // Replaces the text given to Begin, so later log lines carry the fuller name.
    request.target = std::move(target);
    request.operation = std::move(operation);
    Engine::Log::Info("Loading scene " + request.target);
    // The failure message reads the target, so logging comes before the clearing. Success and
    // failure both free the latch.
    request.done = request.operation->completed.Add([](Engine::AsyncOperation& finished) {
        if (finished.succeeded())
            Engine::Log::Info("Scene '" + finished.sceneName() + "' loaded");
        else
            Engine::Log::Error("Scene " + Current().target + " could not be loaded");
        Request& ended = Current();
        ended.operation.reset();
        ended.asked = false;
        ended.target.clear();
        ended.done.Disconnect();
    });
}

bool Refuse(std::string_view target) {
    if (!SceneLoader::Pending()) return false;
    Engine::Log::Warning("Scene load of " + std::string(target) + " ignored: " + Current().target +
                         " is already under way");
    return true;
}
}  // namespace

bool SceneLoader::Pending() {
    const Request& request = Current();
    // Once an operation exists it alone decides, so the requester may be destroyed during the
    // load. Before that, a dead requester makes the request count as over although asked is still
    // set.
    if (request.operation) return !request.operation->isDone();
    return request.asked && request.requester.IsAlive();
}

bool SceneLoader::Begin(const Engine::Object& requester, std::string_view target) {
    if (Refuse(target)) return false;
    Request& request = Current();
    request.requester = requester.Handle();
    request.asked = true;
    request.target = std::string(target);
    return true;
}

void SceneLoader::Cancel(const Engine::Object& requester) {
    Request& request = Current();
    // Only the current requester can cancel, and only before its load starts; other calls change
    // nothing.
    if (request.operation || request.requester != requester.Handle()) return;
    request.asked = false;
    request.target.clear();
}

void SceneLoader::Load(std::string_view sceneName) {
    std::string target = "'" + std::string(sceneName) + "'";
    Request& request = Current();
    // The operation is tested first because the caller's own Begin already makes Pending true, and
    // Refuse alone would turn that caller away.
    if (request.operation && !request.operation->isDone() && Refuse(target)) return;
    Watch(Engine::SceneManager::LoadSceneAsync(sceneName), target);
}

void SceneLoader::Load(int buildIndex) {
    const auto& scenes = Engine::SceneManager::BuildScenes();
    std::string target = "#" + std::to_string(buildIndex);
    // Index 2 naming Cave becomes "'Cave' (#2)". An index outside the list is not looked up and
    // stays "#2".
    if (buildIndex >= 0 && buildIndex < static_cast<int>(scenes.size()))
        target = "'" + scenes[static_cast<size_t>(buildIndex)] + "' (" + target + ")";
    Request& request = Current();
    if (request.operation && !request.operation->isDone() && Refuse(target)) return;
    Watch(Engine::SceneManager::LoadSceneAsync(buildIndex), target);
}

void SceneLoader::Reset() {
    Request& request = Current();
    // Disconnected before the record is replaced, so a load still running cannot clear a later
    // request when it ends.
    request.done.Disconnect();
    request = Request{};
}
}  // namespace Korvath::UI
