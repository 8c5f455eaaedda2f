#pragma once
// Text files on disk hold ISO 8859-1, one byte a character, with CR LF line ends; in memory
// text is UTF-8. This is the one place that converts between the two (paths, which may hold
// any character, have a stored form of their own), the one place that splits a file into
// lines, and the one place that writes files: always beside the target first, checked, then
// renamed over it, so that a failed save never leaves a damaged or missing file behind.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// ISO 8859-1 bytes as UTF-8.
std::string Latin1ToUtf8(std::string_view latin1);

/// UTF-8 text as ISO 8859-1 bytes. Throws CorvaneError for a character above 255 or for
/// bytes that are not UTF-8.
std::string Utf8ToLatin1(std::string_view utf8);

/// A path as text for a text file (give it to TextFileWriter). Paths are the user's and may
/// hold any character, which ISO 8859-1 cannot: a path that it can hold is stored as it is,
/// as every earlier version stored it; any other is stored as its UTF-8 bytes behind the
/// UTF-8 signature EF BB BF, each byte one character of the file. So is a path that opens
/// with the three characters of the signature itself, so that every path reads back.
std::string PathToFileText(std::string_view path);

/// The path that text read from a file stands for: what follows the UTF-8 signature taken
/// as UTF-8, any other text as it reads (ISO 8859-1, as older files hold every path). In a
/// file read as UTF-8 the signature is the character U+FEFF; the text behind it is the path.
std::string PathFromFileText(std::string_view text);

/// Reads a text file line by line. The file is read whole when the reader is made.
///
/// Files come from other editors and other systems too: a line ends at LF or CR LF, and in a
/// file that holds no LF at all, at CR. A file that opens with the UTF-8 byte-order mark is
/// read without it, and as UTF-8 where all of it is UTF-8.
class TextFileReader {
public:
    /// Throws CorvaneError when the file cannot be read.
    explicit TextFileReader(const std::filesystem::path& path);

    /// The next line as UTF-8, without its line end; none at the end of the file.
    std::optional<std::string> ReadLine();

    /// The next line as ReadLine gives it, as a view that is valid until the next read or
    /// Seek: for readers of long sections, which need no copy of each line.
    std::optional<std::string_view> ReadLineView();

    /// The next line that holds `text` (ASCII without line ends), as ReadLineView gives it;
    /// the lines before it are passed over unread. None, at the end of the file, when no
    /// further line holds it. For a search for rare lines, such as headers, that looks at no
    /// other line.
    std::optional<std::string_view> ReadLineViewWith(std::string_view text);

    /// The byte offset of the next line, which Seek returns to (library indexes keep them).
    std::uint64_t Position() const { return m_pos; }
    void Seek(std::uint64_t position);

    /// The number, from 1, of the last line read before Position(); 0 before the first.
    /// Readers name it when they refuse a line.
    std::size_t LineNumber() const;

private:
    /// Where the line that starts at `pos` ends, and where the next one starts.
    struct LineSpan {
        std::size_t end;
        std::size_t next;
    };
    LineSpan SpanAt(std::size_t pos) const;

    std::string m_bytes;
    std::size_t m_pos = 0;
    bool m_utf8 = false;    ///< the file is UTF-8 already (it said so with a byte-order mark)
    bool m_ascii = false;   ///< the file is plain ASCII, so no line of it needs converting
    bool m_cr_ends = false; ///< the file ends its lines in CR alone
    std::string m_line;     ///< the last line read by view, where it was not plain ASCII
};

/// A reader's message with the place it refers to, in the one form every reader uses:
/// the message, then "in line N of file "path"" on a line of its own (without the line
/// number when it is 0). Line ends at the end of the message are dropped first.
std::string WithFilePlace(std::string_view message, std::string_view path, std::size_t line);

/// Collects the text of a file and writes it in one checked atomic write on Commit. Until
/// then nothing on disk changes; a writer dropped without Commit writes nothing.
class TextFileWriter {
public:
    explicit TextFileWriter(std::filesystem::path target) : m_target(std::move(target)) {}

    /// Appends UTF-8 text; every "\n" is written as "\r\n". Throws CorvaneError for a
    /// character that ISO 8859-1 cannot hold; the text is then not appended.
    void Write(std::string_view text);

    /// Appends the text and a line end.
    void WriteLine(std::string_view line);

    /// Writes everything to the target with WriteFileAtomically. Throws CorvaneError.
    void Commit();

    /// The bytes collected so far, as Commit would write them.
    const std::string& Bytes() const { return m_bytes; }

private:
    std::filesystem::path m_target;
    std::string m_bytes;
};

/// Writes a new file beside `target` under a temporary name, checks every write, the flush
/// to disk and the close, then renames it over `target` (an existing file keeps its
/// permissions). On any failure the temporary file is removed, `target` is left as it was,
/// and CorvaneError says which file could not be written and why.
void WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes);

/// Checks that `target` can be written now, before any of its text is made: a file can be
/// created beside it (it is created and removed again) and `target` is no folder. Throws
/// CorvaneError saying why not; changes nothing on disk.
void CheckCanWrite(const std::filesystem::path& target);

/// CheckCanWrite, and more for a `target` that exists: it must be writable itself. A rename
/// over a read-only file would go through, so without this check a file that the user has
/// protected would be replaced all the same. Throws CorvaneError saying why not.
void CheckCanReplace(const std::filesystem::path& target);

/// Renames the finished file `staged` over `target`, giving it the permissions `target` has,
/// and makes the rename durable. With `keep_backup`, the file that `target` held is kept as
/// `target` + ".bak", replacing an older backup. All of it or nothing: when any step fails,
/// `target` and its ".bak" are as they were (`staged` is the caller's to remove), and
/// CorvaneError says why.
void ReplaceFile(const std::filesystem::path& staged, const std::filesystem::path& target,
                 bool keep_backup);

/// Keeps the current `file` as `file` + ".bak" (board.cvp becomes board.cvp.bak), replacing
/// an older backup: a hard link where the file system allows it, else a copy. `file` itself
/// stays in place throughout. Returns false when there is no `file` to keep; throws
/// CorvaneError when the backup cannot be made.
bool MakeBackupCopy(const std::filesystem::path& file);
