vastrel_sources(
  HideAfterLoadSystem/HideAfterLoad.cpp
)
