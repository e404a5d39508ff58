#pragma once

#include <string>
#include <vector>

#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"

namespace Engine {

// One call wired in data: a target object, the registered method name and a bound invoker. The data
// layer resolves the method (and any constant argument) when the file loads.
template <class... Args>
struct PersistentCall {
    Ref<Object> target;
    std::string method;
    std::function<void(Args...)> invoke;
    // The constant argument as JSON text, empty when the call has none; kept so copies can rebind it.
    std::string argument = {};
};

// An event field that data can wire: the persistent calls run first, in their order, then the code
// listeners. Calls whose target has been deleted are skipped.
template <class... Args>
class EditorEvent {
public:
    EditorEvent() = default;
    EditorEvent(const EditorEvent&) = delete;
    EditorEvent& operator=(const EditorEvent&) = delete;

    Connection AddListener(typename Event<Args...>::Handler handler) { return _listeners.Add(std::move(handler)); }
    template <class O, class M>
    void AddListener(O* owner, M method) {
        _listeners.Add(owner, method);
    }
    template <class O, class M>
    bool RemoveListener(O* owner, M method) {
        return _listeners.Remove(owner, method);
    }
    void RemoveAllListeners() { _listeners.Clear(); }

    void AddPersistentCall(PersistentCall<Args...> call) { _persistent.push_back(std::move(call)); }
    const std::vector<PersistentCall<Args...>>& PersistentCalls() const { return _persistent; }
    void ClearPersistentCalls() { _persistent.clear(); }

    void Invoke(Args... args) const {
        auto calls = _persistent;
        for (const auto& call : calls) {
            if (!call.target || !call.invoke) continue;
            try {
                call.invoke(args...);
            } catch (const std::exception& error) {
                Log::Exception(error, call.target.Get());
            }
        }
        _listeners.Raise(args...);
    }

    int ListenerCount() const { return _listeners.Count(); }

private:
    std::vector<PersistentCall<Args...>> _persistent;
    Event<Args...> _listeners;
};
}  // namespace Engine
