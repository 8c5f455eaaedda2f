/*
 * Exercises reading, writing and replacing text files on real files in a temporary folder that
 * each test gets fresh. Text is UTF-8 in memory and normally ISO 8859-1 with CR LF on disk, so the
 * tests put down raw bytes, go through a reader or writer, and compare raw bytes again. A write
 * that fails must leave the old content and the folder listing as they were. The last two tests
 * follow paths that Latin-1 cannot hold, which are stored behind a signature and turned back when
 * read.
 */
#include "platform/text/TextFile.h"

#include "platform/Error.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class TextFileTest : public ::testing::Test {
protected:
    fs::path Path(const char* name) const { return fs::path(folder.path().toStdString()) / name; }

    // Binary mode keeps CR and LF as given. Earlier content is replaced, and the stream is closed
    // on return, so a reader may open the file at once.
    static void Put(const fs::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    // A missing file reads as an empty string here, so tests that care about existence ask Names()
    // or fs::exists.
    static std::string Get(const fs::path& path) {
        std::ifstream file(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }
    /// The names in the folder, to see that no temporary file was left behind.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder.path().toStdString()))
            names.push_back(entry.path().filename().string());
        // A directory iterator gives no fixed order, and the tests compare with lists in sorted
        // order.
        std::sort(names.begin(), names.end());
        return names;
    }

    QTemporaryDir folder;
};

using Lines = std::vector<std::string>;

/// The UTF-8 byte-order mark that some editors put at the start of a file.
const std::string MARK = "\xEF\xBB\xBF";

// Reads from the current position to the end. An empty line is a value and does not stop the loop;
// only the missing optional at the end does.
Lines ReadAll(TextFileReader& reader) {
    Lines lines;
    while (auto line = reader.ReadLine())
        lines.push_back(*line);
    return lines;
}

TEST_F(TextFileTest, ReadsLatin1LinesWithEitherLineEnd) {
    struct Case {
        const char* name;
        std::string bytes;
        Lines lines;
    };
    // One LF anywhere makes LF the line end of the whole file, and a single CR before it is
    // dropped: "a\r\r\nb" gives "a\r" and "b". Without any LF each CR ends a line. A line end at
    // the very end of the file adds no empty line. After a byte-order mark the text is taken as
    // UTF-8 unless some byte breaks that, and then the whole file is Latin-1: the lone E4 in one
    // line makes the valid C3 A4 of the next line two characters.
    const Case cases[] = {
        {"empty", "", {}},
        {"mixed ends", "one\r\ntwo\n\r\n\nlast", {"one", "two", "", "", "last"}},
        {"latin-1", "caf\xE9\r\n\xB5m\xFF\n", {"caf\xC3\xA9", "\xC2\xB5m\xC3\xBF"}},
        // Wherever the one character above ASCII stands among the bytes of a longer text.
        {"latin-1 among long lines",
         "plain ascii line\r\n1234567\xB0\r\n12345678\xB0\r\nabcdefghijklmnopq\xE9xyz",
         {"plain ascii line", "1234567\xC2\xB0", "12345678\xC2\xB0",
          "abcdefghijklmnopq\xC3\xA9xyz"}},
        {"latin-1 at the very end", "abcdefghijklmnop\n\xFF", {"abcdefghijklmnop", "\xC3\xBF"}},
        {"a CR inside a file of LF ends stays", "a\rb\n\r", {"a\rb", "\r"}},
        {"CR CR LF drops one CR", "a\r\r\nb", {"a\r", "b"}},
        {"CR alone ends the lines of a file without LF",
         "one\rtwo\r\rlast\r",
         {"one", "two", "", "last"}},
        {"byte-order mark", MARK + "[options]\r\nx\n", {"[options]", "x"}},
        {"byte-order mark and CR ends", MARK + "a\rb", {"a", "b"}},
        {"a file with the mark is UTF-8", MARK + "R\u00e41\r\n\u2126", {"R\u00e41", "\u2126"}},
        {"unless it is not", MARK + "R\xE4\r\n\u00e4", {"R\u00e4", "\u00c3\u00a4"}},
        {"the mark elsewhere is text", "a\n\xEF\xBB\xBF", {"a", "\xC3\xAF\xC2\xBB\xC2\xBF"}},
    };
    for (const Case& c : cases) {
        Put(Path("in.txt"), c.bytes);
        TextFileReader reader(Path("in.txt"));
        EXPECT_EQ(ReadAll(reader), c.lines) << c.name;
        // The same lines as views, each taken before the next read.
        reader.Seek(0);
        Lines views;
        while (const auto line = reader.ReadLineView())
            views.emplace_back(*line);
        EXPECT_EQ(views, c.lines) << c.name;
    }

    Put(Path("in.txt"), "first\r\nsecond\r\nthird\r\n");
    TextFileReader reader(Path("in.txt"));
    reader.ReadLine();
    // Positions count bytes on disk, line ends included: five letters, CR and LF make 7.
    const auto second = reader.Position();
    EXPECT_EQ(second, 7u);
    EXPECT_EQ(ReadAll(reader), (Lines{"second", "third"}));
    reader.Seek(second);
    EXPECT_EQ(reader.ReadLine(), "second");

    // Positions start after a byte-order mark: the start of the file is its first line.
    Put(Path("in.txt"), MARK + "first\rsecond\r");
    TextFileReader marked(Path("in.txt"));
    EXPECT_EQ(marked.Position(), 0u);
    EXPECT_EQ(marked.ReadLine(), "first");
    // Five letters and one CR; the three bytes of the mark are not counted.
    EXPECT_EQ(marked.Position(), 6u);
    marked.Seek(0);
    EXPECT_EQ(marked.ReadLine(), "first");

    EXPECT_THROW(TextFileReader(Path("missing.txt")), CorvaneError);
    // A folder is refused when the reader is made, like a missing file, and not at the first read.
    EXPECT_THROW(TextFileReader(folder.path().toStdString()), CorvaneError);
}

