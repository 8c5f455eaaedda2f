// The library manager dialog: its rules without a screen, then the dialog driven with QtTest
// over copies of the test library, its catalogues read back with pdfinfo.

#include "app/LibraryManagerDlg.h"
#include "app/LibraryManagerRules.h"

#include "foundation/font/StrokeFont.h"
#include "model/footprints/FootLib.h"
#include "outputs/catalogue/CatalogueFiles.h"
#include "support/QtTestApplication.h"
#include "support/ScriptedPrompter.h"
#include "support/TempFolder.h"
#include "ui/FolderChooser.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Tests copy this library into their own temporary folder and work there, because a catalogue PDF
// is written beside the library it is made from.
const fs::path TEST_LIBRARY = fs::path(CORVANE_TEST_DATA) / "footprints" / "library.cvl";

// Indexes that match no list entry fall back to letter and native units. The page list has two
// entries and the units list four, so 2 and 4 lie just past the ends, and -1 is what a combo box
// reports when nothing is selected.
TEST(LibraryManagerRules, ListEntriesStandForTheirChoices) {
    struct Case {
        int page_item;
        int units_item;
        LibraryManagerChoices expected;
    };
    const Case cases[] = {
        {0, 0, {CataloguePageSize::Letter, CatalogueUnits::Native}},
        {1, 1, {CataloguePageSize::A4, CatalogueUnits::MM}},
        {0, 2, {CataloguePageSize::Letter, CatalogueUnits::MIL}},
        {1, 3, {CataloguePageSize::A4, CatalogueUnits::MmAndMil}},
        {2, 4, {CataloguePageSize::Letter, CatalogueUnits::Native}},
        {-1, -1, {CataloguePageSize::Letter, CatalogueUnits::Native}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChoicesOfItems(c.page_item, c.units_item), c.expected)
            << c.page_item << " " << c.units_item;
}

// Holds what the rules and the dialog both work on: a temporary folder, the scripted answers, a
// log kept as text and the map of indexed folders. GoogleTest builds a new fixture for each test,
// so no index, log line or last folder carries over from one test to the next.
class LibraryManagerFolders : public ::testing::Test {
protected:
    /// A folder with copies of the test library under the given names.
    fs::path Folder(const std::string& name, const std::vector<std::string>& libraries) {
        const fs::path folder = temp / name;
        fs::create_directories(folder);
        // copy_file throws when the target exists, so a name may appear once per folder, and a
        // second call for the same folder needs new names.
        for (const std::string& library : libraries)
            fs::copy_file(TEST_LIBRARY, folder / library);
        return folder;
    }

    // Declared first and therefore destroyed last, after the map that refers to folders inside it.
    TempFolder temp;
    ScriptedPrompter prompter;
    StringLog log;
    CFootLibFolderMap map;
};

TEST_F(LibraryManagerFolders, TheLastFolderIsIndexedOnceAndListsItsLibrariesThenAll) {
    // Given as b then a, so the expected order below shows that the list is sorted and does not
    // follow the order of creation.
    const fs::path first = Folder("first", {"b.cvl", "a.cvl"});
    map.SetDefaultFolder(first.string());
    CFootLibFolder& folder = OpenLastLibraryFolder(map, log, prompter);
    EXPECT_TRUE(log.Text().starts_with("Indexing library folder \"" + first.string() + "\"\r\n"))
        << log.Text();
    const std::vector<std::string> items{(first / "a.cvl").string(), (first / "b.cvl").string(),
                                         std::string(ALL_LIBRARY_FILES_ITEM)};
    EXPECT_EQ(LibraryListItems(folder), items);
    // Item i stands for library i, and the item after the last library stands for all of them,
    // which is told by an empty optional. With two libraries that is item 2.
    EXPECT_EQ(LibraryOfItem(0, folder), 0);
    EXPECT_EQ(LibraryOfItem(1, folder), 1);
    EXPECT_EQ(LibraryOfItem(2, folder), std::nullopt);

    // Opened again: the index is held, nothing more is logged.
    log.Clear();
    // Comparing addresses, not contents, shows that the map hands out the folder object it already
    // holds instead of building an equal one.
    EXPECT_EQ(&OpenLastLibraryFolder(map, log, prompter), &folder);
    EXPECT_EQ(log.Text(), "");

    // A chosen folder becomes the last one; the default stays.
    const fs::path second = Folder("second", {});
    CFootLibFolder& empty = ChooseLibraryFolder(map, second.string(), log, prompter);
    // With no libraries the "all" entry is still listed, so here it is item 0.
    EXPECT_EQ(LibraryListItems(empty),
              std::vector<std::string>{std::string(ALL_LIBRARY_FILES_ITEM)});
    EXPECT_EQ(map.GetLastFolder(), second.string());
    EXPECT_EQ(map.GetDefaultFolder(), first.string());
    EXPECT_EQ(&OpenLastLibraryFolder(map, log, prompter), &empty);

    // A folder without libraries makes nothing, after clearing the log.
    int shown = 0;
    log.AddLine("old\r\n");
    // Item 0 of the empty folder means all libraries, and there are none: nothing is written and
    // nothing counts as failed. The callback that brings up the log still runs once, and the old
    // line is gone from the log.
    const CatalogueRun run = MakeChosenCatalogues(empty, 0, {}, nullptr, log, [&] { ++shown; });
    EXPECT_EQ(run.written, 0);
    EXPECT_EQ(run.failed, 0);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(log.Text(), "");
    EXPECT_TRUE(fs::is_empty(second));
}

// Adds the dialog and its services to the folder fixture. Base classes are constructed before
// members, so UsesQApplication is in place before the font is built and before a test creates a
// widget.
class LibraryManagerDlgTest : public LibraryManagerFolders, UsesQApplication {
protected:
    // The prompter belongs to the base fixture, so it already exists when the font takes it.
    LibraryManagerDlgTest() : font(fs::path(CORVANE_PROGRAM_FOLDER), prompter) {}

    std::unique_ptr<CDlgLibraryManager> Open() {
        // The dialog works on the fixture's own log, font and choices, not on private ones, which
        // lets a test read the results there after a click. It must be destroyed before the
        // fixture; as a local of the test body it is.
        auto dialog = std::make_unique<CDlgLibraryManager>(
            nullptr, LibraryManagerServices{.prompter = prompter,
                                            .log = log,
                                            .show_log = [this] { ++log_shown; },
                                            .font = &font,
                                            .choices = choices});
        // Initialize fills the controls from the map, so the map needs its default folder before
        // Open is called.
        dialog->Initialize(map);
        dialog->show();
        // Waits until the window is really on screen, since the simulated clicks and keys that
        // follow go to its controls.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        return dialog;
    }
    template <class T> static T* Child(QWidget* parent, const char* name) {
        T* child = parent->findChild<T*>(QString::fromLatin1(name));
        // The expectation names the missing control in the failure message but does not end the
        // test.
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    static std::vector<std::string> Items(QComboBox* box) {
        std::vector<std::string> items;
        for (int i = 0; i < box->count(); ++i)
            items.push_back(box->itemText(i).toStdString());
        return items;
    }
    /// Picks entry `index` of the list with the keyboard, as the user does.
    static void Pick(QComboBox* box, int index) {
        // Home goes to entry 0 whatever was selected before, then Down is pressed index times:
        // Pick(units, 2) is Home, Down, Down. The keys need the focus. The assertion at the end
        // leaves this helper, not the calling test, when the list stops short.
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Home);
        for (int i = 0; i < index; ++i)
            QTest::keyClick(box, Qt::Key_Down);
        ASSERT_EQ(box->currentIndex(), index);
    }
    static void Click(QWidget* dialog, const char* button) {
        QTest::mouseClick(Child<QPushButton>(dialog, button), Qt::LeftButton);
    }

    CStrokeFont font;
    // Outlives each dialog, which is how the settings of one opening reach the next.
    LibraryManagerChoices choices;
    CatalogueFiles reader;
    int log_shown = 0;
};

TEST_F(LibraryManagerDlgTest, ShowsTheLastFolderAndMakesTheChosenCatalogueAsOftenAsAsked) {
    const fs::path folder = Folder("libs", {"parts.cvl", "more.cvl"});
    map.SetDefaultFolder(folder.string());
    auto dialog = Open();
    EXPECT_EQ(Child<QLineEdit>(dialog.get(), "folder")->text().toStdString(), folder.string());
    QComboBox* library = Child<QComboBox>(dialog.get(), "library");
    EXPECT_EQ(Items(library), (std::vector<std::string>{(folder / "more.cvl").string(),
                                                        (folder / "parts.cvl").string(),
                                                        "*** all library files ***"}));
    EXPECT_EQ(library->currentIndex(), 0);
    QComboBox* page_size = Child<QComboBox>(dialog.get(), "pageSize");
    QComboBox* units = Child<QComboBox>(dialog.get(), "units");
    EXPECT_EQ(Items(page_size),
              (std::vector<std::string>{"letter  (8.5 x 11.0 in)", "A4  (210 x 297 mm)"}));
    EXPECT_EQ(Items(units),
              (std::vector<std::string>{"native for footprint", "mm", "mils", "mm and mils"}));
    EXPECT_EQ(page_size->currentIndex(), 0);
    EXPECT_EQ(units->currentIndex(), 0);

    // One library on A4 in mils: its PDF beside it, the log cleared and brought up first.
    Pick(page_size, 1);
    Pick(units, 2);
    // Entries count from 0 in the sorted list, so 1 is parts.cvl, after more.cvl. With A4 as entry
    // 1 and mils as entry 2, the three picks differ from the defaults.
    Pick(library, 1);
    Click(dialog.get(), "makePdf");
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(log_shown, 1);
    EXPECT_EQ(dialog->LastRun().written, 1);
    // Making the catalogue, not closing the dialog, has stored the choices: the dialog is still
    // open here.
    EXPECT_EQ(choices, (LibraryManagerChoices{CataloguePageSize::A4, CatalogueUnits::MIL}));
    const fs::path pdf = folder / "parts.pdf";
    ASSERT_TRUE(fs::exists(pdf));
    EXPECT_FALSE(fs::exists(folder / "more.pdf"));
    EXPECT_GE(std::stoi(reader.Info(pdf, "Pages")), 1);
    // The size is in points, 72 to the inch: 210 mm / 25.4 * 72 is about 595 and 297 mm gives
    // about 842. Only the first nine characters are compared, which leaves out the unit and paper
    // name that may follow.
    EXPECT_EQ(reader.Info(pdf, "Page size").substr(0, 9), "595 x 842");
    EXPECT_NE(reader.Text(pdf).find("MIL_ALL_PADS"), std::string::npos);
    EXPECT_TRUE(log.Text().starts_with("Creating file: \"" + pdf.string() + "\"\r\n"))
        << log.Text();
    EXPECT_NE(log.Text().find("Created file: \"" + pdf.string() + "\" successful.\r\n"),
              std::string::npos)
        << log.Text();

    // Then every library, with the dialog still open.
    Pick(library, 2);
    Click(dialog.get(), "makePdf");
    // Two written means parts.pdf was made again over the one from the first run, and more.pdf was
    // added.
    EXPECT_EQ(dialog->LastRun().written, 2);
    EXPECT_TRUE(fs::exists(folder / "more.pdf"));
    EXPECT_EQ(log_shown, 2);

    Click(dialog.get(), "exit");
    EXPECT_FALSE(dialog->isVisible());
    // Leaving by the exit button counts as Rejected even though catalogues were made, so the
    // result code says nothing about them; LastRun does.
    EXPECT_EQ(dialog->result(), QDialog::Rejected);

    // The next opening shows the choices last used.
    auto again = Open();
    // Entry 1 is A4 and entry 2 is mils, the values the first dialog left in the shared choices.
    EXPECT_EQ(Child<QComboBox>(again.get(), "pageSize")->currentIndex(), 1);
    EXPECT_EQ(Child<QComboBox>(again.get(), "units")->currentIndex(), 2);
}

TEST_F(LibraryManagerDlgTest, BrowseShowsTheChosenFolderAndMakesItTheLastOne) {
    const fs::path first = Folder("first", {"a.cvl"});
    const fs::path second = Folder("second", {"x.cvl", "y.cvl"});
    map.SetDefaultFolder(first.string());
    auto dialog = Open();
    QComboBox* library = Child<QComboBox>(dialog.get(), "library");
    // Moves off entry 0 so that the return to 0 after browsing can be seen. With one library,
    // entry 1 is the "all" entry.
    Pick(library, 1);
    // Drops the lines from indexing the first folder, so the check below sees just what browsing
    // logs.
    log.Clear();

    std::string caption;
    // Must be set up before the click: the browse button runs the chooser modally, and the click
    // returns only when the chooser has closed. The callback acts on the chooser in between.
    WhenModal<CPathDialog>([&](CPathDialog* chooser) {
        caption = chooser->windowTitle().toStdString();
        // "fileNameEdit" is the object name Qt gives the name field of its own file dialog.
        auto* edit = chooser->findChild<QLineEdit*>("fileNameEdit");
        edit->setText(QString::fromStdString(second.string()));
        QTest::keyClick(edit, Qt::Key_Return);
    });
    Click(dialog.get(), "browse");
    EXPECT_EQ(caption, "Open Folder");
    EXPECT_EQ(Child<QLineEdit>(dialog.get(), "folder")->text().toStdString(), second.string());
    EXPECT_EQ(Items(library),
              (std::vector<std::string>{(second / "x.cvl").string(), (second / "y.cvl").string(),
                                        "*** all library files ***"}));
    EXPECT_EQ(library->currentIndex(), 0);
    EXPECT_EQ(map.GetLastFolder(), second.string());
    EXPECT_TRUE(log.Text().starts_with("Indexing library folder \"" + second.string() + "\"\r\n"))
        << log.Text();

    // Cancelling the chooser changes nothing.
    WhenModal<CPathDialog>([](CPathDialog* chooser) { QTest::keyClick(chooser, Qt::Key_Escape); });
    Click(dialog.get(), "browse");
    EXPECT_EQ(Child<QLineEdit>(dialog.get(), "folder")->text().toStdString(), second.string());
    EXPECT_EQ(map.GetLastFolder(), second.string());

    // Entry 0 now belongs to the second folder, so x.pdf appears there and nothing is written in
    // the first.
    Click(dialog.get(), "makePdf");
    EXPECT_TRUE(fs::exists(second / "x.pdf"));
    EXPECT_FALSE(fs::exists(first / "a.pdf"));
}

} // namespace
