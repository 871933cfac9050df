#pragma once

#include <algorithm>
#include <atomic>
#include <iterator>
#include <thread>
#include <vector>

namespace miravune::sample {

// Calls `work` with every item, on as many threads as there are processors, and waits for them.
template <typename Items, typename Work>
void ForEachInParallel(const Items& items, const Work& work) {
    const size_t count = std::size(items);
    std::atomic<size_t> next = 0;
    std::vector<std::jthread> threads(
        std::min<size_t>(count, std::max(1u, std::thread::hardware_concurrency())));
    for (std::jthread& thread : threads) {
        thread = std::jthread([&] {
            for (size_t i = next++; i < count; i = next++) work(std::data(items)[i]);
        });
    }
}

}  // namespace miravune::sample
