#pragma once
// What the footprint text format needs of a text file: lines in UTF-8 one after another, and
// for reading a position to remember and go back to, so that a reader can stop in front of
// the line that starts the next footprint or section and leave it to its caller.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class LineReader {
public:
    /// A byte offset in the file as stored on disk.
    using Position = std::int64_t;

    virtual ~LineReader() = default;

    /// The next line without its line end; std::nullopt at the end of the file. Throws
    /// CorvaneError when the file fails.
    virtual std::optional<std::string> ReadLine() = 0;

    /// Where the next ReadLine starts.
    virtual Position Tell() = 0;

    /// Goes back (or forth) to a position that Tell gave. Throws CorvaneError when it fails.
    virtual void Seek(Position position) = 0;
};

class LineWriter {
public:
    virtual ~LineWriter() = default;

    /// Writes the text as it stands; "\n" ends a line. Throws CorvaneError when the file
    /// fails or a character cannot be stored.
    virtual void Write(std::string_view text) = 0;
};
