#pragma once
// Converting a footprint library of the Ivex CAD tool (".mod", a text file of pad stacks and
// parts) into a Corvane footprint library (".cvl"). Every part the file defines becomes one
// footprint block; bad lines are reported in the log with their line number, and whatever
// could be converted before the conversion stopped is kept. The library file is written whole
// or not at all.

#include <filesystem>
#include <string>

class Log;
class Prompter;
class TextFileReader;
class TextFileWriter;

/// How a conversion went.
struct IvexConversion {
    /// Parts the file begins (BEGIN lines); none means the file holds no part at all.
    int parts_found = 0;
    int parts_written = 0;
    /// Parts left out: an illegal pin, a part that cannot be written, or one without END.
    int parts_dropped = 0;
    /// A bad line ended the conversion early; the parts before it are kept.
    bool aborted = false;
    /// The line that ended it held a number that cannot be read (or a length past 1 m): the
    /// file is broken rather than a part unknown, and the conversion does not end with "done".
    bool number_unreadable = false;
};

/// Converts the lines of `input` into footprint blocks appended to `output`, reporting into
/// `log` ("Line:%d, ..." per bad line, "start converting part" per part, and each part
/// dropped for want of its END: at the next BEGIN or at the end of the file). Never throws
/// for bad input: a number that cannot be read ends the conversion with a log line.
IvexConversion ConvertIvexLibrary(TextFileReader& input, TextFileWriter& output, Log& log,
                                  Prompter& prompter);

/// Why a file conversion did not get to write its library.
enum class IvexFileStatus {
    Converted,
    CannotOpenInput,
    /// The output names the input file; converting would destroy it.
    OutputIsInput,
    CannotWriteOutput,
    /// No part could be converted (the file may hold none): an empty library would replace
    /// the output file for nothing, so it is not written.
    NoPartConverted,
};

struct IvexFileResult {
    IvexFileStatus status = IvexFileStatus::Converted;
    /// What to tell the user when the status is not Converted.
    std::string message;
    IvexConversion conversion;
};

/// The whole command: reads `input`, refuses an output that is the input file (compared as
/// canonical paths, links followed), logs "Converting Ivex file %s...", converts, writes
/// `output` beside itself and renames it, then logs "done" (not after a number that could
/// not be read; the parts before it are written all the same). A write failure is logged and
/// returned, and the old output file, if any, stays as it was; so does it when no part was
/// converted, which is logged and returned too.
IvexFileResult ConvertIvexFile(const std::filesystem::path& input,
                               const std::filesystem::path& output, Log& log, Prompter& prompter);
