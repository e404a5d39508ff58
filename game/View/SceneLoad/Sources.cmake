vastrel_sources(
  SceneLoad/LoadRandomLocationButton.cpp
  SceneLoad/RandomLoadImage.cpp
  SceneLoad/SceneLoadAnimation.cpp
  SceneLoad/SceneLoader.cpp
  SceneLoad/RegisterSceneLoadTypes.cpp
)
vastrel_deps(engine_animation engine_scenes engine_ui engine_data lib_quovarextentions)
