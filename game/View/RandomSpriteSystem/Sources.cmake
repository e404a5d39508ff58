vastrel_sources(
  RandomSpriteSystem/RandomSprite.cpp
)
vastrel_deps(engine_data engine_render lib_quovarextentions)
