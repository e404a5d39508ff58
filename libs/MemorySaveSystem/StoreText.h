#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace MemorySaveSystem {

// The save file's text: {"_values": [{"Key": "...", "Value": "..."}, ...]}, read in one pass in time
// linear in its size and with bounded nesting. The file as a whole must be a store object; within its
// list each entry stands alone, so an entry that is no object, lacks a string key, or carries text that
// is not UTF-8 costs that entry only (it is named in problems).
struct StoreText {
    std::vector<std::pair<std::string, std::string>> entries;
    std::vector<std::string> problems;

    // False, with the reason, when the text is not JSON or not a store object.
    bool Parse(std::string_view text, std::string* error);
};

bool IsValidUtf8(std::string_view text);
// Appends the code point as UTF-8.
void AppendUtf8(std::string& out, uint32_t codePoint);
}  // namespace MemorySaveSystem
