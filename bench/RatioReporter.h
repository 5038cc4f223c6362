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
#include <iterator>
#include <map>
#include <string>
#include <vector>

class CRatioReporter : public benchmark::ConsoleReporter
{
public:
    // With aggregates only, the console shows a benchmark's aggregates over its repetitions, and
    // besides them every repetition that stopped with an error: the library would leave those
    // out of its report once two repetitions went well.
    explicit CRatioReporter(bool aggregatesOnly = false) : m_aggregatesOnly(aggregatesOnly) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(m_aggregatesOnly ? SelectShown(runs) : runs);
        for (const Run& run : runs) {
            if (run.error_occurred) {
                m_errors.push_back(run.benchmark_name() + ": " + run.error_message);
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

    // "name: message" of every run that stopped with an error (SkipWithError).
    const std::vector<std::string>& GetErrors() const { return m_errors; }

private:
    // The repetitions the library computes aggregates of (two or more went well) are shown as their
    // aggregates, which come next, and their errors; the others are shown as they are.
    static std::vector<Run> SelectShown(const std::vector<Run>& runs)
    {
        const auto isIterationWell = [](const Run& run) {
            return run.run_type == Run::RT_Iteration && !run.error_occurred;
        };
        if (std::count_if(runs.begin(), runs.end(), isIterationWell) < 2) {
            return runs;
        }
        std::vector<Run> shown;
        std::copy_if(runs.begin(), runs.end(), std::back_inserter(shown),
                     [&](const Run& run) { return !isIterationWell(run); });
        return shown;
    }

    bool m_aggregatesOnly;
    std::map<std::string, std::vector<double>> m_times;
    std::vector<std::string> m_errors;
    std::map<std::string, double> m_medians;
};

// The body of a benchmark program's main: runs the benchmarks asked for on the command line,
// then prints the ratios. The repetitions of all benchmarks run in a random order unless the
// command line says otherwise, so that a change of load on a shared machine during the run falls
// on the program and its peer alike instead of on whichever ran at the time. The program's exit
// code is 1 when a benchmark stopped with an error (a failed check of equal results, a side that
// did not do its work), so that whoever runs it sees the failure, not only the console.
inline int RunBenchmarksWithRatios(int argc, char** argv,
                                   const std::function<void(const CRatioReporter&)>& printRatios)
{
    std::vector<char*> arguments(argv, argv + argc);
    // The reporter shows aggregates only itself, errors and all; the last such flag given holds.
    bool aggregatesOnly = false;
    std::erase_if(arguments, [&aggregatesOnly](const char* argument) {
        const std::string text = argument;
        for (const std::string flag :
             {"--benchmark_report_aggregates_only", "--benchmark_display_aggregates_only"}) {
            if (text == flag || text.rfind(flag + "=", 0) == 0) {
                const std::string value = text == flag ? "true" : text.substr(flag.size() + 1);
                aggregatesOnly = value != "false" && value != "0";
                return true;
            }
        }
        return false;
    });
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
    CRatioReporter reporter(aggregatesOnly);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printRatios(reporter);
    benchmark::Shutdown();
    for (const std::string& error : reporter.GetErrors()) {
        std::fprintf(stderr, "benchmark error: %s\n", error.c_str());
    }
    return reporter.GetErrors().empty() ? 0 : 1;
}
