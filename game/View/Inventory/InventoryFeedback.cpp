/*
 * Turns a container's add-failed and full events into feedback: a flashing icon, a sound, pop-ups
 * and scene-wired events. The components subscribe in OnEnable and disconnect in OnDisable, so a
 * disabled one stays silent and a re-enabled one does not react twice. A container reference that
 * is null on enable means no subscription until the next enable. The other references are read
 * when an event arrives, and a target missing then just skips the response.
 */
#include "game/View/Inventory/InventoryFeedback.h"

#include "engine/Animation/Tween.h"
#include "engine/Data/Reflector.h"
#include "engine/Render/RenderCodecs.h"
#include "game/Core/Fossil/ArtFiles.h"

namespace View::Inventory {
void BackpackSounds::Reflect(Engine::Reflector& r) {
    ScriptableObject::Reflect(r);
    r("_addFailed", _addFailed);
}

void BackpackSounds::PlayAddFailed(Engine::AudioSource& source) {
    // The flag is set before the load and whatever its result, so an empty path or a clip that
    // fails to load is tried once, not on each refusal.
    if (!_read) {
        _read = true;
        if (!_addFailed.empty()) _addFailedClip = Core::Fossil::ArtFiles::LoadClip(_addFailed, this);
    }
    if (_addFailedClip) source.PlayOneShot(_addFailedClip);
}

void BackPackFullIconNotification::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("_image", _image)("firstColor", firstColor)("firstColorTime", firstColorTime)(
        "secondColor", secondColor)("secondColorTime", secondColorTime)("_itemsContainer", _itemsContainer);
}

void BackPackFullIconNotification::OnEnable() {
    if (auto* container = _itemsContainer.Get())
        _connection = container->AddFailed().AddListener([this] { Flash(); });
}

void BackPackFullIconNotification::Flash() {
    Engine::Image* image = _image.Get();
    if (image == nullptr) return;
    // The tween callbacks hold this reference by value and look the image up on each call, so an
    // image destroyed mid-flash is skipped; a captured raw pointer would dangle.
    Engine::Ref<Engine::Image> target(image);
    auto get = [target] { return target ? target->GetColor() : Engine::Color{}; };
    auto set = [target](const glm::vec4& c) {
        if (Engine::Image* i = target.Get()) i->SetColor(c);
    };
    // The steps run one after the other: with the default times, 0.15 s to the first colour and
    // 0.35 s to the second, 0.5 s in all. The icon ends on secondColor, not on the colour it had
    // before.
    Engine::Sequence::Create()
        .Append(Engine::Tween::Color(get, set, firstColor, firstColorTime).SetTarget(*image))
        .Append(Engine::Tween::Color(get, set, secondColor, secondColorTime).SetTarget(*image))
        .SetTarget(*image);
}

void BackpackFullSoundNotification::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("_container", _container)("_audioSource", _audioSource)("_backpackSounds", _backpackSounds);
}

void BackpackFullSoundNotification::OnEnable() {
    auto* container = _container.Get();
    if (container == nullptr) return;
    _connection = container->AddFailed().AddListener([this] {
        Engine::AudioSource* source = _audioSource.Get();
        BackpackSounds* sounds = _backpackSounds.Get();
        if (source != nullptr && sounds != nullptr) sounds->PlayAddFailed(*source);
    });
}

void CollectebleItemsContainerEvents::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("_container", _container)("_addFailed", _addFailed)("_full", _full);
}

void CollectebleItemsContainerEvents::OnEnable() {
    auto* container = _container.Get();
    if (container == nullptr) return;
    _connections += container->AddFailed().AddListener([this] { _addFailed.Invoke(); });
    _connections += container->Full().AddListener([this] { _full.Invoke(); });
}

void CollectedItemsMessage::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("_container", _container)("_messageFull", _messageFull)("_messageFailed", _messageFailed);
    r("_shower", _shower);
}

void CollectedItemsMessage::OnEnable() {
    auto* container = _container.Get();
    if (container == nullptr) return;
    _connections += container->Full().AddListener([this] { Show(_messageFull); });
    _connections += container->AddFailed().AddListener([this] { Show(_messageFailed); });
}

void CollectedItemsMessage::Show(MessageSystem::Message& message) {
    if (auto* shower = _shower.Get()) shower->Show(message, *this);
}
}  // namespace View::Inventory
