/*
 * Shares numbered jobs among threads that each take the next free index until none is left or a
 * job has failed. One mutex guards the counter, the failure and the time of the next report.
 */
#include "bake/parallel.h"

#include <chrono>
#include <iostream>
#include <mutex>
#include <thread>
#include <vector>

namespace pellix::bake {

void inParallel(std::string_view activity, std::size_t count, const std::function<void(std::size_t)>& job) {
    using Clock = std::chrono::steady_clock;
    constexpr std::chrono::seconds reportEvery{5};

    std::mutex mutex;
    std::size_t started = 0;
    std::exception_ptr failure;
    Clock::time_point nextReport = Clock::now() + reportEvery;

    const auto work = [&] {
        // The lock is held whenever the loop condition is read and let go only while a job runs.
        std::unique_lock lock(mutex);
        while (started < count && !failure) {
            const std::size_t index = started++;
            if (Clock::now() >= nextReport) {
                std::cerr << "Baking the art: " << activity << ' ' << index << " of " << count << '\n';
                nextReport = Clock::now() + reportEvery;
            }
            lock.unlock();
            try {
                job(index);
                lock.lock();
            } catch (...) {
                lock.lock();
                // Jobs already running on other threads may fail later; the first failure is kept.
                failure = failure ? failure : std::current_exception();
            }
        }
    };
    {
        // `hardware_concurrency` may return 0. The end of this block joins the threads, so
        // `failure` can be read below without the lock.
        std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
        for (std::jthread& worker : workers) {
            worker = std::jthread(work);
        }
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
}

}  // namespace pellix::bake
