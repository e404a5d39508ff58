/*
 * Calls the start-up method of each data asset that implements the matching interface. Both Init
 * functions go through CallOnEveryAsset and differ only in the interface and the method called.
 */
#include <exception>

#include "engine/Core/Log.h"
#include "engine/Data/Resources.h"
#include "libs/MemorySaveSystem/INeedInitAfterLoad.h"
#include "libs/MemorySaveSystem/INeedInitBeforeLoad.h"

namespace QuovarExtentions {
namespace {
template <class Interface, class Call>
void CallOnEveryAsset(Call call) {
    // The interfaces are unrelated to ScriptableObject, so dynamic_cast looks at the object's real
    // type and gives null for assets to be skipped.
    for (Engine::ScriptableObject* asset : Engine::Resources::LoadAllObjects())
        if (auto* target = dynamic_cast<Interface*>(asset)) {
            // One asset that fails to start must not keep the others from starting.
            try {
                call(*target);
            } catch (const std::exception& error) {
                Engine::Log::Exception(error, asset);
            }
        }
}
}  // namespace

void INeedInitBeforeLoad::Init() {
    CallOnEveryAsset<INeedInitBeforeLoad>([](INeedInitBeforeLoad& asset) { asset.BeforeLoad(); });
}

void INeedInitAfterLoad::Init() {
    CallOnEveryAsset<INeedInitAfterLoad>([](INeedInitAfterLoad& asset) { asset.AfterLoad(); });
}
}  // namespace QuovarExtentions
