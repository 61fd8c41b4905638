/*
 * Runs a program under callgrind and turns the dump files it leaves into named instruction totals.
 * The files go into a fresh temporary folder, are read in number order once the program has ended,
 * and are removed whether or not that succeeds.
 */
#include "callgrind_dumps.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "child_process.h"

namespace {

// One dump file: the client request that made it and its instruction total.
CallgrindDump readDump(const std::filesystem::path& file)
{
    static const std::string kTrigger = "desc: Trigger: Client Request: ";
    CallgrindDump dump;
    std::ifstream in(file);
    std::string line;
    bool counted = false;
    while (std::getline(in, line)) {
        // "desc: Trigger: Client Request: decoded" gives the name "decoded"; a dump without such a
        // line keeps an empty name.
        if (line.compare(0, kTrigger.size(), kTrigger) == 0) {
            dump.name = line.substr(kTrigger.size());
        } else if (line.compare(0, 8, "summary:") == 0) {
            dump.instructions = std::stoll(line.substr(8));
            counted = true;
        }
    }
    // A file with no summary line is an error, so it cannot pass for a count of 0.
    if (!counted)
        throw std::runtime_error("no instruction total in " + file.string());
    return dump;
}

}  // namespace

CallgrindRun runUnderCallgrind(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                               bool fromStart, int timeoutMs)
{
    char folderTemplate[] = "/tmp/quilane-callgrind-XXXXXX";
    if (!mkdtemp(folderTemplate))
        throw std::runtime_error("cannot make a folder for callgrind's files");
    const std::filesystem::path folder = folderTemplate;
    std::vector<std::string> command = {"valgrind", "--tool=callgrind", "--log-file=" + (folder / "log").string(),
                                        "--callgrind-out-file=" + (folder / "out").string()};
    if (!fromStart)
        command.push_back("--instr-atstart=no");
    // The program and its arguments come last, because valgrind takes its own options before the
    // program's name.
    command.insert(command.end(), argv.begin(), argv.end());

    CallgrindRun run;
    try {
        // This returns only after a successful exit, so the dumps are complete when they are read.
        run.output = runToEnd(command, env, timeoutMs);
        // Dumps are numbered from 1; the file without a number is the rest at exit.
        for (int part = 1; std::filesystem::exists(folder / ("out." + std::to_string(part))); ++part)
            run.dumps.push_back(readDump(folder / ("out." + std::to_string(part))));
    } catch (...) {
        std::filesystem::remove_all(folder);
        throw;
    }
    std::filesystem::remove_all(folder);
    return run;
}

long long instructionsOf(const CallgrindRun& run, const std::string& name)
{
    // If a name was dumped twice, the earlier dump is the one found.
    for (const CallgrindDump& d : run.dumps)
        if (d.name == name)
            return d.instructions;
    throw std::runtime_error("the program made no callgrind dump named \"" + name + "\"");
}