TEST_F(TextFileTest, ALineThatHoldsATextIsFoundWhateverTheLineEndsAndTheLinesBefore) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* text;
        Lines found; ///< the lines that hold the text, each with the line read after it
    };
    // An empty string in a pair is either an empty line, as after "c [d" in the first case, or the
    // end of the file, which value_or turns into the same. In the last case "[a" alone is no
    // match, and in "[[a]" the search has to begin again at the second bracket.
    const Case cases[] = {
        {"LF", "a\n[b]\nc [d\n\ne\n", "[", {"[b]", "c [d", "c [d", ""}},
        {"CR LF", "a\r\n [b] \r\nc\r\n", "[", {" [b] ", "c"}},
        {"a CR inside a file of LF ends is no line end", "a\r[b]\nc", "[", {"a\r[b]", "c"}},
        {"CR alone", "a\r[b]\rc[\r", "[", {"[b]", "c[", "c[", ""}},
        {"first and last line", "[a]\nb\n[c]", "[", {"[a]", "b", "[c]", ""}},
        {"byte-order mark", MARK + "[a]\r\nx", "[", {"[a]", "x"}},
        {"latin-1 before it", "caf\xE9 [x]\r\n\xE9", "[", {"caf\xC3\xA9 [x]", "\xC3\xA9"}},
        {"two in a line", "[a][b]\n[c]", "[", {"[a][b]", "[c]", "[c]", ""}},
        {"none", "abc\ndef", "[", {}},
        {"a longer text", "net\n[a\r\nx[a][a\n[[a]", "[a]", {"x[a][a", "[[a]", "[[a]", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Put(Path("in.txt"), c.bytes);
        TextFileReader reader(Path("in.txt"));
        Lines found;
        while (const auto line = reader.ReadLineViewWith(c.text)) {
            found.emplace_back(*line);
            // The line after a match is read only to see that the reader stands right behind the
            // match. Going back keeps that line in the search, which is why "c [d" is listed
            // twice: once as the follower of "[b]" and once as a match.
            const std::uint64_t after = reader.Position();
            found.push_back(reader.ReadLine().value_or(""));
            reader.Seek(after);
        }
        EXPECT_EQ(found, c.found);
        // A search that finds nothing more leaves the reader at the end of the file, not behind
        // the last match.
        EXPECT_FALSE(reader.ReadLine());
    }
}

TEST_F(TextFileTest, TheLineNumberIsThatOfTheLastLineReadWhateverItsEnd) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    // The same four lines in each file, the second one empty, so that an empty line is seen to
    // count.
    const Case cases[] = {
        {"LF", "a\n\nc\nd"},
        {"CR LF", "a\r\n\r\nc\r\nd"},
        {"CR", "a\r\rc\rd"},
        {"byte-order mark", MARK + "a\n\nc\nd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Put(Path("in.txt"), c.bytes);
        TextFileReader reader(Path("in.txt"));
        EXPECT_EQ(reader.LineNumber(), 0u);
        for (std::size_t line = 1; line <= 4; ++line) {
            reader.ReadLineView();
            EXPECT_EQ(reader.LineNumber(), line);
        }
        // A read that finds no line leaves the number at the last line there was.
        EXPECT_FALSE(reader.ReadLine());
        EXPECT_EQ(reader.LineNumber(), 4u);
        // Seeking to the start also starts the count again, so the next line is number 1.
        reader.Seek(0);
        reader.ReadLine();
        EXPECT_EQ(reader.LineNumber(), 1u);
    }
    // A line break that already ends the message is not doubled, and one is added where it is
    // missing. Line number 0 stands for no line and leaves only the file name.
    EXPECT_EQ(WithFilePlace("unexpected EOF\n", "/b/x.cvp", 12),
              "unexpected EOF\nin line 12 of file \"/b/x.cvp\"");
    EXPECT_EQ(WithFilePlace("no routes", "/b/x.ses", 0), "no routes\nin file \"/b/x.ses\"");
}

TEST_F(TextFileTest, WritesLatin1WithCrLfAndRefusesWiderCharacters) {
    const fs::path target = Path("out.txt");
    // The target exists beforehand, with a mode of its own, to show that the commit brings new
    // content but keeps the permission bits.
    Put(target, "old");
    ::chmod(target.c_str(), 0640);

    TextFileWriter writer(target);
    writer.Write("a\nb");
    writer.WriteLine("\xC3\xA9\xC2\xB5"); // é µ
    writer.Write("\xC2\xB5\n\nz");        // line ends inside wider text
    EXPECT_EQ(Get(target), "old");        // nothing is written before the commit
    writer.Commit();
    // Each LF becomes CR LF, WriteLine adds one more, and the two UTF-8 bytes of a character such
    // as é shrink to the one byte E9.
    EXPECT_EQ(Get(target), "a\r\nb\xE9\xB5\r\n\xB5\r\n\r\nz");
    struct stat info {};
    ::stat(target.c_str(), &info);
    // The mask removes the file type, which st_mode holds beside the permission bits.
    EXPECT_EQ(info.st_mode & 07777, 0640u);

    TextFileReader reader(target);
    EXPECT_EQ(ReadAll(reader), (Lines{"a", "b\xC3\xA9\xC2\xB5", "\xC2\xB5", "", "z"}));

    TextFileWriter wide(target);
    wide.Write("kept\n");
    // The literal is split before the "d" because a hex escape would take that letter as one more
    // digit. A refused text adds nothing to the writer, not even its Latin-1 characters, and the
    // writer stays usable: the commit below holds only "kept".
    EXPECT_THROW(wide.Write("\xC5\x81\xC3\xB3"
                            "d\xC5\xBA"),
                 CorvaneError); // Łódź
    // Two sequences cut short, a byte that never occurs in UTF-8, and an overlong form of NUL.
    for (const char* bad : {"\xC3", "\xE2\x82", "\xFF", "\xC0\x80"})
        EXPECT_THROW(wide.Write(bad), CorvaneError) << bad;
    wide.Commit();
    EXPECT_EQ(Get(target), "kept\r\n");
    EXPECT_EQ(Names(), (Lines{"out.txt"}));
}

TEST_F(TextFileTest, FailedWriteLeavesTheTargetAsItWas) {
    // A folder where the target's name is taken by a folder, and a folder that is missing.
    fs::create_directories(Path("taken") / "child");
    // The folder has content, so no rename can put a file in its place.
    EXPECT_THROW(WriteFileAtomically(Path("taken"), "new"), CorvaneError);
    EXPECT_TRUE(fs::is_directory(Path("taken") / "child"));
    EXPECT_THROW(WriteFileAtomically(Path("missing") / "out.txt", "new"), CorvaneError);
    EXPECT_EQ(Names(), (Lines{"taken"}));

    // A write that stops half-way (the file-size limit stands in for a full disk).
    const fs::path target = Path("board.cvp");
    Put(target, "old");
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    // Only the soft limit is lowered; an ordinary process may raise it again up to the hard limit,
    // so it can be restored afterwards.
    rlimit small = saved;
    small.rlim_cur = 1000;
    // SIGXFSZ ends the process by default. With the signal ignored, the write past the limit
    // returns an error instead, which is the case wanted here.
    auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &small);
    try {
        WriteFileAtomically(target, std::string(100000, 'x'));
        // ADD_FAILURE records the failure and goes on, so the limit and the signal handler are
        // restored in that case too.
        ADD_FAILURE() << "the write went through";
    } catch (const CorvaneError& error) {
        EXPECT_NE(std::string(error.what()).find("board.cvp"), std::string::npos) << error.what();
    }
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, old_handler);
    EXPECT_EQ(Get(target), "old");
    // The part that was written before the limit must not stay behind under a temporary name.
    EXPECT_EQ(Names(), (Lines{"board.cvp", "taken"}));
}

