/*
 * Runs coroutines as jobs in one shared list. A new job runs at once to its first wait, where the
 * awaiter stores the resume point and due time in the current job; ResumeDue later continues the
 * jobs whose wait is over. Ending a task only marks its job finished, and Cleanup destroys the
 * coroutine frame once no task is on the stack.
 */
#include "engine/Core/Task.h"

#include <memory>
#include <vector>

#include "engine/Core/Log.h"
#include "engine/Core/PlayerLoop.h"
#include "engine/Core/Time.h"

namespace Engine {
namespace {
struct Job {
    Task::Handle root;
    ObjectHandle owner;
    bool stopsOnDisable = false;
    bool finished = false;
    WaitRequest wait;
    double due = 0;
    int64_t frame = 0;
    // The innermost suspended coroutine, which may be a task awaited by root; empty while the job
    // is running.
    std::coroutine_handle<> resumePoint;

    ~Job() {
        if (root) root.destroy();
    }
};

struct Scheduler {
    std::vector<std::unique_ptr<Job>> jobs;
    Job* current = nullptr;
    int depth = 0;
};

Scheduler& Jobs() {
    static Scheduler scheduler;
    return scheduler;
}

// Nothing awaits the root, so its exception is logged here. A failed inner task rethrows into its
// awaiter and gets this far only if no caller catches it.
void ReportIfFailed(Job& job) {
    if (!job.root || !job.root.done()) return;
    job.finished = true;
    if (auto error = job.root.promise().error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            Log::Exception(e, job.owner.Get());
        } catch (...) {
            Log::Error("Unknown exception in a task", job.owner.Get());
        }
    }
}

void Step(Job& job, std::coroutine_handle<> point) {
    Scheduler& s = Jobs();
    // The previous job is restored afterwards, since a running task may start another, which then
    // steps inside it.
    Job* previous = std::exchange(s.current, &job);
    ++s.depth;
    point.resume();
    --s.depth;
    s.current = previous;
    ReportIfFailed(job);
}

// Frames of ended tasks are freed only when no task is running, since one may end itself.
void Cleanup() {
    Scheduler& s = Jobs();
    if (s.depth > 0) return;
    std::erase_if(s.jobs, [](const std::unique_ptr<Job>& job) { return job->finished; });
}

bool IsDue(const Job& job) {
    switch (job.wait.kind) {
        // A wait made in frame 7 is over from frame 8 on, even if another pass runs in frame 7.
        case WaitRequest::Kind::NextFrame: return Time::FrameCount() > job.frame;
        case WaitRequest::Kind::RealSeconds: return PlayerLoop::UnpausedRealtime() >= job.due;
        case WaitRequest::Kind::ScaledSeconds: return Time::Elapsed() >= job.due;
        case WaitRequest::Kind::Until: return job.wait.condition && job.wait.condition();
    }
    return true;
}
}  // namespace

// Control passes straight to the awaiting coroutine; a root task has none, so control returns to
// Step.
std::coroutine_handle<> Task::FinalAwaiter::await_suspend(Handle handle) noexcept {
    if (auto next = handle.promise().continuation) return next;
    return std::noop_coroutine();
}

void WaitAwaiter::await_suspend(std::coroutine_handle<> handle) {
    Job* job = Jobs().current;
    if (job == nullptr) {
        // Only the scheduler resumes tasks; a wait outside it would never end.
        Log::Error("A task waited outside the task scheduler; run it with Tasks::Run");
        return;
    }
    job->resumePoint = handle;
    job->wait = std::move(request);
    job->frame = Time::FrameCount();
    // Due times count from the moment of the wait: at 10.0 seconds, Delay(1500) adds 1.5, so the
    // job is due at 11.5.
    if (job->wait.kind == WaitRequest::Kind::RealSeconds) job->due = PlayerLoop::UnpausedRealtime() + job->wait.seconds;
    if (job->wait.kind == WaitRequest::Kind::ScaledSeconds) job->due = Time::Elapsed() + job->wait.seconds;
}

WaitAwaiter Delay(int milliseconds) {
    return {WaitRequest{WaitRequest::Kind::RealSeconds, milliseconds / 1000.0, {}}};
}
WaitAwaiter NextFrame() { return {WaitRequest{WaitRequest::Kind::NextFrame, 0, {}}}; }
WaitAwaiter WaitForSeconds(float seconds) { return {WaitRequest{WaitRequest::Kind::ScaledSeconds, seconds, {}}}; }
WaitAwaiter WaitUntil(std::function<bool()> condition) {
    return {WaitRequest{WaitRequest::Kind::Until, 0, std::move(condition)}};
}

void Tasks::Run(const Object& owner, Task task) { Start(owner, std::move(task), false); }

void Tasks::Start(const Object& owner, Task task, bool stopsOnDisable) {
    if (!task.Valid()) return;
    auto job = std::make_unique<Job>();
    job->root = task.Release();
    job->owner = owner.Handle();
    job->stopsOnDisable = stopsOnDisable;
    // The job lives on the heap, so this reference holds when a nested Start grows the list.
    Job& ref = *job;
    Jobs().jobs.push_back(std::move(job));
    Step(ref, ref.root);
    Cleanup();
}

void Tasks::StopAll(const Object& owner) {
    // Jobs are only marked here because a task may stop its own owner, and its frame must survive
    // until Step returns.
    for (auto& job : Jobs().jobs)
        if (job->owner == owner.Handle()) job->finished = true;
    Cleanup();
}

void Tasks::StopCoroutines(const Object& owner) {
    for (auto& job : Jobs().jobs)
        if (job->stopsOnDisable && job->owner == owner.Handle()) job->finished = true;
    Cleanup();
}

int Tasks::RunningCount() {
    int count = 0;
    for (auto& job : Jobs().jobs)
        if (!job->finished && job->owner.IsAlive()) ++count;
    return count;
}

void Tasks::ResumeDue() {
    Scheduler& s = Jobs();
    // Tasks started during this pass wait for the next frame's pass.
    size_t count = s.jobs.size();
    for (size_t i = 0; i < count; ++i) {
        Job& job = *s.jobs[i];
        if (job.finished) continue;
        if (!job.owner.IsAlive()) {
            job.finished = true;
            continue;
        }
        if (!job.resumePoint || !IsDue(job)) continue;
        // The resume point is emptied before the step, so only a new wait can make the job
        // resumable again.
        Step(job, std::exchange(job.resumePoint, {}));
    }
    Cleanup();
}

void Tasks::Shutdown() {
    Scheduler& s = Jobs();
    for (auto& job : s.jobs) job->finished = true;
    Cleanup();
}
}  // namespace Engine
