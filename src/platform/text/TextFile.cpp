#include "platform/text/TextFile.h"

#include "platform/Error.h"

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <random>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace {

std::string SystemReason(int error) {
    return std::error_code(error, std::generic_category()).message();
}

[[noreturn]] void ThrowFileError(std::string_view what, const std::filesystem::path& path,
                                 int error) {
    throw CorvaneError(fmt::format("{} \"{}\": {}", what, path.string(), SystemReason(error)));
}

/// The length of the UTF-8 sequence that starts with `lead`, or 0 for a byte that cannot
/// start one.
int SequenceLength(unsigned char lead) {
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

/// The UTF-8 byte-order mark: it may open a file that another editor wrote, and it marks a
/// path stored as UTF-8 in a text file of ours.
constexpr std::string_view UTF8_BOM = "\xEF\xBB\xBF";

/// Whether the bytes are UTF-8 throughout: each sequence whole and no longer than needed.
bool IsUtf8(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        const int length = SequenceLength(lead);
        if (length == 0 || i + length > bytes.size())
            return false;
        for (int k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80)
                return false;
        const auto second = static_cast<unsigned char>(length > 1 ? bytes[i + 1] : 0);
        // Over-long forms of three and four bytes, UTF-16 surrogates, and past U+10FFFF.
        if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second >= 0xA0) ||
            (lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second >= 0x90))
            return false;
        i += length;
    }
    return true;
}

bool IsAscii(std::string_view text) {
    // Eight bytes at a time, as a whole file is asked this when it is read.
    constexpr std::uint64_t HIGH_BITS = 0x8080808080808080;
    std::uint64_t high = 0;
    std::size_t i = 0;
    for (; i + sizeof high <= text.size(); i += sizeof high) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + i, sizeof word);
        high |= word;
    }
    for (; i < text.size(); ++i)
        high |= static_cast<unsigned char>(text[i]);
    return (high & HIGH_BITS) == 0;
}

/// UTF-8 text as ISO 8859-1 bytes into `out`; none, or what stops it.
std::optional<std::string> ToLatin1(std::string_view utf8, std::string& out) {
    if (IsAscii(utf8)) {
        out.assign(utf8);
        return std::nullopt;
    }
    out.clear();
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const int length = SequenceLength(lead);
        if (length == 0 || i + length > utf8.size())
            return "The text is not valid UTF-8";
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + k]);
            if ((next & 0xC0) != 0x80)
                return "The text is not valid UTF-8";
            code = code << 6 | (next & 0x3F);
        }
        if (code > 0xFF)
            return fmt::format(
                "The character U+{:04X} cannot be written: text files hold ISO 8859-1 only",
                static_cast<std::uint32_t>(code));
        out.push_back(static_cast<char>(code));
        i += length;
    }
    return std::nullopt;
}

/// The signature as the reader gives it: its three bytes as ISO 8859-1 characters, in UTF-8.
constexpr std::string_view SIGNATURE_AS_READ = "\xC3\xAF\xC2\xBB\xC2\xBF";

/// A name in the target's own folder that no other file has yet; the caller creates it with
/// O_EXCL, so a clash only costs another try.
std::filesystem::path TemporaryNameBeside(const std::filesystem::path& target) {
    std::random_device random;
    return target.parent_path() /
           fmt::format(".{}.{:08x}.tmp", target.filename().string(), random());
}

