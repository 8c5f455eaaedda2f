/*
 * Turns indexed footprint libraries into PDF files, one library at a time. MakeCatalogues picks
 * the range of library indexes and counts the outcomes; MakeLibraryCatalogue reads the footprints
 * in turn, hands each shape to a CatalogueLayout and writes the finished bytes at the end. A
 * footprint that reads badly costs a log line and a count, while a library that cannot be opened,
 * or a PDF that cannot be made or written, fails that library alone.
 */
#include "outputs/catalogue/PdfCatalogue.h"

#include "model/footprints/FootLib.h"
#include "model/footprints/Shape.h"
#include "model/texts/TextList.h"
#include "outputs/catalogue/CatalogueLayout.h"
#include "platform/Error.h"
#include "platform/Log.h"
#include "platform/Prompter.h"
#include "platform/text/TextFile.h"

#include <fmt/format.h>

namespace {

/// The catalogue shows no message boxes: what the footprint reader would tell the user goes
/// to the log, and every question is answered OK.
class LogPrompter : public Prompter {
public:
    explicit LogPrompter(Log& log) : m_log(log) {}
    PromptAnswer Ask(std::string_view text, PromptButtons buttons) override {
        m_log.AddLine(fmt::format("{}\r\n", text));
        // A yes/no question has no OK button, so consent is Yes there; the other sets leave the
        // switch and return Ok.
        switch (buttons) {
        case PromptButtons::YesNo:
        case PromptButtons::YesNoCancel:
        case PromptButtons::YesNoCancelDefaultNo:
            return PromptAnswer::Yes;
        case PromptButtons::Ok:
        case PromptButtons::OkCancel:
            break;
        }
        return PromptAnswer::Ok;
    }
    void Beep() override {}

private:
    Log& m_log;
};

// An empty string stands for a complete read, which is how ReadFootprint tells success from
// failure.
std::string ReadFailureText(const FootprintRead& read) {
    switch (read.result) {
    case FootprintReadResult::CannotOpen:
        return "the library file cannot be opened";
    case FootprintReadResult::FileError:
        return "the library file ended or failed while reading";
    case FootprintReadResult::BadText:
        return read.message;
    case FootprintReadResult::NotThisFootprint:
        return "the library file has changed since its folder was indexed";
    case FootprintReadResult::Ok:
        break;
    }
    return {};
}

/// Reads the footprint, telling the log when it could not be read completely; lays out its
/// texts with the font. Returns whether it was read completely.
bool ReadFootprint(CShape& shape, const CFootLibFolder& folder, int lib, int footprint,
                   const CStrokeFont* font, Log& log) {
    const std::string& name = folder.GetFootprintName(lib, footprint);
    LogPrompter prompter(log);
    std::string failure;
    // A thrown CorvaneError and a failing result end up in the same string, so neither stops the
    // catalogue: the caller goes on with the next footprint.
    try {
        const FootprintRead read = shape.MakeFromFile(
            folder.GetFullPath(lib), folder.GetFootprintOffset(lib, footprint), name, prompter);
        failure = ReadFailureText(read);
    } catch (const CorvaneError& e) {
        failure = e.what();
    }
    // Runs after a failed read too, because the partial shape still gets its block and its texts
    // need strokes to show.
    if (font != nullptr)
        for (CText& text : shape.texts->Texts())
            text.Draw(nullptr, font);
    if (failure.empty())
        return true;
    log.AddLine(fmt::format("*** Error: footprint \"{}\" could not be read completely: {} ***\r\n",
                            name, failure));
    return false;
}

} // namespace

std::filesystem::path CataloguePath(std::string_view library_path) {
    std::filesystem::path path(library_path);
    path.replace_extension(".pdf");
    return path;
}

bool MakeLibraryCatalogue(const CFootLibFolder& folder, int lib, const CatalogueOptions& options,
                          const CStrokeFont* font, Log& log) {
    const std::filesystem::path out_path = CataloguePath(folder.GetFullPath(lib));
    log.AddLine(fmt::format("Creating file: \"{}\"\r\n", out_path.string()));
    // Opened just as a check. Without it the footprints of a missing file would each be logged as
    // failures and a PDF of unread blocks written.
    try {
        // A library gone or unreadable since it was indexed makes no catalogue at all.
        TextFileReader library(folder.GetFullPath(lib));
    } catch (const CorvaneError& e) {
        log.AddLine(fmt::format("*** Error: unable to read library file ***\r\n{}\r\n", e.what()));
        return false;
    }
    int unread = 0;
    try {
        CatalogueLayout layout(options.page_size, options.units, out_path.string());
        const int count = folder.GetNumFootprints(lib);
        for (int i = 0; i < count; ++i) {
            log.AddLine(fmt::format("... creating FootprintName: \"{}\" ({}/{})\r\n",
                                    folder.GetFootprintName(lib, i), i + 1, count));
            // A new shape for each footprint, so that a failed read cannot show remains of the one
            // before.
            CShape shape;
            if (!ReadFootprint(shape, folder, lib, i, font, log))
                ++unread;
            layout.AddFootprint(shape);
        }
        // The bytes are complete before the write starts, so an error in the layout leaves an
        // older catalogue untouched.
        WriteFileAtomically(out_path, layout.Save());
    } catch (const CorvaneError& e) {
        log.AddLine("*** Error: unable to write file ***\r\n");
        log.AddLine(fmt::format("{}\r\n", e.what()));
        return false;
    }
    if (unread == 0)
        log.AddLine(fmt::format("Created file: \"{}\" successful.\r\n", out_path.string()));
    else
        log.AddLine(fmt::format(
            "Created file: \"{}\", but {} footprint(s) could not be read completely.\r\n",
            out_path.string(), unread));
    return true;
}

CatalogueRun MakeCatalogues(const CFootLibFolder& folder, std::optional<int> lib,
                            const CatalogueOptions& options, const CStrokeFont* font, Log& log) {
    log.Clear();
    CatalogueRun run;
    // With `lib` 3 the loop covers index 3 alone (first 3, end 4); with none and 5 libraries it
    // covers 0 to 4.
    const int first = lib.value_or(0);
    const int end = lib ? *lib + 1 : folder.GetNumLibs();
    // The conditional selects the counter to increment; a failed library does not end the run.
    for (int i = first; i < end; ++i)
        ++(MakeLibraryCatalogue(folder, i, options, font, log) ? run.written : run.failed);
    return run;
}
