#pragma once
// The benchmark programs' repetition: a turn measures every figure beside
// its reference in the same process; turns repeat until the ratios of two
// consecutive turns agree within 10 %, up to a cap.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

// Milliseconds per call of f: the calls double until a round takes at
// least MinMs.
template <class F>
double MsPerCall(F&& f, double MinMs)
{
    for (long long n = 1;; n *= 2) {
        const auto eleje = std::chrono::steady_clock::now();
        for (long long i = 0; i < n; ++i)
            f();
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - eleje).count();
        if (ms >= MinMs)
            return ms / double(n);
    }
}

struct TRatio {
    std::string Name;
    double Figure = 0;      // the measured code
    double Reference = 0;   // the plain alternative, same work, same process
    const char* Unit = "ms";
    // false: shown beside the others, without holding the turns back.
    bool Settles = true;
    double Ratio() const { return Reference > 0 ? Figure / Reference : 0.0; }
};

struct TSettled {
    std::vector<TRatio> Last, Previous;
    int Turns = 0;
    bool Settled = false;
    double Tolerance = 0.10;
    // The mean of the last two turns.
    double Figure(size_t i) const { return (Last[i].Figure + Previous[i].Figure) / 2; }
    double Reference(size_t i) const { return (Last[i].Reference + Previous[i].Reference) / 2; }
    double Ratio(size_t i) const { return (Last[i].Ratio() + Previous[i].Ratio()) / 2; }
};

inline bool RatiosAgree(double a, double b, double tolerance)
{
    const double lo = std::min(a, b), hi = std::max(a, b);
    return lo > 0 ? hi <= lo * (1 + tolerance) : hi == lo;
}

// The best of n runs of turn(): for each figure the lowest time of the
// measured code and, apart, the lowest of its reference. For figures of a
// single short sample, whose runs the rest of the machine disturbs.
template <class F>
std::vector<TRatio> BestOf(int n, F turn)
{
    std::vector<TRatio> best = turn();
    for (int i = 1; i < n; ++i) {
        const std::vector<TRatio> next = turn();
        for (size_t j = 0; j < best.size() && j < next.size(); ++j) {
            best[j].Figure = std::min(best[j].Figure, next[j].Figure);
            best[j].Reference = std::min(best[j].Reference, next[j].Reference);
        }
    }
    return best;
}

// turn() returns the same list of figures each time.
template <class F>
TSettled Settle(F turn, int cap = 12, double tolerance = 0.10)
{
    TSettled s;
    s.Tolerance = tolerance;
    s.Last = turn();
    s.Turns = 1;
    while (s.Turns < std::max(2, cap)) {
        s.Previous = std::move(s.Last);
        s.Last = turn();
        ++s.Turns;
        bool agree = s.Last.size() == s.Previous.size();
        for (size_t i = 0; agree && i < s.Last.size(); ++i)
            agree = !s.Last[i].Settles || RatiosAgree(s.Last[i].Ratio(), s.Previous[i].Ratio(), tolerance);
        if (agree) {
            s.Settled = true;
            break;
        }
    }
    return s;
}

// The table of a settled run: figure, reference, ratio, and whether the
// last two turns agreed.
inline void PrintSettled(const TSettled& s, const char* figureName = "figure", const char* referenceName = "reference")
{
    size_t width = 4;
    for (const TRatio& r : s.Last)
        width = std::max(width, r.Name.size());
    std::printf("%-*s %14s %14s %8s\n", int(width), "", figureName, referenceName, "ratio");
    for (size_t i = 0; i < s.Last.size(); ++i) {
        const TRatio& r = s.Last[i];
        std::printf("%-*s %11.3f %-2s %11.3f %-2s %8.3f%s\n", int(width), r.Name.c_str(), s.Figure(i), r.Unit,
                    s.Reference(i), r.Unit, s.Ratio(i), r.Settles ? "" : "  (shown)");
    }
    if (s.Settled) {
        std::printf("(means of the last two of %d turns, whose ratios agree within %.0f %%; lines marked shown may differ more)\n",
                    s.Turns, s.Tolerance * 100);
    } else {
        std::printf("DID NOT SETTLE: the ratios of the last two of %d turns differ by more than %.0f %%:", s.Turns,
                    s.Tolerance * 100);
        for (size_t i = 0; i < s.Last.size(); ++i)
            if (s.Last[i].Settles && !RatiosAgree(s.Last[i].Ratio(), s.Previous[i].Ratio(), s.Tolerance))
                std::printf(" %s %.3f / %.3f;", s.Last[i].Name.c_str(), s.Previous[i].Ratio(), s.Last[i].Ratio());
        std::printf("\n");
    }
}
