// zelkor-bench runs the benchmarks of this folder. The game's services are static, so each has a process of its own.
// The library still calls a benchmark several times there: keep what may be done only once in a static.

#include <algorithm>
#include <functional>
#include <iomanip>
#include <iostream>
#include <span>
#include <sstream>
#include <string_view>

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/OpenBench.h"
#include "engine/io/Files.h"
#include "support/TemporaryFolder.h"

namespace zelkor {
namespace {

using Run = benchmark::BenchmarkReporter::Run;

/// Takes down a child's results as text, for the parent to report among the others.
class Recorder : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    // Writes each run as one flat sequence that ReadRuns takes apart in the same order, so a field
    // added here must be added there too. Quoting keeps names with spaces whole and leaves a mark
    // for an empty error message. The number of counters goes before them, so the reader knows
    // where the next run begins.
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            text << std::quoted(run.benchmark_name()) << ' ' << std::quoted(run.error_message) << ' ' << run.iterations
                 << ' ' << run.real_accumulated_time << ' ' << run.cpu_accumulated_time << ' ' << run.time_unit << ' '
                 << run.counters.size() << ' ';
            for (const auto& [name, counter] : run.counters)
                text << std::quoted(name) << ' ' << counter.value << ' ';
        }
    }

    std::ostringstream text;
};

// Stops at the first place where no further name can be read, so an empty record gives no runs.
std::vector<Run> ReadRuns(const std::string& record)
{
    std::vector<Run> runs;
    std::istringstream text(record);
    for (std::string name; text >> std::quoted(name);) {
        Run& run = runs.emplace_back(Run{});
        int unit = 0;
        int counters = 0;
        text >> std::quoted(run.error_message) >> run.iterations >> run.real_accumulated_time >>
            run.cpu_accumulated_time >> unit >> counters;
        // The full name goes into this one field, the others staying empty, so that
        // benchmark_name() gives it back unchanged.
        run.run_name.function_name = name;
        // The flag is not in the record; a message that is not empty stands for it.
        run.error_occurred = !run.error_message.empty();
        run.time_unit = static_cast<benchmark::TimeUnit>(unit);
        while (counters-- > 0 && text >> std::quoted(name))
            text >> run.counters[name].value;
    }
    return runs;
}

/// Nothing when the child fails.
std::string InChild(const std::function<std::string()>& work)
{
    const TemporaryFolder folder;
    const auto file = folder.Path() / "result";
    // Output still in the buffer would be copied by fork() and printed by both processes.
    std::cout.flush();
    const pid_t child = fork();
    if (child == 0) {
        files::Replace(file, work());
        // The child must end here and never return into the parent's code. exit() does not destroy
        // local objects, so the folder is left to the parent, which has yet to read the file.
        std::exit(0);
    }
    // The exit status is not looked at: a child that failed before writing its result shows by the
    // empty text.
    waitpid(child, nullptr, 0);
    return files::Read(file).value_or("");
}

// Meant for a child process, since Initialize turns the list flag on for the whole process. The
// filter that the parent parsed is inherited through the fork, and the names come out one to a
// line.
std::string ListSelected(char* program)
{
    char list[] = "--benchmark_list_tests";
    char* arguments[] = {program, list};
    int count = std::size(arguments);
    benchmark::Initialize(&count, arguments);

    Recorder recorder;
    recorder.SetOutputStream(&recorder.text);
    benchmark::RunSpecifiedBenchmarks(&recorder);
    return recorder.text.str();
}

std::string Measure(const std::string& name)
{
    Recorder recorder;
    // The anchors keep a name from also selecting longer ones that contain it.
    benchmark::RunSpecifiedBenchmarks(&recorder, "^" + name + "$");
    return recorder.text.str();
}

// Needs at least one name, for the widest sets the column width. The children run one after
// another, and one that fails does not stop the rest. A benchmark skipped with an error still
// sends a run, so it is reported and does not count as failed here.
bool MeasureEach(const std::vector<std::string>& names)
{
    benchmark::BenchmarkReporter& reporter = *benchmark::CreateDefaultDisplayReporter();
    benchmark::BenchmarkReporter::Context context;
    context.name_field_width = std::ranges::max(names, {}, &std::string::size).size();
    reporter.ReportContext(context);

    bool isSound = true;
    for (const std::string& name : names) {
        const auto runs = ReadRuns(InChild([&] { return Measure(name); }));
        if (runs.empty())
            std::cerr << name << " failed\n";
        isSound &= !runs.empty();
        reporter.ReportRuns(runs);
    }
    reporter.Finalize();
    return isSound;
}

} // namespace
} // namespace zelkor

int main(int argc, char** argv)
{
    // Looked up before Initialize, which removes the flags it knows from argv.
    const bool isListing = std::ranges::any_of(std::span(argv, argc), [](std::string_view argument) {
        return argument == "--benchmark_list_tests" || argument == "--benchmark_list_tests=true";
    });
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // Has to come before the first fork, so that the children know these benchmarks as well.
    zelkor::RegisterOpenBenchmarks();
    // A list measures nothing, so it needs no process of its own.
    if (isListing)
        return benchmark::RunSpecifiedBenchmarks() > 0 ? 0 : 1;

    std::vector<std::string> names;
    std::istringstream lines(zelkor::InChild([&] { return zelkor::ListSelected(argv[0]); }));
    for (std::string name; std::getline(lines, name);)
        names.push_back(name);
    if (names.size() > 1)
        return zelkor::MeasureEach(names) ? 0 : 1;
    // A single benchmark can have this process to itself. When the filter selects none, the count
    // is 0 and the program fails.
    return benchmark::RunSpecifiedBenchmarks() == 1 ? 0 : 1;
}
