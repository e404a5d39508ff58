/*
 * Spreads the indices of one loop over a process-wide pool of threads. ParallelFor runs small
 * loops on the calling thread and passes the rest to Pool::Run, which publishes the job under
 * _mutex, wakes the workers and joins in itself. Threads claim batches through the atomic _next,
 * and the count of finished indices tells Run when it may return.
 */
#include "engine/Platform/Jobs.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine {
namespace {
// One job at a time: the caller publishes it, workers and the caller take batches until none are left.
class Pool {
public:
    Pool() {
        // hardware_concurrency may return 0, which is treated as one core. The caller works too,
        // so one thread fewer is started: 4 cores give 3 workers, 16 give 7, and 1 gives none.
        unsigned hardware = std::max(1u, std::thread::hardware_concurrency());
        int workers = static_cast<int>(std::min(hardware, 8u)) - 1;
        for (int i = 0; i < workers; ++i) _threads.emplace_back([this] { Work(); });
    }
    ~Pool() {
        {
            // Set under the lock so that a worker about to sleep cannot miss the change; each one
            // then leaves its loop and can be joined.
            std::lock_guard lock(_mutex);
            _stopping = true;
        }
        _wake.notify_all();
        for (auto& t : _threads) t.join();
    }

    int Workers() const { return static_cast<int>(_threads.size()); }

    void Run(int count, int batch, const std::function<void(int)>& body) {
        // The job fields hold a single job, so callers on different threads take turns. The mutex
        // is not recursive: a body must not start another pooled loop.
        std::lock_guard serial(_runMutex);
        {
            std::lock_guard lock(_mutex);
            _body = &body;
            _count = count;
            _batch = batch;
            _next = 0;
            _error = nullptr;
            // Tells sleeping workers that this is a new job, even when the body has the same
            // address as the last one.
            ++_generation;
        }
        _wake.notify_all();
        Take();
        std::unique_lock lock(_mutex);
        // Take returns to the caller once no batch is left to claim, but workers may still be
        // running theirs, and they use the caller's body.
        _done.wait(lock, [this] { return _finished == _count; });
        _finished = 0;
        _body = nullptr;
        if (_error) std::rethrow_exception(_error);
    }

private:
    void Work() {
        uint64_t seen = 0;
        while (true) {
            {
                std::unique_lock lock(_mutex);
                // Comparing generations keeps a worker from joining the same job twice, and the
                // null check keeps one that wakes late out of a job that has ended.
                _wake.wait(lock, [&] { return _stopping || (_generation != seen && _body != nullptr); });
                if (_stopping) return;
                seen = _generation;
            }
            Take();
        }
    }

    void Take() {
        while (true) {
            int count = _count.load();
            // Each fetch_add claims a separate range. With count 10 and batch 4 the starts are 0,
            // 4 and 8, covering 0-3, 4-7 and 8-9; the next claim gets 12 and stops.
            int start = _next.fetch_add(_batch.load());
            if (start >= count) return;
            int end = std::min(count, start + _batch.load());
            const std::function<void(int)>* body;
            {
                std::lock_guard lock(_mutex);
                body = _body;
            }
            for (int i = start; i < end; ++i) {
                try {
                    (*body)(i);
                } catch (...) {
                    // Caught per index, so the remaining indices still run and the finished count
                    // can reach the total. The first exception is kept for Run to rethrow.
                    std::lock_guard lock(_mutex);
                    if (!_error) _error = std::current_exception();
                }
            }
            std::lock_guard lock(_mutex);
            _finished += end - start;
            if (_finished == _count) _done.notify_all();
        }
    }

    std::vector<std::thread> _threads;
    std::mutex _runMutex;
    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _done;
    const std::function<void(int)>* _body = nullptr;
    // Read by workers outside the lock.
    std::atomic<int> _count{0};
    std::atomic<int> _batch{1};
    std::atomic<int> _next{0};
    int _finished = 0;
    uint64_t _generation = 0;
    bool _stopping = false;
    std::exception_ptr _error;
};

Pool& SharedPool() {
    static Pool pool;
    return pool;
}
}  // namespace

void Jobs::ParallelFor(int count, const std::function<void(int)>& body) {
    int workers = WorkerCount() + 1;
    // Aims at about four batches per thread, so that uneven bodies balance out: 1000 indices on 8
    // threads give batches of 31. Small counts give batches of 1.
    ParallelFor(count, std::max(1, count / (workers * 4)), body);
}

void Jobs::ParallelFor(int count, int batchSize, const std::function<void(int)>& body) {
    if (count <= 0) return;
    batchSize = std::max(1, batchSize);
    // Not worth waking anyone for.
    if (count <= batchSize || WorkerCount() == 0) {
        // Here an exception leaves at once and skips the later indices, unlike in the pool.
        for (int i = 0; i < count; ++i) body(i);
        return;
    }
    SharedPool().Run(count, batchSize, body);
}

int Jobs::WorkerCount() { return SharedPool().Workers(); }
}  // namespace Engine
