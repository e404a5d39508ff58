#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace Fuzz {
// A private temporary folder for the run, made on first use and set as the data folder; the log stays
// quiet so the fuzzer's own output is readable.
const std::filesystem::path& Folder();
void WriteFile(const std::filesystem::path& path, std::string_view text);
// Stops the run with a message that libFuzzer reports as a finding.
[[noreturn]] void Fail(const std::string& message);
}  // namespace Fuzz
