/*
 * Turns the arguments into a RouterCommand, or throws a CorvaneError that tells what is wrong. One
 * pass sets the options and collects the file names; the checks that depend on the mode follow it,
 * so -B may stand before or after the files. A repeated option overrides the earlier one.
 */
#include "RouterArguments.h"

#include "platform/Error.h"

#include <fmt/format.h>

#include <charconv>

const char* const ROUTER_USAGE =
    "usage: cvproute [-F1|-F2|-F3] [-V] [-I] [-UB,S] PROJECT.cvp\n"
    "         writes the Specctra design file PROJECT.dsn beside the project\n"
    "         -F1 From-To records of locked ratlines, -F2 of all ratlines of nets with a\n"
    "         locked one, -F3 of all ratlines; -V verbose; -I print the board's information\n"
    "         and write nothing; -U board outline numbers (from 1) of the boundary and the\n"
    "         signals\n"
    "       cvproute -B [-V] TEMP.cvp SESSION.ses\n"
    "         merges the session into a copy of the project, TEMP_routed.cvp\n";

namespace {

/// A board outline number from 1, as an index from 0.
int OutlineIndex(std::string_view text, std::string_view option) {
    int number = 0;
    // The whole text must be a number: from_chars takes no leading blank or plus sign, and
    // stopping early, as at the x of 2x, is refused like an empty or overflowing text.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || number < 1)
        throw CorvaneError(fmt::format("Bad board outline number in {}", option));
    return number - 1;
}

void ReadOutlines(RouterCommand& command, std::string_view option) {
    // Drops the -U and splits at the first comma: -U2,1 gives bounds_poly 1 and signals_poly 0. A
    // second comma stays in the second number, which OutlineIndex then refuses.
    const std::string_view both = option.substr(2);
    const std::size_t comma = both.find(',');
    if (comma == std::string_view::npos)
        throw CorvaneError(fmt::format("{} needs two board outline numbers: -UB,S", option));
    command.bounds_poly = OutlineIndex(both.substr(0, comma), option);
    command.signals_poly = OutlineIndex(both.substr(comma + 1), option);
}

} // namespace

RouterCommand ParseRouterArguments(const std::vector<std::string>& arguments) {
    RouterCommand command;
    std::vector<std::string> files;
    bool options_end = false;
    for (const std::string& argument : arguments) {
        // A lone - counts as a file name, and after -- so does everything else, which lets a
        // project's name begin with a dash.
        if (options_end || !argument.starts_with('-') || argument.size() < 2) {
            files.push_back(argument);
            continue;
        }
        if (argument == "--")
            options_end = true;
        else if (argument == "-B")
            command.mode = RouterCommand::Mode::Merge;
        else if (argument == "-V")
            command.verbose = true;
        else if (argument == "-I")
            command.info_only = true;
        else if (argument == "-F1")
            command.from_to = 8;
        else if (argument == "-F2")
            command.from_to = 12;
        else if (argument == "-F3")
            command.from_to = 4;
        else if (argument.starts_with("-U"))
            ReadOutlines(command, argument);
        else
            throw CorvaneError(fmt::format("Unknown option {}", argument));
    }
    // The mode is settled only after the loop. Merging takes two files, the project first and then
    // the session; the design mode takes one.
    const std::size_t wanted = command.mode == RouterCommand::Mode::Merge ? 2 : 1;
    if (files.size() != wanted)
        throw CorvaneError(command.mode == RouterCommand::Mode::Merge
                               ? "-B needs the project and the session file"
                               : "One project file is needed");
    if (command.mode == RouterCommand::Mode::Merge &&
        (command.info_only || command.from_to || command.bounds_poly || command.signals_poly))
        throw CorvaneError("-B takes no option but -V");
    command.project = files[0];
    if (command.mode == RouterCommand::Mode::Merge)
        command.session = files[1];
    return command;
}
