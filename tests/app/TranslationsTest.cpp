// The Japanese translation: every entry of the translation file is finished and keeps the
// placeholders, line breaks and menu accelerator of its English text; the built file gives
// known texts; the program installs it for a Japanese system and not for an English one.

#include "app/Translations.h"
#include "support/QtTestApplication.h"
#include "support/TempFolder.h"
#include "ui/QtPrompter.h"

#include <QFile>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The two paths come from the build and serve different checks: the program folder leads to the
// built .qm file, the resources folder to the .ts file it is made from.
const fs::path PROGRAM_FOLDER = CORVANE_PROGRAM_FOLDER;
const fs::path JAPANESE_TS = fs::path(CORVANE_RESOURCES_FOLDER) / "translations" / "corvane_ja.ts";

/// What a translation must keep of its source, in a form two texts can be compared by.
struct Keep {
    // Sorting lets a translation change the order, as another language often must: "%2 %1" keeps
    // the same as "%1 %2". Repeated ones stay in the list, so their number has to match too.
    std::vector<QString> placeholders; ///< %1..%99, %n and printf's %s/%d, sorted
    qsizetype line_breaks = 0;
    QChar accelerator; ///< the letter after a single '&', upper case; null when there is none
    bool operator==(const Keep&) const = default;
};

Keep KeptOf(const QString& text) {
    Keep keep;
    // Up to two digits are taken together, so "%12" is one placeholder and not "%1" followed by a
    // 2.
    static const QRegularExpression placeholder(QStringLiteral("%(\\d{1,2}|n|s|d)"));
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text))
        keep.placeholders.push_back(match.captured());
    std::sort(keep.placeholders.begin(), keep.placeholders.end());
    keep.line_breaks = text.count(QLatin1Char('\n'));
    // A doubled "&&" stands for a plain ampersand. The first one fails because another '&' follows
    // it, the second because of the look-behind, so "Tom && Jerry" has no accelerator. An '&'
    // before a space does not count either.
    static const QRegularExpression accelerator(QStringLiteral("(?<!&)&([^&\\s])"));
    // Just the first match is used. Upper case makes "&f" and "&F" equal, since both answer to the
    // same key.
    const QRegularExpressionMatch match = accelerator.match(text);
    if (match.hasMatch())
        keep.accelerator = match.captured(1).at(0).toUpper();
    return keep;
}

/// The text of the element the reader is at, with lupdate's <byte value="xd"/> as '\r'.
QString ElementText(QXmlStreamReader& xml) {
    // The reader must stand on the opening tag, and it is left on the closing one. The caller's
    // next readNext() therefore goes on behind the element.
    QString text;
    // atEnd() is also true after a parse error, so a broken file ends the loop.
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters())
            text += xml.text();
        else if (xml.isStartElement() && xml.name() == QLatin1String("byte"))
            text += QChar(xml.attributes().value(QLatin1String("value")).toUInt(nullptr, 16));
        else if (xml.isEndElement() && xml.name() != QLatin1String("byte"))
            break;
    }
    return text;
}

