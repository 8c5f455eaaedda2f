// Makes footprint libraries from footprint lists, and the starter board from the starter
// library.
//
//   libmaker library LIST LIBRARY.cvl
//       builds every footprint of the list with the footprint description generator and
//       writes them into the library file; a refused description fails with its line.
//   libmaker board PROGRAM_FOLDER PROJECT.cvp
//       builds the starter board with the footprints of the library folder beside the
//       program folder and saves it as the project file.

#include "FootprintList.h"
#include "StarterBoard.h"

#include "platform/Error.h"
#include "platform/Prompter.h"

#include <QCoreApplication>

#include <fmt/format.h>

#include <cstdio>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view USAGE = "Usage: libmaker library LIST LIBRARY.cvl\n"
                                   "       libmaker board PROGRAM_FOLDER PROJECT.cvp\n";

/// Whatever the footprint writer would tell the user is a fault of the list: it is kept and
/// fails the run.
class ListPrompter : public Prompter {
public:
    PromptAnswer Ask(std::string_view text, PromptButtons) override {
        messages += std::string(text) + "\n";
        return PromptAnswer::Ok;
    }
    void Beep() override {}

    std::string messages;
};

void MakeLibrary(const std::string& list_file, const std::string& library_file) {
    ListPrompter prompter;
    const std::vector<ListedFootprint> list = ReadFootprintList(list_file);
    WriteFootprintLibrary(list, list_file, library_file, prompter);
    if (!prompter.messages.empty())
        throw CorvaneError(fmt::format("Writing {} told:\n{}", library_file, prompter.messages));
    fmt::print("{}: {} footprints\n", library_file, list.size());
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        fmt::print(stderr, "{}", USAGE);
        return 2;
    }
    const std::string_view mode = argv[1];
    try {
        if (mode == "library") {
            MakeLibrary(argv[2], argv[3]);
        } else if (mode == "board") {
            // The document's settings and folders go through Qt, which wants its application.
            QCoreApplication app(argc, argv);
            WriteStarterBoard(argv[2], argv[3]);
        } else {
            fmt::print(stderr, "{}", USAGE);
            return 2;
        }
    } catch (const CorvaneError& e) {
        fmt::print(stderr, "libmaker: {}\n", e.what());
        return 1;
    }
    return 0;
}
