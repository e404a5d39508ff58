# The logger is its own library (game_logger, see CMakeLists.txt here) so that libraries game_core builds on,
# such as the piece graph, can log without depending on game_core.
vastrel_deps(game_logger)