/// Every fault of a translation file, one line each naming the context and the source text.
std::vector<std::string> TranslationFaults(const QByteArray& ts) {
    std::vector<std::string> faults;
    QXmlStreamReader xml(ts);
    // These keep their values from one element to the next. The context holds for all messages up
    // to the next name, while the other three belong to a single message.
    QString context, source, translation, type;
    int messages = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("name")) {
            context = ElementText(xml);
        } else if (xml.isStartElement() && xml.name() == QLatin1String("source")) {
            source = ElementText(xml);
        } else if (xml.isStartElement() && xml.name() == QLatin1String("translation")) {
            type = xml.attributes().value(QLatin1String("type")).toString();
            translation = ElementText(xml);
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            // The message is judged at its closing tag, when source and translation have both been
            // read.
            ++messages;
            const std::string where =
                (context + QStringLiteral(": \"") + source + QStringLiteral("\"")).toStdString();
            // A message gives at most one line: one that is unfinished or blank is not compared
            // any further.
            if (type == QLatin1String("unfinished") || translation.trimmed().isEmpty())
                faults.push_back(where + " is not translated");
            else if (!(KeptOf(source) == KeptOf(translation)))
                faults.push_back(where + " loses a placeholder, line break or accelerator in \"" +
                                 translation.toStdString() + "\"");
            // Without this reset a message that has no translation element would be judged by the
            // text of the one before it. Empty, it is reported as not translated.
            source.clear();
            translation.clear();
            type.clear();
        }
    }
    // Asked after the loop, because a parse error ends the loop just as the end of the file does.
    // Faults found up to that point stay in the list.
    if (xml.hasError())
        faults.push_back("unreadable file: " + xml.errorString().toStdString());
    // A file without a single message would otherwise pass with an empty list.
    if (messages == 0)
        faults.push_back("no messages");
    return faults;
}

