# Every third-party library comes from Debian packages (scripts/install-deps).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(fmt REQUIRED)
find_package(SDL2 REQUIRED)
find_package(Bullet REQUIRED)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)

# voro++ ships no CMake or pkg-config files.
find_path(VORO_INCLUDE_DIR voro++.hh PATH_SUFFIXES voro++ REQUIRED)
find_library(VORO_LIBRARY NAMES voro++ REQUIRED)
add_library(Voro::voro UNKNOWN IMPORTED)
set_target_properties(Voro::voro PROPERTIES IMPORTED_LOCATION ${VORO_LIBRARY}
  INTERFACE_SYSTEM_INCLUDE_DIRECTORIES ${VORO_INCLUDE_DIR} INTERFACE_INCLUDE_DIRECTORIES ${VORO_INCLUDE_DIR})

add_library(Bullet::Bullet INTERFACE IMPORTED)
target_include_directories(Bullet::Bullet SYSTEM INTERFACE ${BULLET_INCLUDE_DIRS})
target_link_libraries(Bullet::Bullet INTERFACE ${BULLET_LIBRARIES})

find_path(STB_INCLUDE_DIR stb_image.h PATH_SUFFIXES stb REQUIRED)
add_library(Stb::stb INTERFACE IMPORTED)
target_include_directories(Stb::stb SYSTEM INTERFACE ${STB_INCLUDE_DIR})

if(VASTREL_TESTS OR VASTREL_BENCH)
  find_package(GTest REQUIRED)
  find_package(benchmark REQUIRED)
  include(GoogleTest)
endif()
