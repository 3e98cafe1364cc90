#pragma once
// The time of one side of a comparison over a benchmark's iterations: the total, for the rates,
// and the fastest run, for the ratios. On a shared machine a run is only ever slowed by what else
// runs, never sped up, so the fastest runs of the two sides are what compares their work.

#include <algorithm>
#include <chrono>
#include <limits>

namespace vanto::bench {

class RunTimes {
public:
    using Seconds = std::chrono::duration<double>;

    template <typename Work>
    void Time(Work&& work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        const Seconds took = std::chrono::steady_clock::now() - start;
        total_ += took;
        best_ = std::min(best_, took);
    }

    bool Any() const { return total_.count() > 0; }
    double Total() const { return total_.count(); }
    double Best() const { return best_.count(); }
    // How many times longer this side's fastest run took than the other's.
    double RatioTo(const RunTimes& other) const { return Best() / other.Best(); }

private:
    Seconds total_{0};
    Seconds best_{std::numeric_limits<double>::infinity()};
};

} // namespace vanto::bench