QByteArray ReadFile(const fs::path& path) {
    QFile file(QString::fromStdString(path.string()));
    // A file that cannot be opened gives an empty array, which the caller has to check for before
    // it parses the text.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

/// Removes every translator the application owns, so that one test's language does not
/// reach the next.
void RemoveTranslations() {
    // findChildren returns a list of its own, so deleting the children during the loop does not
    // disturb it. Each translator is taken out of use before it is deleted.
    for (QTranslator* translator : TestApplication().findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

class Translations : public ::testing::Test, public UsesQApplication {
protected:
    // The destructor also runs when an ASSERT has ended the test early, so the cleanup cannot be
    // skipped.
    ~Translations() override { RemoveTranslations(); }
};

TEST(TranslationFile, CheckFindsEachKindOfFault) {
    // Eight messages, of which the first six are wrong: unfinished, blank, without %2, without the
    // line break, without an accelerator, and with D in place of E. The last two must pass, one
    // keeping all three things and one having just a doubled ampersand.
    const QByteArray ts = R"(<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ja">
<context><name>C</name>
<message><source>Unfinished</source><translation type="unfinished"></translation></message>
<message><source>Empty</source><translation> </translation></message>
<message><source>Move %1 to %2</source><translation>%1 を移動</translation></message>
<message><source>One&#10;Two</source><translation>一 二</translation></message>
<message><source>&amp;File</source><translation>ファイル</translation></message>
<message><source>&amp;Edit</source><translation>編集(&amp;D)</translation></message>
<message><source>Fine %1&#10;&amp;Go</source><translation>良い %1&#10;行く(&amp;G)</translation></message>
<message><source>Tom &amp;&amp; Jerry</source><translation>トムとジェリー</translation></message>
</context>
</TS>)";
    const std::vector<std::string> faults = TranslationFaults(ts);
    // The exact count shows that the two good messages are not reported.
    ASSERT_EQ(faults.size(), 6u) << ::testing::PrintToString(faults);
    for (const char* source :
         {"Unfinished", "Empty", "Move %1 to %2", "One\nTwo", "&File", "&Edit"})
        EXPECT_THAT(faults, ::testing::Contains(
                                ::testing::HasSubstr(std::string("C: \"") + source + "\"")));
}

TEST(TranslationFile, JapaneseIsCompleteAndKeepsPlaceholders) {
    const QByteArray ts = ReadFile(JAPANESE_TS);
    ASSERT_FALSE(ts.isEmpty()) << JAPANESE_TS;
    const std::vector<std::string> faults = TranslationFaults(ts);
    // A failure prints the number of faults and just the first line. front() is not allowed on an
    // empty vector, hence the second test.
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults, the first:\n"
                                << (faults.empty() ? "" : faults.front());
}

TEST_F(Translations, BuiltJapaneseFileGivesKnownTexts) {
    // Loaded but not installed, so the lookups ask this one file and the application's own
    // language plays no part.
    QTranslator translator;
    ASSERT_TRUE(translator.load(
        QString::fromStdString((TranslationsFolder(PROGRAM_FOLDER) / "corvane_ja.qm").string())));
    struct Known {
        const char* context;
        const char* source;
        const char* japanese;
    };
    // Context and source must match to the letter, including the leading space of " Ratlines". A
    // text that is not found comes back empty and fails the comparison.
    for (const Known& known : {
             Known{"Commands", "&File", "ファイル(&F)"},
             Known{"Commands", "Design Rule Check...", "デザインルールチェック (DRC)..."},
             Known{"BoardCommands", "Add Copper Area", "銅箔エリアを追加"},
             Known{"FunctionKeys", " Ratlines", " ラッツ"},
             Known{"LayerNames", "top copper", "表面銅箔"},
             Known{"BoardStatus", "No selection", "選択なし"},
             Known{"Prompter", "File save failed", "ファイルの保存に失敗しました"},
         })
        EXPECT_EQ(translator.translate(known.context, known.source).toStdString(), known.japanese)
            << known.context << ": " << known.source;
}

TEST_F(Translations, JapaneseSystemGetsJapaneseAndFixedMessagesOfLowerLayers) {
    // The locale is passed in, so the result does not depend on the language of the machine that
    // runs the test.
    const InstalledTranslations installed = InstallTranslations(
        TestApplication(), PROGRAM_FOLDER, QLocale(QLocale::Japanese, QLocale::Japan));
    EXPECT_TRUE(installed.program);
    // Qt's own Japanese texts may not be installed on every machine. The expected answer therefore
    // follows the file on disk.
    const bool qt_has_japanese =
        QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_ja.qm");
    EXPECT_EQ(installed.qt, qt_has_japanese);
    EXPECT_EQ(QCoreApplication::translate("Commands", "&Help"), QStringLiteral("ヘルプ(&H)"));
    // A fixed message of a lower layer is shown in Japanese; one built with data stays as it is.
    EXPECT_EQ(PromptText("A board outline must be present for CAM file generation"),
              QStringLiteral("CAM ファイルを作成するには基板外形が必要です"));
    EXPECT_EQ(PromptText("Unable to open file /tmp/x.cvp"),
              QStringLiteral("Unable to open file /tmp/x.cvp"));
    // A NUL byte in a text does not end it.
    constexpr char with_nul[] = "Warning: layer \"a\0b\" not supported";
    // The explicit length carries the text past the NUL inside it, and the 1 taken off is the
    // terminator that the array adds. Built from the bare pointer, the view would stop after the
    // letter a.
    EXPECT_EQ(PromptText(std::string_view(with_nul, sizeof with_nul - 1)),
              QString::fromUtf8(with_nul, sizeof with_nul - 1));
}

TEST_F(Translations, EnglishSystemOrMissingFileKeepsEnglish) {
    EXPECT_FALSE(InstallTranslations(TestApplication(), PROGRAM_FOLDER,
                                     QLocale(QLocale::English, QLocale::UnitedStates))
                     .program);
    const TempFolder empty;
    // The folder holds no translation file, so a Japanese locale alone is not enough.
    const InstalledTranslations none = InstallTranslations(
        TestApplication(), empty.Path(), QLocale(QLocale::Japanese, QLocale::Japan));
    EXPECT_FALSE(none.program);
    // Qt's texts are left out as well, even where the machine has them, so dialogs do not mix two
    // languages.
    EXPECT_FALSE(none.qt);
    // Holds just because the fixture removes its translators after each test. One left over from
    // the Japanese test would be found here.
    EXPECT_TRUE(TestApplication().findChildren<QTranslator*>().isEmpty());
    EXPECT_EQ(QCoreApplication::translate("Commands", "&Help"), QStringLiteral("&Help"));
    EXPECT_EQ(PromptText("File save failed"), QStringLiteral("File save failed"));
}

} // namespace
