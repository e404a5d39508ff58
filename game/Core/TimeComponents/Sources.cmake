vastrel_sources(
  TimeComponents/ContiniousTimer.cpp
  TimeComponents/SingleUseTimer.cpp
  TimeComponents/Timer.cpp
)
vastrel_deps(engine_data)