/// Closes the descriptor and removes the temporary file unless the write went through.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::filesystem::path& target) {
        for (int attempt = 0; attempt < 16; ++attempt) {
            m_path = TemporaryNameBeside(target);
            m_fd = ::open(m_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (m_fd >= 0 || errno != EEXIST)
                break;
        }
        if (m_fd < 0)
            ThrowFileError("Cannot create a file beside", target, errno);
    }
    ~TemporaryFile() {
        if (m_fd >= 0)
            ::close(m_fd);
        if (!m_kept)
            ::unlink(m_path.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    int fd() const { return m_fd; }
    const std::filesystem::path& path() const { return m_path; }

    /// Closes the file; returns 0 or the error of the close.
    int Close() {
        int result = ::close(m_fd);
        m_fd = -1;
        return result == 0 ? 0 : errno;
    }
    void Keep() { m_kept = true; }

private:
    std::filesystem::path m_path;
    int m_fd = -1;
    bool m_kept = false;
};

/// 0, or the error that stopped the write.
int WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

/// The file that a write to `target` really replaces: a link's own target.
std::filesystem::path ResolvedTarget(const std::filesystem::path& target) {
    std::error_code error;
    if (std::filesystem::is_symlink(target, error))
        return std::filesystem::weakly_canonical(target, error);
    return target;
}

/// Makes a rename in the folder of `file` durable; the file is complete either way.
void SyncFolderOf(const std::filesystem::path& file) {
    const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
    const int folder_fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder_fd >= 0) {
        ::fsync(folder_fd);
        ::close(folder_fd);
    }
}

std::string ReadWholeFile(const std::filesystem::path& path) {
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored))
        ThrowFileError("Cannot open", path, EISDIR);
    std::ifstream file(path, std::ios::binary);
    if (!file)
        ThrowFileError("Cannot open", path, errno);
    // One read of the size the file has now, then whatever it grew by since: a project is
    // read in one go rather than byte by byte.
    std::string bytes;
    std::error_code size_error;
    const std::uintmax_t size = std::filesystem::file_size(path, size_error);
    if (!size_error && size > 0) {
        bytes.resize(static_cast<std::size_t>(size));
        file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        bytes.resize(static_cast<std::size_t>(file.gcount()));
    }
    if (!file.bad() && !file.eof())
        bytes.append(std::istreambuf_iterator<char>(file), {});
    if (file.bad())
        ThrowFileError("Cannot read", path, errno);
    return bytes;
}

/// A second name beside `file`, under which it stays while `file` itself is replaced: a hard
/// link, or a copy where the file system has none. None when there is no `file`; throws
/// CorvaneError when it cannot be kept (a folder cannot be replaced by a backup either).
std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& file) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::symlink_status(file, error);
    if (error || !std::filesystem::exists(status))
        return std::nullopt;
    if (std::filesystem::is_directory(status))
        ThrowFileError("Cannot make the backup", file, EISDIR);
    const std::filesystem::path aside = TemporaryNameBeside(file);
    if (::link(file.c_str(), aside.c_str()) == 0)
        return aside;
    // No hard links here (or no room for one): a copy instead.
    WriteFileAtomically(aside, ReadWholeFile(file));
    return aside;
}

} // namespace

