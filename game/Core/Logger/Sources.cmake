vastrel_sources(
  Logger/DebugLogger.cpp
  Logger/LogFactory.cpp
)