TEST_F(TextFileTest, CheckCanWriteRefusesWhatAWriteWouldAndLeavesNothingBehind) {
    Put(Path("board.cvp"), "old");
    fs::create_directory(Path("taken"));
    EXPECT_NO_THROW(CheckCanWrite(Path("board.cvp")));
    // A file that does not exist yet may be written, and asking must not create it: "new.txt" is
    // missing from the names at the end.
    EXPECT_NO_THROW(CheckCanWrite(Path("new.txt")));
    EXPECT_THROW(CheckCanWrite(Path("taken")), CorvaneError);
    EXPECT_THROW(CheckCanWrite(Path("missing") / "out.txt"), CorvaneError);
    // No file can be made here, not even by root.
    EXPECT_THROW(CheckCanWrite("/proc/out.txt"), CorvaneError);
    EXPECT_EQ(Get(Path("board.cvp")), "old");
    EXPECT_EQ(Names(), (Lines{"board.cvp", "taken"}));
}

TEST_F(TextFileTest, CheckCanReplaceRefusesAReadOnlyFileThatARenameWouldReplace) {
    Put(Path("library.cvl"), "old");
    EXPECT_NO_THROW(CheckCanReplace(Path("library.cvl")));
    // A target that does not exist has nothing to protect, so it passes.
    EXPECT_NO_THROW(CheckCanReplace(Path("new.cvl")));
    ::chmod(Path("library.cvl").c_str(), 0444);
    EXPECT_THROW(CheckCanReplace(Path("library.cvl")), CorvaneError);
    // The folder is writable, so the write beside and the rename alone would not notice.
    EXPECT_NO_THROW(CheckCanWrite(Path("library.cvl")));
    EXPECT_EQ(Get(Path("library.cvl")), "old");
    EXPECT_EQ(Names(), (Lines{"library.cvl"}));
}

