// Reading the save, and writing it: the store's whole write (serialize, temporary file, flush, backup link, rename)
// against the least any durable save can do with the same bytes (one write, flush, rename).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/Core/Paths.h"
#include "libs/MemorySaveSystem/Memory.h"
#include "libs/MemorySaveSystem/Save.h"

namespace {
using MemorySaveSystem::Memory;

// A sample save entry mixing an integer, a float, a string and a list, so the serializer meets
// several kinds of value.
struct Record {
    int Level = 0;
    float Health = 0;
    std::string Name;
    std::vector<int> Items;
    template <class V>
    void Reflect(V& v) {
        v("Level", Level);
        v("Health", Health);
        v("Name", Name);
        v("Items", Items);
    }
};

// Creates a unique temporary folder on the first call and returns the same one afterwards. It also
// makes it the engine's data folder, which is why some callers ignore the result.
std::filesystem::path Folder() {
    static std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "vastrel-bench-XXXXXX").string();
        // mkdtemp overwrites the X characters in place, so pattern holds the real folder name from
        // here on.
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        Engine::Paths::SetDataFolder(pattern);
        return std::filesystem::path(pattern);
    }();
    return folder;
}

// Replaces the store's contents with the given number of entries. Entry 7, for example, has level
// 8, health 5.25, the name Item "7" and the items 1, 2, 3, 7; the quotes in the name make the
// serializer escape text.
void FillStore(int records) {
    Memory::ResetForTests();
    for (int i = 0; i < records; ++i)
        MemorySaveSystem::Save(
            "FOSSIL_INSTRUMENT_" + std::to_string(i),
            Record{i % 10 + 1, 0.75f * i, "Item \"" + std::to_string(i) + "\"", {1, 2, 3, i}});
}

// Reading grows with the file alone: 80,000 entries cost about 160 times 500 (the reader used to be
// quadratic there).
void BM_ReadStore(benchmark::State& state) {
    Folder();
    Memory::ResetForTests();
    // Entries go in as ready JSON text here, without passing through Record.
    for (int i = 0; i < state.range(0); ++i)
        Memory::Store("FOSSIL_INSTRUMENT_" + std::to_string(i), R"({"Level":3,"Health":50.5,"Name":"Item \"x\""})");
    if (!Memory::WriteToFile()) state.SkipWithError("write failed");
    // The count is checked too, so a reader that lost entries reports an error and does not pass
    // for a fast one.
    for (auto _ : state)
        if (!Memory::ReadFromFile() || Memory::Count() != state.range(0)) state.SkipWithError("read failed");
    // The size is taken once after the loop, so this serializing is not part of the measured time.
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(Memory::ToFileText().size()));
}
BENCHMARK(BM_ReadStore)->Arg(500)->Arg(80000)->Unit(benchmark::kMillisecond);

// The store does not change inside the loop, so each iteration writes the same contents.
void BM_WriteStore(benchmark::State& state) {
    Folder();
    FillStore(static_cast<int>(state.range(0)));
    for (auto _ : state)
        if (!Memory::WriteToFile()) state.SkipWithError("write failed");
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(Memory::ToFileText().size()));
}
BENCHMARK(BM_WriteStore)->Arg(500)->Unit(benchmark::kMicrosecond);

// The serializing part of the write alone.
void BM_FileText(benchmark::State& state) {
    FillStore(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(Memory::ToFileText());
}
BENCHMARK(BM_FileText)->Arg(500)->Unit(benchmark::kMicrosecond);

// Serializes once before the loop, so only the file work is timed. The flush argument is the sole
// difference between the two benchmarks below, and their gap is the price of fsync.
void PlainWrite(benchmark::State& state, bool flush) {
    FillStore(static_cast<int>(state.range(0)));
    const std::string text = Memory::ToFileText();
    const std::filesystem::path path = Folder() / "plain.json", temp = Folder() / "plain.json.tmp";
    for (auto _ : state) {
        // The rename takes the temporary name away, so each iteration creates a new file;
        // truncating matters only when one was left behind.
        int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
            state.SkipWithError("short write");
        // The flush comes before the rename so that the bytes are on disk before the final name
        // points to them; in the other order a crash could leave that name on an incomplete file.
        if (flush) ::fsync(fd);
        ::close(fd);
        // On POSIX the rename replaces the target in one step, so a reader finds the old file or
        // the new one.
        std::filesystem::rename(temp, path);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
void BM_PlainWriteFlushRename(benchmark::State& state) {
    PlainWrite(state, true);
}
void BM_PlainWriteRename(benchmark::State& state) {
    PlainWrite(state, false);
}
BENCHMARK(BM_PlainWriteFlushRename)->Arg(500)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainWriteRename)->Arg(500)->Unit(benchmark::kMicrosecond);
}  // namespace
