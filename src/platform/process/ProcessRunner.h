#pragma once
// Runs an outside program (the router tool, the Gerber renderer) and copies everything it
// prints into the log as it arrives. The program is started directly with its arguments,
// never through a shell, so no text in a path or project can change what is run.

#include <string>
#include <vector>

class Log;

enum class RunResult {
    OutputEnded = 0,   ///< the program ran and its output has ended
    FailedToStart = 1, ///< the program could not be started; "Failed!\r\n" was logged
};

/// Starts `program` (a path, or a name looked up in PATH) with `arguments`, standard input
/// empty, and appends its standard output and standard error, merged in the order written, to
/// `log` (which may be null) as it arrives. The output is decoded from the system's 8-bit code
/// page into UTF-8; zero bytes are left out. Blocks until every holder of the output has
/// closed it, which includes background processes that the program started, and the program
/// has ended.
RunResult RunProcessToLog(const std::string& program, const std::vector<std::string>& arguments,
                          Log* log);
