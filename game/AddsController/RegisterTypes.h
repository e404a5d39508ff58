#pragma once

namespace Korvath::Advertisement {
// Registers the ad components for data files and editor events; repeated calls are harmless.
void RegisterTypes();
// Adds AdsInit's start-up hook.
void RegisterStartup();
}  // namespace Korvath::Advertisement