TEST_F(TextFileTest, UnwritableFolderRefusesWritesAndBackups) {
    const fs::path locked = Path("locked");
    fs::create_directory(locked);
    Put(locked / "board.cvp", "old");
    ::chmod(locked.c_str(), 0555);
    // The mode 0555 does not stop the superuser, so the real right is asked for and the test
    // skipped if writing is possible. The mode is put back first on both ways out, as the
    // temporary folder can only be emptied when its subfolder is writable.
    if (::access(locked.c_str(), W_OK) == 0) {
        ::chmod(locked.c_str(), 0755);
        GTEST_SKIP() << "this user may write into any folder";
    }
    EXPECT_THROW(WriteFileAtomically(locked / "board.cvp", "new"), CorvaneError);
    EXPECT_THROW(MakeBackupCopy(locked / "board.cvp"), CorvaneError);
    ::chmod(locked.c_str(), 0755);
    EXPECT_EQ(Get(locked / "board.cvp"), "old");
    EXPECT_EQ(fs::directory_iterator(locked)->path().filename(), "board.cvp");
}

TEST_F(TextFileTest, BackupKeepsThePreviousVersionBesideTheFile) {
    const fs::path file = Path("board.cvp");
    const fs::path backup = Path("board.cvp.bak");
    // With no file to copy the answer is false, not an error, so a first save needs no special
    // case.
    EXPECT_FALSE(MakeBackupCopy(file));

    Put(file, "v1");
    EXPECT_TRUE(MakeBackupCopy(file));
    // The backup is a copy: the file itself stays in place until the new version replaces it.
    EXPECT_EQ(Get(file), "v1");
    WriteFileAtomically(file, "v2");
    EXPECT_EQ(Get(backup), "v1"); // the saved file is new, the backup keeps the old one

    // An earlier backup is overwritten, so there is one generation: "v1" is gone after this.
    EXPECT_TRUE(MakeBackupCopy(file));
    EXPECT_EQ(Get(backup), "v2");
    EXPECT_EQ(Names(), (Lines{"board.cvp", "board.cvp.bak"}));
}

