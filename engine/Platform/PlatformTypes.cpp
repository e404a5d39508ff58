/*
 * Registers the ad settings asset and the localized-string component under the names that data
 * uses, and exposes RefreshString as a method callable by name.
 */
#include "engine/Platform/PlatformTypes.h"

#include "engine/Data/TypeRegistry.h"
#include "engine/Platform/AdNetwork.h"
#include "engine/Platform/LocalizeStringEvent.h"

namespace Engine {
void RegisterPlatformTypes() {
    TypeRegistry::Asset<AdNetworkSettings>("AdNetworkSettings");
    TypeRegistry::Component<LocalizeStringEvent>("LocalizeStringEvent")
        .Method("RefreshString", &LocalizeStringEvent::RefreshString);
}
}  // namespace Engine
