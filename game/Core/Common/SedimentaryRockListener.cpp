/*
 * Turns what happens to the rock in hand into the dig's outcomes. Connect hooks the hand's events
 * and the ability manager; a set or update of the hand then puts two watches on the new rock, one
 * on its stone pieces and one on its fossil's health. When a watch fires, the handler changes the
 * hand first and raises this component's own event afterwards, so whoever hears it finds the hand
 * in its new state. The button methods work on the same hand, and RegisterTypes makes them known
 * by name.
 */
#include "game/Core/Common/SedimentaryRockListener.h"

#include "engine/Core/GameObject.h"
#include "engine/Data/Reflector.h"
#include "engine/Data/TypeRegistry.h"
#include "game/Core/Common/HolderListener.h"
#include "game/Core/Common/InstantCrushButton.h"
#include "game/Core/Common/LookAtItem.h"
#include "game/Core/Common/RockConverter.h"
#include "game/Core/Common/SearchRockInput.h"
#include "game/Core/Common/UsualRockSelector.h"
#include "game/Core/StoneGeneration/RockCreator.h"

namespace Core::Common {
using CompleteRock::CollectableItemHolder;
using CompleteRock::HandState;
using CompleteRock::ICollectableItem;
using CompleteRock::IRock;
using CompleteRock::SedimentaryRock;

// On an inactive or disabled listener only the reference is kept; OnEnable makes the connections
// later.
void SedimentaryRockListener::Init(CollectableItemHolder& holder) {
    _holder = &holder;
    if (GetGameObject().ActiveInHierarchy() && IsEnabled()) Connect();
}

void SedimentaryRockListener::OnEnable() {
    Connect();
}

// The two watches live outside the connection list, so clearing the list alone would leave the
// held rock still calling this component.
void SedimentaryRockListener::OnDisable() {
    _holderConnections.Clear();
    _cleanWatch.Disconnect();
    _crushWatch.Disconnect();
}

void SedimentaryRockListener::Connect() {
    // Dropping what was connected first keeps a second Init from doubling every outcome.
    _holderConnections.Clear();
    // With no hand the listener stays unconnected, and abilities are not heard either, since they
    // act on the held rock.
    CollectableItemHolder* holder = _holder.Get();
    if (holder == nullptr) return;
    if (!_rockAbilityManager) _rockAbilityManager = Abilities::RockAbilityManager::Instance();
    // Connecting starts no watch by itself; watches come with the next set or update of the hand.
    _holderConnections += holder->CurrentSet().Add([this](ICollectableItem* item) { Subscribe(item); });
    _holderConnections +=
        holder->CurrentDiscarded().Add([this](ICollectableItem* item) { Unsubscribe(item); });
    _holderConnections += holder->CurrentUpdated().Add(
        [this](ICollectableItem* oldOne, ICollectableItem* newOne) { UnsubscribeFromOld(oldOne, newOne); });
    // A missing manager costs only the abilities; the hand's events above are already connected.
    if (Abilities::RockAbilityManager* manager = _rockAbilityManager.Get())
        _holderConnections +=
            manager->AbilityUsed().Add([this](Abilities::RockAbilityStats* stats) { CheckAbility(stats); });
}

// The cast yields null for a null item and for anything that is not a rock, such as a cleaned
// fossil, so those get no watches.
void SedimentaryRockListener::Subscribe(ICollectableItem* item) {
    auto* rock = dynamic_cast<IRock*>(item);
    if (rock == nullptr) return;
    _cleanWatch = rock->Stone().PiecesWatcher().OnAllPiecesDestroy().Add([this] { OnStoneClean(); });
    // A rock of the other kind has no fossil to lose and keeps only the stone watch.
    if (auto* fossilRock = dynamic_cast<SedimentaryRock*>(rock))
        if (Fossil::FossilCore* core = fossilRock->Fossil().Core())
            _crushWatch = core->Health().Died().Add([this](Health::IHP* hp) { InvokeFossilCrushed(hp); });
}

void SedimentaryRockListener::Unsubscribe(ICollectableItem*) {
    // Only the held rock is ever connected, so whatever the argument, its watches end.
    _cleanWatch.Disconnect();
    _crushWatch.Disconnect();
}

// The order matters: Unsubscribe drops both watches whatever its argument, so running it second
// would cut the new rock's watches as soon as they were made.
void SedimentaryRockListener::UnsubscribeFromOld(ICollectableItem* oldOne, ICollectableItem* newOne) {
    Unsubscribe(oldOne);
    Subscribe(newOne);
}

// Scale 1 and position 0 are relative to point, so the item takes over the point's own place and
// size. Local rotation is not set here.
void SedimentaryRockListener::Place(Engine::Component& item) {
    Engine::Transform& transform = item.GetTransform();
    transform.SetParent(point.Get(), false);
    transform.SetLocalScale(glm::vec3(1));
    transform.SetLocalPosition(glm::vec3(0));
}

// Only a SedimentaryRock whose fossil can be made leads to a cleaned fossil in hand. Anything else
// leaves clean null and ends in the discard branch.
void SedimentaryRockListener::OnStoneClean() {
    CollectableItemHolder* holder = _holder.Get();
    if (holder == nullptr) return;
    ICollectableItem* held = holder->Current();
    auto* rock = dynamic_cast<SedimentaryRock*>(held);
    CompleteRock::CleanedFossil* clean = rock != nullptr ? rock->CreateCleanFossil() : nullptr;
    // Only a rock that should have held a fossil is logged; an empty rock reaches the same branch
    // without an error, because the cast gave null.
    if (rock != nullptr && clean == nullptr)
        Engine::Log::Error("The cleaned rock's fossil could not be made; the rock is discarded as empty",
                           rock);
    if (clean == nullptr) {
        // Handlers of the discard and of stoneCleaned may destroy the item themselves. The Ref
        // then reads null, where the raw pointer would dangle.
        Engine::Ref<ICollectableItem> remembered(held);
        holder->DiscardCurrent();
        stoneCleaned.Invoke();
        if (ICollectableItem* item = remembered.Get()) item->Destroy();
        return;
    }
    // The fossil is placed before the hand changes, so listeners to CurrentUpdated already find it
    // at the point.
    Place(*clean);
    holder->UpdateCurrent(clean);
    fossilCleaned.Invoke();
    // The old rock goes last because CurrentUpdated hands it to listeners as the previous item. It
    // cannot be null here, since clean is made only from a rock.
    rock->Destroy();
}

// Ending the stone watch keeps the remaining stone from turning a dead fossil into a cleaned one
// once the last piece falls. The rock itself stays in the hand.
void SedimentaryRockListener::InvokeFossilCrushed(Health::IHP*) {
    _cleanWatch.Disconnect();
    if (CollectableItemHolder* holder = _holder.Get()) holder->MarkCrushed();
    fossilCrushed.Invoke();
}

void SedimentaryRockListener::CheckAbility(Abilities::RockAbilityStats* ability) {
    if (ability != nullptr && ability->Ability() == Abilities::RockAbilityEnum::RestoreFossil)
        RestoreFossil(ability);
}

// Builds a new rock from the old one's fossil kind, stone stats, level and mesh, then swaps it
// into the hand. With no SedimentaryRock in hand nothing is changed.
void SedimentaryRockListener::RestoreFossil(Abilities::RockAbilityStats* paid) {
    CollectableItemHolder* holder = _holder.Get();
    auto* old = holder != nullptr ? dynamic_cast<SedimentaryRock*>(holder->Current()) : nullptr;
    if (old == nullptr) return;
    Fossil::FossilData* fossil = old->Fossil().Stats();
    Stone::StoneStats* stone = old->Stone().StoneStats();
    Stone::StoneMesh* mesh = old->Stone().MeshInstance();
    // A missing mesh or mesh id does not stop the rebuild; missing fossil or stone stats do.
    Stone::StoneMeshId* meshId = mesh != nullptr ? mesh->Value() : nullptr;
    SedimentaryRock* fresh = nullptr;
    if (fossil != nullptr && stone != nullptr)
        fresh = CompleteRock::RockCreator::Create(*fossil, *stone, instrumentBox.Get(),
                                                  old->Stone().Level().Level(),
                                                  meshId != nullptr ? meshId->ID() : std::string());
    if (fresh == nullptr) {
        // The price was taken before this rebuild; a rebuild that cannot be made gives it back.
        Engine::Log::Error("The rock could not be rebuilt; the price is refunded", old);
        // The amount goes back onto the current value: with 50 left and a price of 20, the
        // currency returns to 70. A call without an ability has paid nothing, so nothing is
        // returned.
        if (paid != nullptr)
            if (Economics::Currency* currency = paid->Currency())
                currency->SetValue(currency->Value() + static_cast<float>(paid->AmountToUse()));
        return;
    }
    // The update clears the crushed mark and, through CurrentUpdated, moves the watches to the new
    // rock. The old one must outlive this call, as it is passed along as the previous item.
    holder->UpdateCurrent(fresh);
    old->Destroy();
    Place(*fresh);
}

void SedimentaryRockListener::TakeToInventory() {
    CollectableItemHolder* holder = _holder.Get();
    Inventory::CollectedItemsContainer* container = _collectedItems.Get();
    if (holder == nullptr || container == nullptr) return;
    ICollectableItem* held = holder->Current();
    if (held == nullptr) return;
    if (holder->State() == HandState::Crushed) {
        Engine::Log::Info("A crushed rock is not stored; restore it or throw it away", this);
        return;
    }
    // Storing comes before letting go, so a refusal leaves the hand exactly as it was.
    if (!container->Add(*held)) return;
    // This only drops the hand's reference and raises the event; the item lives on in the
    // container.
    holder->DiscardCurrent();
}

void SedimentaryRockListener::DestroyCurrent() {
    CollectableItemHolder* holder = _holder.Get();
    if (holder == nullptr) return;
    // Taken before the discard, which clears Current, and kept as a Ref in case a discard handler
    // destroys the item first.
    Engine::Ref<ICollectableItem> held(holder->Current());
    if (!held) return;
    holder->DiscardCurrent();
    if (ICollectableItem* item = held.Get()) item->Destroy();
}

// The test lets both kinds of rock through. Without it a cleaned fossil would be thrown away,
// because OnStoneClean discards and destroys whatever is not a SedimentaryRock.
void SedimentaryRockListener::InvokeInstantCrush() {
    CollectableItemHolder* holder = _holder.Get();
    if (holder != nullptr && dynamic_cast<IRock*>(holder->Current()) != nullptr) OnStoneClean();
}

void SedimentaryRockListener::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("instrumentBox", instrumentBox)("_collectedItems", _collectedItems)("_holder", _holder)("point", point);
    r("fossilCrushed", fossilCrushed)("fossilCleaned", fossilCleaned)("stoneCleaned", stoneCleaned);
    // Not among the required fields below, since Connect looks the manager up when this is left
    // empty.
    r("_rockAbilityManager", _rockAbilityManager);
}

