vastrel_sources(
  ScoreCalculator/StoneScoreCalculator.cpp
)
vastrel_deps(engine_data)
