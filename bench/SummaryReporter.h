// The console table of Google Benchmark, then each case's counters on one line: the medians
// and ratios a benchmark computes itself.
#pragma once

#include <benchmark/benchmark.h>

#include <string>

class SummaryReporter : public benchmark::ConsoleReporter {
public:
    // Runs the registered benchmarks through this reporter; main's result.
    static int RunBenchmarks(int argc, char** argv);

    void ReportRuns(const std::vector<Run>& runs) override;

private:
    void PrintSummary() const;

    std::string m_lines;
};
