#pragma once
// The benchmarks' timing: run a command several times and keep each time.
#include <algorithm>
#include <chrono>
#include <vector>

// The milliseconds each of rounds runs took, fastest first (the median is
// the middle element); before, untimed, ahead of each run.
template <class Before, class F>
std::vector<double> Milliseconds(int rounds, Before&& before, F&& run) {
  std::vector<double> times;
  for (int i = 0; i < rounds; ++i) {
    before();
    const auto start = std::chrono::steady_clock::now();
    run();
    times.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count());
  }
  std::sort(times.begin(), times.end());
  return times;
}

template <class F>
std::vector<double> Milliseconds(int rounds, F&& run) {
  return Milliseconds(
      rounds, [] {}, run);
}
