#pragma once

#include <functional>

namespace Engine {

// Parallel work inside a frame: ParallelFor returns only when every index has run, so the frame reads
// the results at once. A small pool of worker threads helps the calling thread. The body must touch
// only the data of its own index (and nothing of the engine that is main-thread only).
class Jobs {
public:
    static void ParallelFor(int count, const std::function<void(int)>& body);
    // Indices in batches of at least batchSize, for very small bodies.
    static void ParallelFor(int count, int batchSize, const std::function<void(int)>& body);
    static int WorkerCount();
};
}  // namespace Engine
