// The router tool: writes the Specctra design file of a project for an outside autorouter,
// prints a board's information, or merges an autorouter's session file into a copy of a
// project. It reads and writes projects with the project's own code. Output goes to standard
// output, errors to standard error; the exit code is 0 on success, 1 on failure and 2 for a
// command line it cannot use.

#include "BoardInformation.h"
#include "DsnWriter.h"
#include "RouterArguments.h"
#include "StreamOutput.h"

#include "platform/Error.h"
#include "platform/folders/ProgramFolder.h"
#include "platform/text/TextFile.h"
#include "project/CorvaneDoc.h"
#include "project/RouterExchange.h"

#include <QCoreApplication>

#include <fmt/format.h>

#include <cstdio>
#include <filesystem>
#include <iostream>

namespace fs = std::filesystem;

namespace {

enum ExitCode : int { EXIT_OK = 0, EXIT_FAILED = 1, EXIT_USAGE = 2 };

int WriteDesign(CCorvaneDoc& doc, const RouterCommand& command, Log& out) {
    if (command.info_only) {
        out.AddLine(BoardInformation(doc));
        return EXIT_OK;
    }
    const std::string target = DesignFilePath(doc.ProjectFilePath());
    const DsnRequest request{command.from_to, command.bounds_poly, command.signals_poly,
                             command.verbose};
    TextFileWriter writer(target);
    writer.Write(MakeDesignFile(doc, request, out));
    writer.Commit();
    out.AddLine(fmt::format("Design file written: {}\n", target));
    return EXIT_OK;
}

int MergeSession(CCorvaneDoc& doc, const RouterCommand& command, Log& out) {
    if (!fs::is_regular_file(command.session))
        throw CorvaneError(fmt::format("Unable to open session file \"{}\"", command.session));
    // A session that did not read whole would leave a routed project that is not the
    // router's: none is written.
    if (!doc.ImportSessionFile(command.session, &out, command.verbose))
        throw CorvaneError(
            fmt::format("The session file \"{}\" was not read whole: no routed project written",
                        command.session));
    const fs::path project(doc.ProjectFilePath());
    const std::string routed = project.stem().string() + "_routed.cvp";
    if (!doc.FileSave(project.parent_path().string(), routed, std::nullopt, std::nullopt, false))
        return EXIT_FAILED;
    out.AddLine(
        fmt::format("Routed project written: {}\n", (project.parent_path() / routed).string()));
    return EXIT_OK;
}

int Run(const RouterCommand& command, const fs::path& program_folder) {
    StreamLog out(std::cout);
    StreamPrompter prompter(std::cerr);
    CCorvaneDoc doc(program_folder, prompter, out);
    if (!fs::is_regular_file(command.project))
        throw CorvaneError(fmt::format("Unable to open project file \"{}\"", command.project));
    if (!doc.FileOpen(fs::absolute(command.project).lexically_normal().string()))
        throw CorvaneError(fmt::format("The project \"{}\" could not be read", command.project));
    return command.mode == RouterCommand::Mode::Merge ? MergeSession(doc, command, out)
                                                      : WriteDesign(doc, command, out);
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("Corvane");
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.emplace_back(argv[i]);
    RouterCommand command;
    try {
        command = ParseRouterArguments(arguments);
    } catch (const CorvaneError& e) {
        Print(std::cerr, fmt::format("cvproute: {}\n{}", e.what(), ROUTER_USAGE));
        return EXIT_USAGE;
    }
    try {
        return Run(command,
                   FindProgramFolder(QCoreApplication::applicationDirPath().toStdString()));
    } catch (const CorvaneError& e) {
        Print(std::cerr, fmt::format("cvproute: {}\n", e.what()));
    } catch (const std::exception& e) {
        Print(std::cerr, fmt::format("cvproute: unexpected failure: {}\n", e.what()));
    }
    return EXIT_FAILED;
}
