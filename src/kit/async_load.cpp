// Asynchronous loading: one worker thread decodes files in order; the main
// thread polls and uploads the results, so no game state is touched off it.
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "kit/kit_core.h"

namespace kit {

namespace {

// Jobs run one at a time on a thread started lazily; `unfinished` counts queued and running jobs,
// and `idle` fires when it drops to zero.
struct Worker {
    std::thread thread;
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<std::function<void()>> queue;
    int unfinished = 0;  // queued or running jobs
    bool stopping = false;
    ~Worker();
};
Worker worker;

void worker_run() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(worker.mutex);
            // A stop is seen before the queue, so jobs still queued then never run; the job runs
            // outside the lock so submits are not held up.
            worker.wake.wait(lock, [] { return worker.stopping || !worker.queue.empty(); });
            if (worker.stopping) return;
            job = std::move(worker.queue.front());
            worker.queue.pop_front();
        }
        job();
        // Counted down only after the job returns, so worker_drain also waits for the one running.
        std::lock_guard lock(worker.mutex);
        if (--worker.unfinished == 0) worker.idle.notify_all();
    }
}

}  // namespace

void worker_submit(std::function<void()> job) {
    std::lock_guard lock(worker.mutex);
    // Started on the first submit, and again after worker_stop has joined the old thread.
    if (!worker.thread.joinable()) worker.thread = std::thread(worker_run);
    worker.queue.push_back(std::move(job));
    ++worker.unfinished;
    worker.wake.notify_one();
}

void worker_drain() {
    std::unique_lock lock(worker.mutex);
    worker.idle.wait(lock, [] { return worker.unfinished == 0 || !worker.thread.joinable(); });
}

// A program that ends without DxLib_End must still not leave a joinable thread.
Worker::~Worker() { worker_stop(); }

void worker_stop() {
    std::deque<std::function<void()>> dropped;
    {
        std::lock_guard lock(worker.mutex);
        worker.stopping = true;
        // Queued jobs are taken out unrun and destroyed at the function's end, after the lock is
        // released.
        dropped.swap(worker.queue);
        worker.unfinished -= static_cast<int>(dropped.size());
    }
    worker.wake.notify_all();
    if (worker.thread.joinable()) worker.thread.join();
    std::lock_guard lock(worker.mutex);
    // Cleared so a later worker_submit can start a fresh thread; waiting drainers are woken.
    worker.stopping = false;
    worker.unfinished = 0;
    worker.idle.notify_all();
}

}  // namespace kit

int SetUseASyncLoadFlag(int flag) {
    kit::core().async_load = flag != 0;
    return 0;
}

int CheckHandleASyncLoad(int handle) {
    switch (kit::handle_kind(handle)) {
        case kit::HandleKind::graph: {
            // Finished decodes are uploaded first, so the state read next includes them; unknown
            // handles and other kinds give -1.
            kit::upload_finished_pictures();
            kit::Graph* g = kit::find_graph(handle);
            return g ? kit::graph_state(*g) : -1;
        }
        case kit::HandleKind::sound: return kit::sound_async_state(handle);
        default: return -1;
    }
}