std::string Latin1ToUtf8(std::string_view latin1) {
    // Nearly every line of a project is plain ASCII, which is the same text in both.
    const auto high = std::find_if(latin1.begin(), latin1.end(),
                                   [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    std::string out(latin1.begin(), high);
    if (high == latin1.end())
        return out;
    out.reserve(latin1.size() + (latin1.end() - high));
    for (unsigned char byte : latin1.substr(out.size())) {
        if (byte < 0x80) {
            out.push_back(static_cast<char>(byte));
        } else {
            out.push_back(static_cast<char>(0xC0 | byte >> 6));
            out.push_back(static_cast<char>(0x80 | (byte & 0x3F)));
        }
    }
    return out;
}

std::string Utf8ToLatin1(std::string_view utf8) {
    std::string out;
    if (const std::optional<std::string> error = ToLatin1(utf8, out))
        throw CorvaneError(*error);
    return out;
}

std::string PathToFileText(std::string_view path) {
    std::string latin1;
    if (!path.starts_with(SIGNATURE_AS_READ) && !ToLatin1(path, latin1))
        return std::string(path);
    std::string bytes(UTF8_BOM);
    bytes.append(path);
    return Latin1ToUtf8(bytes);
}

std::string PathFromFileText(std::string_view text) {
    // A file that another editor saved as UTF-8 with its mark reads as UTF-8 throughout, so
    // the signature arrives as the one character U+FEFF and the path behind it as it is.
    if (text.starts_with(UTF8_BOM))
        return std::string(text.substr(UTF8_BOM.size()));
    if (!text.starts_with(SIGNATURE_AS_READ))
        return std::string(text);
    std::string bytes;
    if (ToLatin1(text.substr(SIGNATURE_AS_READ.size()), bytes))
        return std::string(text); // not text read from a file
    return bytes;
}

TextFileReader::TextFileReader(const std::filesystem::path& path) : m_bytes(ReadWholeFile(path)) {
    // Positions count from after the mark, so that Seek(0) and the positions a library
    // index keeps mean the same in every reader of the file.
    if (m_bytes.starts_with(UTF8_BOM)) {
        m_bytes.erase(0, UTF8_BOM.size());
        m_utf8 = IsUtf8(m_bytes);
    }
    m_ascii = IsAscii(m_bytes);
    // A file with any LF in it keeps every other CR as a character of its line, as it was
    // written; only a file without one is taken as ending its lines in CR alone.
    m_cr_ends = m_bytes.find('\n') == std::string::npos && m_bytes.find('\r') != std::string::npos;
}

std::optional<std::string> TextFileReader::ReadLine() {
    const std::optional<std::string_view> line = ReadLineView();
    if (!line)
        return std::nullopt;
    return std::string(*line);
}

TextFileReader::LineSpan TextFileReader::SpanAt(std::size_t pos) const {
    // Asked of every line: memchr itself, without the call through the string's find.
    const char* const bytes = m_bytes.data();
    const void* const end = std::memchr(bytes + pos, m_cr_ends ? '\r' : '\n', m_bytes.size() - pos);
    if (!end)
        return {m_bytes.size(), m_bytes.size()};
    const auto found = static_cast<std::size_t>(static_cast<const char*>(end) - bytes);
    if (!m_cr_ends && found > pos && bytes[found - 1] == '\r')
        return {found - 1, found + 1};
    return {found, found + 1};
}

std::optional<std::string_view> TextFileReader::ReadLineView() {
    if (m_pos >= m_bytes.size())
        return std::nullopt;
    const LineSpan span = SpanAt(m_pos);
    std::string_view line(m_bytes.data() + m_pos, span.end - m_pos);
    m_pos = span.next;
    if (!m_utf8 && !m_ascii && !IsAscii(line)) {
        m_line = Latin1ToUtf8(line);
        line = m_line;
    }
    return line;
}

std::optional<std::string_view> TextFileReader::ReadLineViewWith(std::string_view text) {
    // ASCII is the same bytes in every line as read, whether converted from ISO 8859-1 or not.
    const std::string_view rest = std::string_view(m_bytes).substr(m_pos);
    const std::size_t found = rest.find(text);
    if (found == std::string_view::npos) {
        m_pos = m_bytes.size();
        return std::nullopt;
    }
    // The line that holds it starts just past the last line end before it.
    const std::size_t end = rest.substr(0, found).rfind(m_cr_ends ? '\r' : '\n');
    if (end != std::string_view::npos)
        m_pos += end + 1;
    return ReadLineView();
}

void TextFileReader::Seek(std::uint64_t position) {
    m_pos = static_cast<std::size_t>(std::min<std::uint64_t>(position, m_bytes.size()));
}

std::size_t TextFileReader::LineNumber() const {
    std::size_t lines = 0;
    for (std::size_t pos = 0; pos < m_pos; pos = SpanAt(pos).next)
        ++lines;
    return lines;
}

std::string WithFilePlace(std::string_view message, std::string_view path, std::size_t line) {
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r'))
        message.remove_suffix(1);
    if (line == 0)
        return fmt::format("{}\nin file \"{}\"", message, path);
    return fmt::format("{}\nin line {} of file \"{}\"", message, line, path);
}

void TextFileWriter::Write(std::string_view text) {
    // Plain ASCII, nearly every line of a project, is the same in both encodings.
    std::string latin1;
    if (!IsAscii(text)) {
        latin1 = Utf8ToLatin1(text);
        text = latin1;
    }
    for (;;) {
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos) {
            m_bytes.append(text);
            return;
        }
        m_bytes.append(text.substr(0, end));
        m_bytes.append("\r\n");
        text.remove_prefix(end + 1);
    }
}

void TextFileWriter::WriteLine(std::string_view line) {
    Write(line);
    Write("\n");
}

void TextFileWriter::Commit() {
    WriteFileAtomically(m_target, m_bytes);
}

void WriteFileAtomically(const std::filesystem::path& target_path, std::string_view bytes) {
    const std::filesystem::path target = ResolvedTarget(target_path);
    TemporaryFile temporary(target);
    struct stat existing {};
    if (::stat(target.c_str(), &existing) == 0)
        ::fchmod(temporary.fd(), existing.st_mode & 07777);
    if (int error = WriteAll(temporary.fd(), bytes))
        ThrowFileError("Cannot write", target, error);
    if (::fsync(temporary.fd()) != 0)
        ThrowFileError("Cannot write", target, errno);
    if (int error = temporary.Close())
        ThrowFileError("Cannot write", target, error);
    if (::rename(temporary.path().c_str(), target.c_str()) != 0)
        ThrowFileError("Cannot replace", target, errno);
    temporary.Keep();
    SyncFolderOf(target);
}

void CheckCanWrite(const std::filesystem::path& target_path) {
    const std::filesystem::path target = ResolvedTarget(target_path);
    std::error_code ignored;
    if (std::filesystem::is_directory(target, ignored))
        ThrowFileError("Cannot write", target, EISDIR);
    // Dropped at once: the temporary file is removed again.
    const TemporaryFile probe(target);
}

void CheckCanReplace(const std::filesystem::path& target_path) {
    CheckCanWrite(target_path);
    const std::filesystem::path target = ResolvedTarget(target_path);
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(target, error);
    if (error || !std::filesystem::exists(status))
        return;
    if (::access(target.c_str(), W_OK) != 0)
        ThrowFileError("Cannot write", target, errno);
    // The super-user passes access() for any file; a file without a single write permission
    // is read-only for everyone all the same.
    using std::filesystem::perms;
    constexpr perms ANY_WRITE = perms::owner_write | perms::group_write | perms::others_write;
    if ((status.permissions() & ANY_WRITE) == perms::none)
        ThrowFileError("Cannot write", target, EACCES);
}

bool MakeBackupCopy(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        return false;
    std::filesystem::path backup = file;
    backup += ".bak";
    const std::filesystem::path link = TemporaryNameBeside(backup);
    if (::link(file.c_str(), link.c_str()) == 0) {
        if (::rename(link.c_str(), backup.c_str()) == 0)
            return true;
        const int rename_error = errno;
        ::unlink(link.c_str());
        ThrowFileError("Cannot make the backup", backup, rename_error);
    }
    // No hard links here (or no room for one): copy the bytes instead.
    WriteFileAtomically(backup, ReadWholeFile(file));
    return true;
}

void ReplaceFile(const std::filesystem::path& staged, const std::filesystem::path& target,
                 bool keep_backup) {
    std::error_code error;
    const bool backing_up = keep_backup && std::filesystem::is_regular_file(target, error);
    std::filesystem::path backup = target;
    backup += ".bak";
    // The older backup stays aside until the new file is in place, and goes back if the
    // replace fails: the target and its backup are then both as they were.
    std::optional<std::filesystem::path> older;
    if (backing_up) {
        older = KeepAside(backup);
        try {
            MakeBackupCopy(target);
        } catch (const CorvaneError&) {
            if (older)
                ::unlink(older->c_str());
            throw;
        }
    }
    const std::filesystem::file_status existing = std::filesystem::status(target, error);
    if (!error && std::filesystem::exists(existing))
        std::filesystem::permissions(staged, existing.permissions(), error);
    if (::rename(staged.c_str(), target.c_str()) != 0) {
        const int replace_error = errno;
        if (older)
            ::rename(older->c_str(), backup.c_str());
        else if (backing_up)
            ::unlink(backup.c_str());
        ThrowFileError("Cannot replace", target, replace_error);
    }
    if (older)
        ::unlink(older->c_str());
    SyncFolderOf(target);
}
