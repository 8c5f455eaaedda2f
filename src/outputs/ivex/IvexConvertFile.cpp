// The library conversion as the dialog runs it: the checks of both files, the conversion and
// the one checked write of the new library.

#include "outputs/ivex/IvexConverter.h"

#include "platform/Error.h"
#include "platform/Log.h"
#include "platform/text/TextFile.h"

#include <fmt/format.h>

#include <optional>
#include <system_error>

namespace fs = std::filesystem;

namespace {

/// Whether both paths name one file: the same canonical path (the output need not exist
/// yet), or the same file reached through another name (a hard link).
bool IsSameFile(const fs::path& a, const fs::path& b) {
    std::error_code error_a, error_b;
    const fs::path canonical_a = fs::weakly_canonical(a, error_a);
    const fs::path canonical_b = fs::weakly_canonical(b, error_b);
    if (!error_a && !error_b && canonical_a == canonical_b)
        return true;
    std::error_code error;
    return fs::equivalent(a, b, error) && !error;
}

/// Whether a file can be made at the path at all: a name, not a folder, in a folder that is
/// there. Whether it can really be written shows only when it is.
bool CanMakeFileAt(const fs::path& path) {
    std::error_code error;
    if (path.empty() || !path.has_filename() || fs::is_directory(path, error))
        return false;
    const fs::path folder = path.parent_path();
    return folder.empty() || fs::is_directory(folder, error);
}

IvexFileResult Refused(IvexFileStatus status, std::string message) {
    IvexFileResult result;
    result.status = status;
    result.message = std::move(message);
    return result;
}

} // namespace

IvexFileResult ConvertIvexFile(const fs::path& input, const fs::path& output, Log& log,
                               Prompter& prompter) {
    std::optional<TextFileReader> reader;
    try {
        reader.emplace(input);
    } catch (const CorvaneError&) {
        return Refused(IvexFileStatus::CannotOpenInput,
                       fmt::format("Unable to open input file {}", input.string()));
    }
    if (IsSameFile(input, output))
        return Refused(
            IvexFileStatus::OutputIsInput,
            fmt::format("Unable to open output file {}: it is the input file", output.string()));
    if (!CanMakeFileAt(output))
        return Refused(IvexFileStatus::CannotWriteOutput,
                       fmt::format("Unable to open output file {}", output.string()));

    log.AddLine(fmt::format("Converting Ivex file {}...\r\n", input.string()));
    TextFileWriter writer(output);
    IvexFileResult result;
    result.conversion = ConvertIvexLibrary(*reader, writer, log, prompter);
    if (result.conversion.parts_written == 0) {
        result.status = IvexFileStatus::NoPartConverted;
        result.message =
            result.conversion.parts_found == 0
                ? fmt::format("No part found in input file {}", input.string())
                : fmt::format("No part of input file {} could be converted", input.string());
        result.message += fmt::format("\nThe output file {} is not written", output.string());
        log.AddLine(result.message + "\r\n");
        return result;
    }
    try {
        writer.Commit();
    } catch (const CorvaneError& error) {
        result.status = IvexFileStatus::CannotWriteOutput;
        result.message =
            fmt::format("Unable to write output file {}\n{}", output.string(), error.what());
        log.AddLine(
            fmt::format("Unable to write output file {}: {}\r\n", output.string(), error.what()));
        return result;
    }
    if (!result.conversion.number_unreadable)
        log.AddLine("done\r\n");
    return result;
}
