/*
 * Zooms the inspected object by pinch and adapts the inspect interface to the item in hand. A
 * pinch goes through ObjectScalerInput to ObjectScaler::SetScale, which clamps and applies it,
 * while ObjectScalerValidate follows the holder's events to decide whether that input is enabled.
 * LookAtItemUI and StoneLevelLabel read the hand only in OnEnable, so a later change shows after
 * they are switched on again. CleanAllStonesTimer works apart from these, counting frame time
 * towards its label.
 */
#include "game/View/RockInput/InspectScaling.h"

#include "engine/Core/Time.h"
#include "engine/Core/Transform.h"
#include "engine/Data/Reflector.h"
#include "game/Core/Stone/StoneLinks.h"
#include "game/Core/StoneGeneration/RockItems.h"

namespace Korvath::LookableObjectSystem {

// With the default limits 0.5 and 1.5, a value of 2 becomes 1.5 and 0.2 becomes 0.5. The clamped
// value is what gets stored, so Scale() matches the transform.
void ObjectScaler::SetScale(float value) {
    if (value > _maxScale) value = _maxScale;
    if (value < _minScale) value = _minScale;
    _scale = value;
    GetTransform().SetLocalScale(glm::vec3(_scale));
}

// With a maximum of 1.5, 0.05 becomes 0.1 and 2 becomes 1.49. The current scale is not clamped
// again until the next SetScale.
void ObjectScaler::SetMinScale(float value) {
    if (value < 0.1f)
        _minScale = 0.1f;
    else if (value > _maxScale)
        _minScale = _maxScale - 0.01f;
    else
        _minScale = value;
}

// Mirrors SetMinScale: with a minimum of 0.5, a request for 0.3 becomes 0.51.
void ObjectScaler::SetMaxScale(float value) {
    if (value < 0.2f)
        _maxScale = 0.2f;
    else if (value < _minScale)
        _maxScale = _minScale + 0.01f;
    else
        _maxScale = value;
}

void ObjectScaler::OnDisable() {
    // Goes through SetScale, so the default is held within the limits too.
    if (_scaleToDefaultOnDisable) SetScale(_defaultScale);
}

void ObjectScaler::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("_scale", _scale)("_maxScale", _maxScale)("_minScale", _minScale);
    r("_scaleToDefaultOnDisable", _scaleToDefaultOnDisable)("_defaultScale", _defaultScale);
}

void ObjectScalerInput::OnEnable() {
    if (Core::UserInput::PinchInput* pinch = _pinchInput.Get())
        _connection = pinch->Updated().AddListener([this](float distance) { OnPitch(distance); });
}

void ObjectScalerInput::OnPitch(float distance) {
    // At the default sensitivity a distance of 20 adds 0.2, and a negative one shrinks. Adding to
    // the clamped scale means pinching past a limit builds up no excess to undo.
    if (ObjectScaler* scaler = _scaler.Get()) scaler->SetScale(scaler->Scale() + _sensivity * distance);
}

void ObjectScalerInput::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("_sensivity", _sensivity)("_scaler", _scaler)("_pinchInput", _pinchInput);
}
}  // namespace Korvath::LookableObjectSystem

namespace View::Rock {
using Core::CompleteRock::ICollectableItem;

void ObjectScalerValidate::Awake() {
    _scalerInput = GetComponent<Korvath::LookableObjectSystem::ObjectScalerInput>();
    _scaler = GetComponent<Korvath::LookableObjectSystem::ObjectScaler>();
}

void ObjectScalerValidate::OnEnable() {
    Core::CompleteRock::CollectableItemHolder* holder = _holder.Get();
    if (holder == nullptr) return;
    // The event passes two items; only the second decides.
    _connections += holder->CurrentUpdated().Add(
        [this](ICollectableItem*, ICollectableItem* item) { CheckIfFossil(item); });
    _connections += holder->CurrentSet().Add([this](ICollectableItem* item) { CheckIfFossil(item); });
    _connections += holder->CurrentDiscarded().Add([this](ICollectableItem* item) { DisableScaler(item); });
}

void ObjectScalerValidate::CheckIfFossil(ICollectableItem* item) {
    // A null item is no fossil, so it leaves the input off unless scaleStone is set.
    if (auto* input = _scalerInput.Get())
        input->SetEnabled(scaleStone || dynamic_cast<Core::CompleteRock::CleanedFossil*>(item) != nullptr);
}

void ObjectScalerValidate::DisableScaler(ICollectableItem*) {
    // Disabling the input drops its pinch subscription, so no pinch can alter the scale after the
    // reset.
    if (auto* input = _scalerInput.Get()) input->SetEnabled(false);
    if (auto* scaler = _scaler.Get()) scaler->ResetScale();
}

void ObjectScalerValidate::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("scaleStone", scaleStone)("_holder", _holder);
}

void LookAtItemUI::OnEnable() {
    Core::CompleteRock::CollectableItemHolder* holder = _holder.Get();
    if (holder == nullptr) return;
    // An empty hand gives false as well, which shows the fossil list.
    bool rock = dynamic_cast<Core::CompleteRock::IRock*>(holder->Current()) != nullptr;
    for (const auto& object : objsForStone)
        if (object) object->SetActive(rock);
    for (const auto& object : objsForFossil)
        if (object) object->SetActive(!rock);
}

void LookAtItemUI::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("objsForStone", objsForStone)("objsForFossil", objsForFossil)("_holder", _holder);
}

void StoneLevelLabel::OnEnable() {
    Core::CompleteRock::RockHolderEvents* holder = _holder.Get();
    Engine::Text* text = label.Get();
    if (holder == nullptr || text == nullptr) return;
    // With no rock in hand the label keeps the text it had.
    if (Core::CompleteRock::IRock* rock = holder->Current())
        text->SetText(std::to_string(rock->Stone().Level().Level()));
}

void StoneLevelLabel::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("label", label)("_holder", _holder);
}
}  // namespace View::Rock

namespace View::Fossil {

void CleanAllStonesTimer::Awake() {
    _timer = std::make_unique<Core::TimeComponents::Timer>(time);
    _completed = _timer->OnComplete().Add([this] { ShowLabel(); });
}

void CleanAllStonesTimer::OnEnable() {
    // Restarts the wait, so time counted before a switch-off does not carry over.
    if (_timer) _timer->Reset();
}

void CleanAllStonesTimer::OnDisable() {
    // Switches off the label's whole object; ShowLabel switches the same object back on.
    if (Engine::Text* text = label.Get()) text->GetGameObject().SetActive(false);
}

void CleanAllStonesTimer::Update() {
    if (_timer) _timer->UpdateTime(Engine::Time::DeltaTime());
}

void CleanAllStonesTimer::ShowLabel() {
    if (Engine::Text* text = label.Get()) text->GetGameObject().SetActive(true);
}

void CleanAllStonesTimer::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("label", label)("time", time);
}
}  // namespace View::Fossil
