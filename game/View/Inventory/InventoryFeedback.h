#pragma once

#include <memory>
#include <string>

#include "engine/Audio/AudioClip.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Core/Component.h"
#include "engine/Core/EditorEvent.h"
#include "engine/Core/Ref.h"
#include "engine/Data/ScriptableObject.h"
#include "engine/Render/Color.h"
#include "engine/UI/Image.h"
#include "game/Core/Inventory/CollectedItemsContainer.h"
#include "game/View/MessageSystem/Message.h"
#include "game/View/MessageSystem/MessageShower.h"

namespace View::Inventory {

// The backpack's sounds (an asset); the clip is read on first use and kept.
class BackpackSounds final : public Engine::ScriptableObject {
public:
    void PlayAddFailed(Engine::AudioSource& source);

    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "BackpackSounds"; }

private:
    std::string _addFailed;
    std::shared_ptr<Engine::AudioClip> _addFailedClip;
    bool _read = false;
};

// Flashes an icon (first colour, then second) each time the container refuses an item.
class BackPackFullIconNotification final : public Engine::Component {
public:
    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "BackPackFullIconNotification"; }

protected:
    void OnEnable() override;
    void OnDisable() override { _connection.Disconnect(); }

private:
    void Flash();

    Engine::Ref<Engine::Image> _image;
    Engine::Color firstColor{1, 0.3f, 0.3f, 1};
    float firstColorTime = 0.15f;
    Engine::Color secondColor{1, 1, 1, 1};
    float secondColorTime = 0.35f;
    Engine::Ref<Core::Inventory::CollectedItemsContainer> _itemsContainer;
    Engine::Connection _connection;
};

// Plays the add-failed clip each time the container refuses an item.
class BackpackFullSoundNotification final : public Engine::Component {
public:
    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "BackpackFullSoundNotification"; }

protected:
    void OnEnable() override;
    void OnDisable() override { _connection.Disconnect(); }

private:
    Engine::Ref<Core::Inventory::CollectedItemsContainer> _container;
    Engine::Ref<Engine::AudioSource> _audioSource;
    Engine::Ref<BackpackSounds> _backpackSounds;
    Engine::Connection _connection;
};

// Relays the container's add-failed and full events to links wired in the scene.
class CollectebleItemsContainerEvents final : public Engine::Component {
public:
    Engine::EditorEvent<>& AddFailedEvent() { return _addFailed; }
    Engine::EditorEvent<>& FullEvent() { return _full; }

    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "CollectebleItemsContainerEvents"; }

protected:
    void OnEnable() override;
    void OnDisable() override { _connections.Clear(); }

private:
    Engine::Ref<Core::Inventory::CollectedItemsContainer> _container;
    Engine::EditorEvent<> _addFailed;
    Engine::EditorEvent<> _full;
    Engine::ConnectionList _connections;
};

// The pop-ups of a container: one when an add takes its last slot, another when an item does not fit.
// Nothing shows without a shower.
class CollectedItemsMessage final : public Engine::Component {
public:
    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "CollectedItemsMessage"; }

protected:
    void OnEnable() override;
    void OnDisable() override { _connections.Clear(); }

private:
    void Show(MessageSystem::Message& message);

    Engine::Ref<Core::Inventory::CollectedItemsContainer> _container;
    MessageSystem::Message _messageFull;
    MessageSystem::Message _messageFailed;
    Engine::Ref<MessageSystem::MessageShower> _shower;
    Engine::ConnectionList _connections;
};
}  // namespace View::Inventory
