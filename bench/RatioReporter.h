// The console report of a benchmark program, followed by the ratios of its benchmarks to their
// peers measured in the same run: above 1 the program's code is slower than its peer. A
// benchmark's time is the median of its repetitions (--benchmark_repetitions), in seconds: real
// time for benchmarks that ask for it (UseRealTime), CPU time for the others. A benchmark with
// arguments is named "Function/argument".
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

class CRatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) {
                continue;
            }
            std::string name = run.run_name.function_name;
            if (!run.run_name.args.empty()) {
                name += "/" + run.run_name.args;
            }
            // A benchmark that waits (threads, processes, sockets) asks for real time, one that
            // times its own work (a thread's CPU time, say) for manual time; the others are timed by
            // their CPU time, which other work on a shared machine does not inflate.
            const double time =
                run.run_name.time_type == "real_time" || run.run_name.time_type == "manual_time"
                    ? run.GetAdjustedRealTime()
                    : run.GetAdjustedCPUTime();
            const double seconds = time / benchmark::GetTimeUnitMultiplier(run.time_unit);
            if (run.run_type == Run::RT_Iteration) {
                m_times[name].push_back(seconds);
            } else if (run.aggregate_name == "median") {
                // With --benchmark_report_aggregates_only only the aggregates arrive.
                m_medians[name] = seconds;
            }
        }
    }

    // The median time of a benchmark over its repetitions; false when it did not run.
    bool FindTime(const std::string& name, double& time) const
    {
        if (const auto median = m_medians.find(name); median != m_medians.end()) {
            time = median->second;
            return true;
        }
        const auto found = m_times.find(name);
        if (found == m_times.end() || found->second.empty()) {
            return false;
        }
        std::vector<double> times = found->second;
        std::sort(times.begin(), times.end());
        const std::size_t middle = times.size() / 2;
        time = times.size() % 2 == 1 ? times[middle] : (times[middle - 1] + times[middle]) / 2;
        return true;
    }

    // "label: ratio", when both ran.
    void PrintRatio(const std::string& label, const std::string& ours, const std::string& peer) const
    {
        double ourTime = 0;
        double peerTime = 0;
        if (FindTime(ours, ourTime) && FindTime(peer, peerTime) && peerTime > 0) {
            std::printf("%s: %.2f\n", label.c_str(), ourTime / peerTime);
        }
    }

    std::vector<std::string> GetNames() const
    {
        std::vector<std::string> names;
        for (const auto& entry : m_times) {
            names.push_back(entry.first);
        }
        for (const auto& entry : m_medians) {
            if (m_times.find(entry.first) == m_times.end()) {
                names.push_back(entry.first);
            }
        }
        return names;
    }

private:
    std::map<std::string, std::vector<double>> m_times;
    std::map<std::string, double> m_medians;
};

// The body of a benchmark program's main: runs the benchmarks asked for on the command line,
// then prints the ratios. The repetitions of all benchmarks run in a random order unless the
// command line says otherwise, so that a change of load on a shared machine during the run falls
// on the program and its peer alike instead of on whichever ran at the time.
inline int RunBenchmarksWithRatios(int argc, char** argv,
                                   const std::function<void(const CRatioReporter&)>& printRatios)
{
    std::vector<char*> arguments(argv, argv + argc);
    const std::string interleaving = "--benchmark_enable_random_interleaving";
    const bool chosen = std::any_of(arguments.begin(), arguments.end(), [&](const char* argument) {
        return std::string(argument).rfind(interleaving, 0) == 0;
    });
    std::string interleaved = interleaving + "=true";
    if (!chosen) {
        arguments.insert(arguments.begin() + 1, interleaved.data());
    }
    argc = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    argv = arguments.data();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    CRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printRatios(reporter);
    benchmark::Shutdown();
    return 0;
}
