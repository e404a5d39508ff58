vastrel_sources(
  SceneLoad/LoadRandomLocationButton.cpp
  SceneLoad/LoadSceneButton.cpp
  SceneLoad/RandomLoadImage.cpp
  SceneLoad/RegisterSceneLoadTypes.cpp
  SceneLoad/SceneLoadAnimation.cpp
  SceneLoad/SceneLoader.cpp
)
vastrel_deps(engine_animation engine_scenes engine_ui engine_data lib_quovarextentions)
