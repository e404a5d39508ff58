/*
 * Keeps a label in step with a currency by counting the shown number towards the currency's value.
 * Score events lead to StartCount, after a delay for a gain, and Count then writes each step
 * through SetValue and Refresh. The amount carried by the event is not used: Count reads the value
 * from the currency itself.
 */
#include "game/View/UI/CurrencyView.h"

#include <algorithm>

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Core/PlayerLoop.h"
#include "engine/Core/Time.h"
#include "engine/Data/Reflector.h"
#include "engine/Platform/StringFormat.h"
#include "game/View/PriceCounterSystem/IntToPriceConvert.h"

namespace Korvath::UI {
using View::PriceCounterSystem::IntToPriceConvert;

void CurrencyView::Reflect(Engine::Reflector& reflector) {
    Component::Reflect(reflector);
    reflector("_caption", _caption)("_captionFormat", _captionFormat)("_addDelay", _addDelay)("_addTime",
                                                                                              _addTime);
    reflector("_currenctValue", _currenctValue)("_score", _score);
}

void CurrencyView::Awake() {
    // Taken before Refresh below overwrites the label, since afterwards its text would hold an
    // amount in place of the format.
    if (_captionFormat.empty())
        if (Engine::Text* caption = _caption.Get()) _captionFormat = caption->GetText();
    if (Core::Economics::Currency* score = _score.Get())
        _currenctValue = IntToPriceConvert::ToInt(score->Value());
    else
        Engine::Log::Warning("You didn't pass a currency to " + GetGameObject().GetName(), this);
    Refresh();
}

void CurrencyView::OnEnable() {
    if (Core::Economics::Currency* score = _score.Get()) {
        _connections += score->OnScoreIncrease().Add([this](float gain) { AddScore(gain); });
        _connections += score->OnScoreDecrease().Add([this](float loss) { RemoveScore(loss); });
    }
    Refresh();
}

void CurrencyView::OnDisable() {
    _connections.Clear();
}

void CurrencyView::SetValue(int value) {
    _currenctValue = value;
    Refresh();
}

void CurrencyView::Refresh() {
    if (Engine::Text* caption = _caption.Get())
        caption->SetText(
            Engine::StringFormat::Format(_captionFormat, {IntToPriceConvert::ToPrice(_currenctValue)}));
}

void CurrencyView::AddScore(float /*value*/) {
    if (IsActiveAndEnabled()) StartCoroutine(DelayedCount(_addDelay));
}

void CurrencyView::RemoveScore(float /*value*/) {
    if (IsActiveAndEnabled()) StartCount();
}

Engine::Task CurrencyView::DelayedCount(float delay) {
    co_await Engine::WaitForSeconds(delay);
    StartCount();
}

void CurrencyView::StartCount() {
    // The raised number is passed by value, so each count keeps the one it was started with.
    StartCoroutine(Count(++_countGeneration));
}

Engine::Task CurrencyView::Count(uint64_t generation) {
    Core::Economics::Currency* score = _score.Get();
    if (score == nullptr) co_return;
    float target = score->Value();
    // Starts from the number on show, so a count that replaces another goes on from where that one
    // stopped.
    float start = static_cast<float>(_currenctValue);
    float elapsed = 0;
    // With `_addTime` 0.05 and frames of 0.02 s the loop shows 0, 0.4 and 0.8 of the way, and the
    // line after it sets the target. An `_addTime` of zero skips the loop and goes straight to the
    // target.
    while (elapsed < _addTime) {
        co_await Engine::NextFrame();
        if (generation != _countGeneration) co_return;
        float share = std::clamp(elapsed / _addTime, 0.0f, 1.0f);
        SetValue(IntToPriceConvert::ToInt(start + (target - start) * share));
        elapsed += Engine::Time::DeltaTime();
    }
    if (generation == _countGeneration) SetValue(IntToPriceConvert::ToInt(target));
}
}  // namespace Korvath::UI