TEST_F(TextFileTest, ReplacingKeepsTheOldFileAsBackupOnlyWhenTheReplaceGoesThrough) {
    const fs::path target = Path("board.cvp");
    const fs::path staged = Path(".board.cvp.saving");
    const fs::path backup = Path("board.cvp.bak");

    Put(target, "current");
    Put(backup, "older");
    Put(staged, "new");
    ReplaceFile(staged, target, false);
    EXPECT_EQ(Get(target), "new");
    // With false as the last argument an existing backup is left alone, although the content
    // "current" is then lost.
    EXPECT_EQ(Get(backup), "older");
    Put(staged, "newer");
    ReplaceFile(staged, target, true);
    EXPECT_EQ(Get(target), "newer");
    // The backup takes the content the target had just before, "new", and the text "older" is
    // gone. The staged file has been moved, so its name is missing from the list below.
    EXPECT_EQ(Get(backup), "new");
    EXPECT_EQ(Names(), (Lines{"board.cvp", "board.cvp.bak"}));

    // Replaces that fail after the file is finished: the target and its backup stay as they
    // were, and nothing is left beside them.
    struct Case {
        const char* name;
        bool older_backup;
        bool staged_is_folder; ///< a folder holding a file cannot be renamed over a file
        bool backup_is_folder; ///< nor can a file be renamed over such a folder
    };
    // The first two fail when the staged folder should take the target's place, so a backup
    // already changed by then has to be undone: back to "older", or gone if there was none. The
    // third fails at the backup, and the target must not have been replaced.
    const Case cases[] = {
        {"target cannot be replaced", true, true, false},
        {"target cannot be replaced, no backup yet", false, true, false},
        {"backup cannot be replaced", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one folder and leave files or folders under these names, so each begins
        // by clearing them.
        for (const fs::path& path : {target, staged, backup})
            fs::remove_all(path);
        Put(target, "current");
        if (c.older_backup)
            Put(backup, "older");
        if (c.backup_is_folder) {
            fs::create_directory(backup);
            Put(backup / "child", "kept");
        }
        if (c.staged_is_folder) {
            fs::create_directory(staged);
            Put(staged / "child", "new");
        } else {
            Put(staged, "new");
        }
        // Taken after the staged file or folder is made: a failed replace leaves that in place as
        // well.
        const Lines before = Names();
        EXPECT_THROW(ReplaceFile(staged, target, true), CorvaneError);
        EXPECT_EQ(Get(target), "current");
        if (c.older_backup)
            EXPECT_EQ(Get(backup), "older");
        else if (c.backup_is_folder)
            EXPECT_EQ(Get(backup / "child"), "kept");
        else
            EXPECT_FALSE(fs::exists(backup));
        EXPECT_EQ(Names(), before);
    }
}

TEST_F(TextFileTest, APathOfAnyScriptReadsBackAndOneThatLatin1HoldsIsStoredAsEver) {
    const std::string signature = "\xEF\xBB\xBF";
    struct Case {
        const char* name;
        std::string path;   ///< in memory
        std::string stored; ///< on disk
    };
    // A path that fits Latin-1 is stored one byte a character, and any other as the signature and
    // then its UTF-8 bytes. The euro sign is not in ISO 8859-1, so it takes the second form.
    const Case cases[] = {
        {"plain", "/home/ann/lib", "/home/ann/lib"},
        {"empty", "", ""},
        {"latin-1", "/home/jos\u00e9/\u00b5m", "/home/jos\xE9/\xB5m"},
        {"cyrillic", "/home/\u0414\u0438\u043c\u0430",
         signature + "/home/\xD0\x94\xD0\xB8\xD0\xBC\xD0\xB0"},
        {"japanese", "/\u57fa\u677f/lib", signature + "/\xE5\x9F\xBA\xE6\x9D\xBF/lib"},
        {"euro", "/data/\u20ac 1", signature + "/data/\xE2\x82\xAC 1"},
        // Would read as the signature if stored as it is.
        {"opens like the signature", "\u00ef\u00bb\u00bf.x",
         signature + "\xC3\xAF\xC2\xBB\xC2\xBF.x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextFileWriter writer(Path("paths.cvp"));
        // The writer accepts only Latin-1 characters, so PathToFileText has to give each UTF-8
        // byte of a wide path as a character of its own: the first Cyrillic letter goes out as the
        // characters D0 and 94, which the writer turns into those two bytes.
        writer.WriteLine("folder: \"" + PathToFileText(c.path) + "\"");
        writer.Commit();
        EXPECT_EQ(Get(Path("paths.cvp")), "folder: \"" + c.stored + "\"\r\n");
        TextFileReader reader(Path("paths.cvp"));
        const std::string line = reader.ReadLine().value_or("");
        // The key, colon, blank and opening quote take 9 characters, and the closing quote is the
        // tenth one left out.
        EXPECT_EQ(PathFromFileText(line.substr(9, line.size() - 10)), c.path);
    }

    // What older files hold is ISO 8859-1 whatever it looks like, also text that would pass
    // for UTF-8.
    struct Old {
        std::string stored;
        std::string path;
    };
    // Without the full signature nothing is decoded: C3 A9 stays two characters, and so does EF
    // BB, which is only the signature's first two bytes.
    const Old old_files[] = {
        {"C:\\Users\\Ren\xE9"
         "e\\lib",
         "C:\\Users\\Ren\u00e9e\\lib"},
        {"/m\xE4rz/\xB0"
         "C \xBD",
         "/m\u00e4rz/\u00b0C \u00bd"},
        {"/x/\xC3\xA9", "/x/\u00c3\u00a9"},
        {"\xEF\xBB", "\u00ef\u00bb"},
    };
    for (const Old& o : old_files) {
        Put(Path("old.cvp"), o.stored + "\r\n");
        TextFileReader reader(Path("old.cvp"));
        const std::string text = reader.ReadLine().value_or("");
        EXPECT_EQ(PathFromFileText(text), o.path) << o.stored;
        // Saving an old path again gives the same text, so files from before the signature do not
        // change.
        EXPECT_EQ(PathToFileText(o.path), text) << o.stored;
    }
}

TEST_F(TextFileTest, AStoredPathReadsBackFromAFileResavedAsUtf8WithItsMark) {
    // Another editor took the stored path for UTF-8 text and saved the file with the mark:
    // the signature before the path is then U+FEFF, read as the one character it is.
    const std::string bom = "\xEF\xBB\xBF";
    const std::string path = "/home/\u0414\u0438\u043c\u0430/\u57fa\u677f";
    // The mark at the start makes the reader take the file as UTF-8. The stored path then arrives
    // as real characters after U+FEFF, not as one character for each byte, and PathFromFileText
    // has to accept both forms.
    Put(Path("resaved.cvp"), bom + "[options]\r\nfull_library_folder: \"" + bom + path +
                                 "\"\r\nproject_name: \"" + bom + "\"\r\n[end]\r\n");
    TextFileReader reader(Path("resaved.cvp"));
    EXPECT_EQ(reader.ReadLine(), "[options]");
    const std::string line = reader.ReadLine().value_or("");
    const std::string key = "full_library_folder: \"";
    // An ASSERT, since the cut below relies on the key being there.
    ASSERT_TRUE(line.starts_with(key));
    // Takes what stands between the quotes: the key text ends with the opening one, and the 1
    // leaves out the closing one.
    const std::string read =
        PathFromFileText(line.substr(key.size(), line.size() - key.size() - 1));
    EXPECT_EQ(read, path);
    // Saved again it carries the one signature of its stored form, not a second one.
    EXPECT_EQ(PathToFileText(read), PathToFileText(path));

    struct Row {
        std::string text;
        std::string path;
    };
    // Only the first U+FEFF is taken off, and the rest is the path as it stands. Alone it gives an
    // empty path, and the three characters that look like a signature in the last row stay part of
    // the path.
    const Row rows[] = {
        {bom + path, path},
        {bom + "/plain", "/plain"},
        {bom, ""},
        // What a path opening with the signature's three characters is stored as.
        {bom + "\u00ef\u00bb\u00bf.x", "\u00ef\u00bb\u00bf.x"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(PathFromFileText(r.text), r.path) << r.text;
}

} // namespace
