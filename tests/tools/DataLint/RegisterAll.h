#pragma once

namespace DataLint {
// Registers every type that data files may name, by calling each library's registration function.
// A library that adds a registration function adds its call here (and its target in CMakeLists.txt).
void RegisterAll();
}  // namespace DataLint
