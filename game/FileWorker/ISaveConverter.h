#pragma once

namespace MemorySaveSystem::Samples::FileWorker {

// A one-time migration of the save store, run right after the first read of the file at every start.
// It tests the store itself and does nothing when there is nothing to migrate; when it changes the store
// it removes the old entries and writes the file itself.
class ISaveConverter {
public:
    virtual ~ISaveConverter() = default;
    virtual void Convert() = 0;
};
}  // namespace MemorySaveSystem::Samples::FileWorker
