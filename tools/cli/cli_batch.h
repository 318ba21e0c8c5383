// A batch of items spread over threads, its results handed on in item order.
#pragma once

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <map>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

// Runs items 0 to count-1 on `jobs` threads (no more threads than items) and
// calls deliver(item, result) on the calling thread in item order, each as
// soon as that item and every one before it are done: what the caller
// writes is the same for every number of jobs.
//
// Each thread calls makeWorker() once and keeps what it returns, a callable
// Result(int item) that owns that thread's work areas, so that no two
// threads share any. Only finished items that wait for an earlier one are
// kept, so a batch of any length needs little memory.
//
// An exception from a worker or from deliver ends the batch: items not yet
// started are skipped, the threads are joined and the exception reaches the
// caller.
template <class MakeWorker, class Deliver>
void RunInOrder(int count, int jobs, MakeWorker makeWorker, Deliver deliver)
{
    using Worker = std::invoke_result_t<MakeWorker&>;
    using Result = std::invoke_result_t<Worker&, int>;
    struct Done {
        std::optional<Result> result;
        std::exception_ptr failure;
    };

    std::mutex mutex;
    std::condition_variable arrived;
    std::map<int, Done> waiting;  // finished items not yet delivered
    std::atomic<int> nextItem = 0;

    const auto work = [&](std::stop_token stop) {
        std::optional<Worker> worker;
        for (int item; !stop.stop_requested() && (item = nextItem++) < count;) {
            Done done;
            try {
                if (!worker)
                    worker.emplace(makeWorker());
                done.result.emplace((*worker)(item));
            } catch (...) {
                done.failure = std::current_exception();
            }
            {
                const std::lock_guard lock(mutex);
                waiting.emplace(item, std::move(done));
            }
            arrived.notify_one();
        }
    };
    // Declared last, so that leaving by an exception stops and joins the
    // threads before the state they share goes away.
    std::vector<std::jthread> threads;
    for (int i = 0; i < std::min(jobs, count); ++i)
        threads.emplace_back(work);

    for (int item = 0; item < count; ++item) {
        Done done;
        {
            std::unique_lock lock(mutex);
            arrived.wait(lock, [&] { return waiting.contains(item); });
            const auto found = waiting.find(item);
            done = std::move(found->second);
            waiting.erase(found);
        }
        if (done.failure)
            std::rethrow_exception(done.failure);
        deliver(item, std::move(*done.result));
    }
}
