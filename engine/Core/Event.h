#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <exception>
#include <functional>
#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/Core/Log.h"
#include "engine/Core/Object.h"

namespace Engine {
namespace detail {
struct EventCore {
    virtual ~EventCore() = default;
    virtual void Disconnect(uint64_t id) = 0;
};

// Identity of a handler that was added as object plus member function, so Remove finds "the same" one.
struct HandlerKey {
    const void* target = nullptr;
    const std::type_info* type = nullptr;
    std::array<unsigned char, 32> member{};

    template <class M>
    static HandlerKey Of(const void* target, M method) {
        static_assert(sizeof(M) <= 32, "member pointer too large");
        HandlerKey key;
        key.target = target;
        key.type = &typeid(M);
        std::memcpy(key.member.data(), &method, sizeof(M));
        return key;
    }
    bool operator==(const HandlerKey& other) const {
        return target == other.target && type != nullptr && other.type != nullptr && *type == *other.type &&
               member == other.member;
    }
};
}  // namespace detail

// Ends a subscription when destroyed or disconnected; harmless when the event is already gone. Move-only.
class [[nodiscard]] Connection {
public:
    Connection() = default;
    Connection(std::weak_ptr<detail::EventCore> core, uint64_t id) : _core(std::move(core)), _id(id) {}
    Connection(Connection&& other) noexcept : _core(std::move(other._core)), _id(std::exchange(other._id, 0)) {}
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            _core = std::move(other._core);
            _id = std::exchange(other._id, 0);
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { Disconnect(); }

    void Disconnect() {
        if (auto core = _core.lock()) core->Disconnect(_id);
        _core.reset();
        _id = 0;
    }
    bool IsConnected() const { return !_core.expired() && _id != 0; }

private:
    std::weak_ptr<detail::EventCore> _core;
    uint64_t _id = 0;
};

// A set of connections cleared together, typically in OnDisable.
class ConnectionList {
public:
    ConnectionList& operator+=(Connection connection) {
        _connections.push_back(std::move(connection));
        return *this;
    }
    void Clear() { _connections.clear(); }
    bool Empty() const { return _connections.empty(); }

private:
    std::vector<Connection> _connections;
};

// A code multicast event. A raise calls the listeners registered when it starts, in registration order;
// adds and removes made during a raise count from the next one. Listeners tied to an Object are skipped
// once it is deleted. An exception from a listener is logged and the rest still run.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // A listener that lives as long as the returned connection.
    Connection Add(Handler handler) {
        uint64_t id = Push(Listener{0, std::move(handler), {}, false, {}}, true);
        return Connection(std::weak_ptr<detail::EventCore>(_state), id);
    }

    // A listener tied to its owner: dropped when the owner is deleted, or by Remove(owner, method).
    template <class O, class R, class... P>
    void Add(O* owner, R (O::*method)(P...)) {
        AddMember(owner, method);
    }
    template <class O, class R, class... P>
    void Add(O* owner, R (O::*method)(P...) const) {
        AddMember(owner, method);
    }
    // A lambda tied to an object's lifetime; removed with RemoveAll(owner) or when the owner goes.
    void AddFor(const Object* owner, Handler handler) {
        Push(Listener{0, std::move(handler), owner->Handle(), true, detail::HandlerKey{owner, nullptr, {}}});
    }

    // Removes the first listener added with the same owner and member function.
    template <class O, class R, class... P>
    bool Remove(O* owner, R (O::*method)(P...)) {
        return RemoveKey(detail::HandlerKey::Of(owner, method));
    }
    template <class O, class R, class... P>
    bool Remove(O* owner, R (O::*method)(P...) const) {
        return RemoveKey(detail::HandlerKey::Of(owner, method));
    }
    void RemoveAll(const void* owner) {
        Edit([owner](std::vector<Listener>& list) {
            std::erase_if(list, [owner](const Listener& l) { return l.key.target == owner; });
        });
    }
    void Clear() {
        Edit([](std::vector<Listener>& list) { list.clear(); });
    }

    void Raise(Args... args) const {
        // Holding the list keeps it intact even when a listener edits the event or deletes its owner.
        std::shared_ptr<const std::vector<Listener>> snapshot = _state->listeners;
        for (const Listener& listener : *snapshot) {
            if (listener.hasOwner && !listener.owner.IsAlive()) continue;
            try {
                listener.handler(args...);
            } catch (const std::exception& error) {
                Log::Exception(error);
            } catch (...) {
                Log::Error("Unknown exception in an event listener");
            }
        }
    }
    void operator()(Args... args) const { Raise(args...); }

    // Listeners whose owners are alive.
    int Count() const {
        int count = 0;
        for (const Listener& l : *_state->listeners)
            if (!l.hasOwner || l.owner.IsAlive()) ++count;
        return count;
    }

private:
    struct Listener {
        uint64_t id;
        Handler handler;
        ObjectHandle owner;
        bool hasOwner;
        detail::HandlerKey key;
    };

    struct State : detail::EventCore {
        std::shared_ptr<const std::vector<Listener>> listeners = std::make_shared<const std::vector<Listener>>();
        uint64_t nextId = 1;

        void Disconnect(uint64_t id) override {
            auto copy = std::make_shared<std::vector<Listener>>(*listeners);
            std::erase_if(*copy, [id](const Listener& l) { return l.id == id; });
            listeners = std::move(copy);
        }
    };

    template <class O, class M>
    void AddMember(O* owner, M method) {
        Listener listener{0,
                          [owner, method](Args... args) { (owner->*method)(std::forward<Args>(args)...); },
                          {},
                          false,
                          detail::HandlerKey::Of(owner, method)};
        if (const Object* object = AsObject(owner)) {
            listener.owner = object->Handle();
            listener.hasOwner = true;
        }
        Push(std::move(listener));
    }

    bool RemoveKey(const detail::HandlerKey& key) {
        bool removed = false;
        Edit([&](std::vector<Listener>& list) {
            for (auto it = list.begin(); it != list.end(); ++it) {
                if (it->id == 0 && it->key == key) {
                    list.erase(it);
                    removed = true;
                    return;
                }
            }
        });
        return removed;
    }

    // Listeners added with a connection get an id; those added by owner and method are found by key.
    uint64_t Push(Listener listener, bool withId = false) {
        if (withId) listener.id = _state->nextId++;
        uint64_t id = listener.id;
        Edit([&](std::vector<Listener>& list) {
            // Listeners of deleted owners are pruned here so a long-lived event does not grow.
            std::erase_if(list, [](const Listener& l) { return l.hasOwner && !l.owner.IsAlive(); });
            list.push_back(std::move(listener));
        });
        return id;
    }

    template <class F>
    void Edit(F&& edit) {
        auto copy = std::make_shared<std::vector<Listener>>(*_state->listeners);
        edit(*copy);
        _state->listeners = std::move(copy);
    }

    std::shared_ptr<State> _state = std::make_shared<State>();
};
}  // namespace Engine
