// The console report of a benchmark program, followed by the ratios of its benchmarks to their
// peers measured in the same run, as ratios of median times over the repetitions: above 1 the
// program's code is slower than its peer.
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
            if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
                m_times[GetKey(run)].push_back(run.GetAdjustedRealTime());
            }
        }
    }

    // The median time of a benchmark over its repetitions; false when it did not run. A
    // benchmark with arguments is named with them ("Name/8192").
    bool FindTime(const std::string& name, double& time) const
    {
        const auto found = m_times.find(name);
        if (found == m_times.end() || found->second.empty()) {
            return false;
        }
        std::vector<double> times = found->second;
        std::sort(times.begin(), times.end());
        const std::size_t middle = times.size() / 2;
        time = times.size() % 2 != 0 ? times[middle] : (times[middle - 1] + times[middle]) / 2;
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
        return names;
    }

private:
    static std::string GetKey(const Run& run)
    {
        const std::string& args = run.run_name.args;
        return args.empty() ? run.run_name.function_name : run.run_name.function_name + "/" + args;
    }

    std::map<std::string, std::vector<double>> m_times;
};

// The body of a benchmark program's main: runs the benchmarks asked for on the command line,
// then prints the ratios.
inline int RunBenchmarksWithRatios(int argc, char** argv,
                                   const std::function<void(const CRatioReporter&)>& printRatios)
{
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
