/*
 * Turns objects placed in a scene into playable rocks and hands the finished rocks to the
 * receivers that need them. Each converter builds its rock in Awake; the initializer finds its
 * receivers in Awake and passes the rocks on in Start or on a direct call, so both must be awake
 * by then.
 */
#include "game/Core/Common/RockConverter.h"

#include "engine/Core/Log.h"
#include "engine/Data/Reflector.h"
#include "game/Core/Common/RockHelper.h"
#include "game/Core/StoneGeneration/RandomRockData.h"

namespace Core::Common {
void RockConverter::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("fossilStats", fossilStats)("stoneStats", stoneStats)("useMimics", useMimics)("level", level)(
        "destroyOnConvert", destroyOnConvert)("instrumentInteract", instrumentInteract);
}

void RockConverter::Awake() {
    if (_instance) return;
    Stone::StoneStats* stone = stoneStats.Get();
    if (stone == nullptr) {
        Engine::Log::Error(
            "RockConverter on " + GetGameObject().GetName() + " has no stoneStats; no rock is made", this);
        return;
    }
    // Both ends of the range are the same, so a level of 3 gives 3 to 3 and leaves no choice. The
    // shatter gets its address, so it must live until Create returns.
    Korvath::Vastrel::Stones::Generation::RangeCalculateStoneLevel levels(level, level);
    CompleteRock::RandomRocksShatter shatter(instrumentInteract.Get(), &levels);
    // Only the stone kind is required; an unset fossil kind is passed on as null.
    _instance = shatter.Create(CompleteRock::CreateRockData{&GetGameObject(), stone, fossilStats.Get(), ""});
    CompleteRock::IRock* rock = _instance.Get();
    if (rock == nullptr) return;
    std::vector<Engine::GameObject*> destroyed;
    for (const auto& object : destroyOnConvert)
        if (object) destroyed.push_back(object.Get());
    RockHelper::AddSelector(*rock)->Init(destroyed);
    if (useMimics) _mimic = RockHelper::AddMimics(*rock);
}

void RockConverter::Start() {
    if (View::Rock::RockMimics* mimic = _mimic.Get(); mimic != nullptr && useMimics) mimic->TakeScreenshot();
}

void RockConverterInitializer::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("_rockConvertors", _rockConvertors)("_rockInitObj", _rockInitObj)("_initOnLoad", _initOnLoad);
}

// An entry that is itself a receiver is taken directly, otherwise the object is searched for one.
// Unset entries and objects without a receiver fail both casts or the search and are left out.
void RockConverterInitializer::Awake() {
    _rockInit.clear();
    for (const Engine::Ref<Engine::Object>& element : _rockInitObj) {
        Engine::Object* object = element.Get();
        if (auto* init = dynamic_cast<CompleteRock::IRockInit*>(object))
            _rockInit.emplace_back(init);
        else if (auto* gameObject = dynamic_cast<Engine::GameObject*>(object))
            if (auto* found = gameObject->GetComponent<CompleteRock::IRockInit>())
                _rockInit.emplace_back(found);
    }
}

void RockConverterInitializer::Start() {
    if (_initOnLoad) InitiralizeTimer();
}

void RockConverterInitializer::InitiralizeTimer() {
    // A converter that made no rock hands nothing on.
    std::vector<CompleteRock::IRock*> rocks;
    // Skipping keeps the order but not the positions: of three converters where the second made no
    // rock, receivers get a list of two.
    for (const Engine::Ref<RockConverter>& converter : _rockConvertors)
        if (CompleteRock::IRock* rock = converter ? converter->Instance() : nullptr) rocks.push_back(rock);
    for (const Engine::Ref<CompleteRock::IRockInit>& init : _rockInit)
        if (CompleteRock::IRockInit* receiver = init.Get()) receiver->Init(rocks);
}
}  // namespace Core::Common