// Registers this listener together with its neighbouring components. Each string stands apart from
// the C++ name beside it, so renaming a class or method in code does not rename what the registry
// knows.
void RegisterTypes() {
    Engine::TypeRegistry::Component<SedimentaryRockListener>("SedimentaryRockListener")
        .Method("TakeToInventory", &SedimentaryRockListener::TakeToInventory)
        .Method("DestroyCurrent", &SedimentaryRockListener::DestroyCurrent)
        .Method("InvokeInstantCrush", &SedimentaryRockListener::InvokeInstantCrush)
        // The dig's screen states follow a cleaned or crushed find only through these two events.
        .Requires({"instrumentBox", "_collectedItems", "_holder", "point", "fossilCleaned", "fossilCrushed"});
    // The dig's screen states follow the hand only through its two events.
    Engine::TypeRegistry::Component<GameHolderListener>("GameHolderListener")
        .Requires({"_collectedItems", "_holder", "point", "_pickUp", "itemInPosition", "currentDiscarded"});
    Engine::TypeRegistry::Component<MenuHolderListener>("MenuHolderListener")
        .Requires({"_collectedItems", "_holder", "point"});
    Engine::TypeRegistry::Component<LookAtItem>("LookAtItem")
        .Method("HideItem", &LookAtItem::HideItem)
        .Method("SellItem", &LookAtItem::SellItem)
        .Method("DestroyItem", &LookAtItem::DestroyItem)
        .Requires({"_itemsContainer", "_pointForFossil", "_holder", "_currency"});
    Engine::TypeRegistry::Component<SearchRockInput>("SearchRockInput")
        .Requires({"_input", "_listener", "_holder"});
    Engine::TypeRegistry::Component<Korvath::Vastrel::Stones::UsualRockSelector>("UsualRockSelector");
    Engine::TypeRegistry::Component<RockConverter>("RockConverter")
        .Requires({"stoneStats", "instrumentInteract"});
    Engine::TypeRegistry::Component<RockConverterInitializer>("RockConverterInitializer")
        .Method("InitiralizeTimer", &RockConverterInitializer::InitiralizeTimer);
    Engine::TypeRegistry::Component<DevTools::Rock::InstantCrushButton>("InstantCrushButton")
        .Method("OnClick", &DevTools::Rock::InstantCrushButton::OnClick)
        .Requires({"rockListener", "button"});
}
}  // namespace Core::Common
