/*
 * Binds a health to an on-screen display, either a slider or a row of hearts. HealthTarget holds
 * the followed health and its listeners; HealthOutputBase routes changes of the value to
 * RefreshValue and changes of the maximum to RefreshAll, which the displays implement. The heart
 * display turns the float health into a whole number and hands it to WholeHeartContainer, which
 * moves hearts between its shown row and its queue of hidden ones.
 */
#include "game/View/Health/HealthOutputs.h"

#include <algorithm>
#include <cmath>

#include "engine/Core/Log.h"
#include "engine/Core/Transform.h"
#include "engine/Data/Instantiate.h"
#include "engine/Data/Reflector.h"

namespace View::Health {
using Core::Health::HealthData;
using Core::Health::IHP;
using Core::Health::MaxHealthData;

void HealthTarget::Set(IHP* target) {
    _listeners.Clear();
    _alive.Disconnect();
    _target = target;
    // The handler does nothing: the connection serves as a sign of life that Get checks before it
    // hands out the raw pointer.
    if (target != nullptr) _alive = target->Died().Add([](IHP*) {});
}

void HealthTarget::Subscribe(Changed onHealth, Changed onMax) {
    // SetTarget and OnEnable can both lead here for one target; without clearing first, each
    // change would be handled twice.
    _listeners.Clear();
    IHP* target = Get();
    if (target == nullptr) return;
    _listeners += target->HealthChanged().Add([onHealth](IHP*, const HealthData&) { onHealth(); });
    _listeners += target->MaxHealthChanged().Add([onMax](IHP*, const MaxHealthData&) { onMax(); });
}

void HealthOutputBase::SetTarget(IHP& target) {
    _target.Set(&target);
    Subscribe();
    RefreshAll();
}

void HealthOutputBase::ClearTarget() {
    _target.Set(nullptr);
}

void HealthOutputBase::OnEnable() {
    Subscribe();
    RefreshAll();
}

void HealthOutputBase::OnDisable() {
    _target.Unsubscribe();
}

void HealthOutputBase::Subscribe() {
    // A new maximum redraws the value as well, because the value shown depends on the maximum.
    _target.Subscribe([this] { RefreshValue(); }, [this] { RefreshAll(); });
}

void SliderHealthOutput::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("background", background);
}

void SliderHealthOutput::Awake() {
    _slider = GetComponent<Engine::Slider>();
}

void SliderHealthOutput::SetVisible(bool visible) {
    if (Engine::GameObject* object = background.Get()) object->SetActive(visible);
}

void SliderHealthOutput::RefreshAll() {
    IHP* target = Target();
    Engine::Slider* slider = _slider.Get();
    if (target == nullptr || slider == nullptr) return;
    // A slider cannot span infinity: an immortal health shows full.
    float max = std::isfinite(target->MaxValue()) ? target->MaxValue() : 1.0f;
    // An infinite value under an infinite maximum gives 1 of 1; an infinite value under a maximum
    // of 50 gives 50 of 50.
    float value = std::isfinite(target->Value()) ? target->Value() : max;
    slider->SetMaxValue(max);
    slider->SetValue(value);
}

void WholeHeart::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("heartImage", heartImage);
}

int WholeHeartContainer::HeartsFor(float value) {
    // Written as a negation so that NaN, for which the comparison is false, ends here. The next
    // check keeps infinity and huge values from the cast to int, which is undefined for them. 2.7
    // gives 2 and 0.5 gives 0.
    if (!(value > 0)) return 0;
    if (value >= MAX_HEARTS) return MAX_HEARTS;
    return static_cast<int>(std::floor(value));
}

void WholeHeartContainer::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("heartsSpawn", heartsSpawn)("heart_PREFAB", heart_PREFAB)("_maxHealth", _maxHealth);
}

Engine::GameObject* WholeHeartContainer::Spawn() const {
    Engine::Transform* spawn = heartsSpawn.Get();
    return spawn != nullptr ? &spawn->GetGameObject() : nullptr;
}

void WholeHeartContainer::Awake() {
    if (_made) return;
    // SetValue may call Awake ahead of the engine; with the flag set, the second call does not
    // make the premade hearts again.
    _made = true;
    for (int i = 0; i < PREMADE_HEARTS; ++i)
        if (WholeHeart* heart = MakeHeart()) {
            heart->SetActive(false);
            _disabledHearts.emplace_back(heart);
        }
}

WholeHeart* WholeHeartContainer::MakeHeart() {
    WholeHeart* prefab = heart_PREFAB.Get();
    if (prefab == nullptr) {
        Engine::Log::Error("You didn't pass heart prefab to " + GetGameObject().GetName(), this);
        return nullptr;
    }
    return Engine::Instantiate(*prefab, heartsSpawn.Get());
}

void WholeHeartContainer::SetValue(int value) {
    if (!_made) Awake();
    // With a maximum of 5 and 3 hearts shown, a value of 7 becomes 5 and shows two more; a
    // following value of 2 hides three.
    int wanted = value < 0 ? 0 : std::min({value, _maxHealth, MAX_HEARTS});
    int current = Value();
    for (int i = current; i < wanted; ++i) ShowOne();
    for (int i = wanted; i < current; ++i) HideOne();
}

void WholeHeartContainer::ShowOne() {
    WholeHeart* heart = nullptr;
    // References to hearts destroyed meanwhile are dropped on the way. If no heart can be made
    // either, the row stays short and the next SetValue tries again, since it counts the hearts in
    // the row.
    while (heart == nullptr && !_disabledHearts.empty()) {
        heart = _disabledHearts.front().Get();
        _disabledHearts.pop_front();
    }
    if (heart == nullptr) heart = MakeHeart();
    if (heart == nullptr) return;
    heart->SetActive(true);
    _activeHearts.emplace_back(heart);
}

void WholeHeartContainer::HideOne() {
    // Needs a non-empty row, as back() on an empty vector is undefined. A heart already destroyed
    // leaves the row without joining the queue.
    Engine::Ref<WholeHeart> last = _activeHearts.back();
    _activeHearts.pop_back();
    if (WholeHeart* heart = last.Get()) {
        heart->SetActive(false);
        _disabledHearts.push_back(last);
    }
}

void WholeHeartOutput::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("_heartContainer", _heartContainer);
}

WholeHeartContainer* WholeHeartOutput::Container() {
    if (_heartContainer.Get() == nullptr) _heartContainer = GetComponent<WholeHeartContainer>();
    return _heartContainer.Get();
}

void WholeHeartOutput::SetVisible(bool visible) {
    if (WholeHeartContainer* container = Container())
        if (Engine::GameObject* spawn = container->Spawn()) spawn->SetActive(visible);
}

void WholeHeartOutput::RefreshAll() {
    IHP* target = Target();
    WholeHeartContainer* container = Container();
    if (target == nullptr || container == nullptr) return;
    // The maximum goes first because SetValue clips to it: when both rise from 3 to 5, the other
    // order would leave 3 hearts.
    container->SetMaxHealth(WholeHeartContainer::HeartsFor(target->MaxValue()));
    container->SetValue(WholeHeartContainer::HeartsFor(target->Value()));
}

void WholeHeartOutput::RefreshValue() {
    IHP* target = Target();
    WholeHeartContainer* container = Container();
    if (target != nullptr && container != nullptr)
        container->SetValue(WholeHeartContainer::HeartsFor(target->Value()));
}
}  // namespace View::Health
