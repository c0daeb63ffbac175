/*
 * Runs the registered benchmarks under the usual console table while collecting the counters of
 * each successful run as text, so that they can be printed together once the last benchmark has
 * ended.
 */
#include "SummaryReporter.h"

#include <cstdio>

int SummaryReporter::RunBenchmarks(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintSummary();
    benchmark::Shutdown();
    return 0;
}

void SummaryReporter::ReportRuns(const std::vector<Run>& runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        // Aggregates and failed runs get no line in the summary, though the console table above
        // has already been given them.
        if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
        m_lines += run.benchmark_name() + ":";
        for (const auto& [name, counter] : run.counters) {
            char value[64];
            std::snprintf(value, sizeof value, " %s %.3f", name.c_str(), counter.value);
            m_lines += value;
        }
        m_lines += "\n";
    }
}

void SummaryReporter::PrintSummary() const { std::printf("\nSummary (medians):\n%s", m_lines.c_str()); }
