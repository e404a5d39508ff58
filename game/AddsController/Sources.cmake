vastrel_sources(
  AdsInit.cpp
  AdShower.cpp
  EmptyAd/AwakeDelay.cpp
  EmptyAd/EmptyAd.cpp
  EmptyAd/EmptyRewardAd.cpp
  EmptyAd/RandomImage.cpp
  EmptyAd/Timer.cpp
  Network/InterstitialBanner.cpp
  Network/NetworkAdBase.cpp
  Network/RewardBanner.cpp
  Network/UsualBanner.cpp
  RegisterTypes.cpp
  SceneTeardown.cpp
  UI/AdButton.cpp
)
vastrel_deps(engine_platform engine_ui engine_render engine_scenes engine_data game_view lib_quovarextentions)
