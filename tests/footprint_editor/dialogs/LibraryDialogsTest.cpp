// The import, save and save-to-library dialogs driven as a user drives them: clicks in the
// tree and the list, typed fields, the buttons, and what the library files and the run's
// memory hold afterwards.

#include "footprint_editor/dialogs/ImportFootprintDlg.h"
#include "footprint_editor/dialogs/SaveFootprintDlg.h"
#include "footprint_editor/dialogs/SaveLibDlg.h"

#include "LibraryDialogFixture.h"
#include "support/QtTestApplication.h"
#include "ui/FootprintPreview.h"
#include "ui/FootprintTree.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using Lines = std::vector<std::string>;

// Fails the test with the control's object name when no child of that type has it, then still
// returns the null pointer: a function that returns a value cannot use ASSERT_NE.
template <class T> T* Find(QWidget* dialog, const char* name) {
    T* control = dialog->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(control, nullptr) << name;
    return control;
}

// Finds the button by its standard role, so the test does not depend on the caption or its
// translation. The ASSERT leaves this helper only; the calling test goes on.
void ClickButton(QDialog* dialog, QDialogButtonBox::StandardButton which) {
    QPushButton* button = dialog->findChild<QDialogButtonBox*>()->button(which);
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
}

// visualItemRect gives viewport coordinates, so the click goes to the viewport and not to the tree
// itself. Scrolling comes first because a row outside the visible part cannot be hit at its
// centre.
void ClickItem(QTreeWidget* tree, QTreeWidgetItem* item) {
    tree->scrollToItem(item);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
}

/// The root item with this text and its child of that name.
QTreeWidgetItem* TreeItem(QTreeWidget* tree, const QString& root, const QString& child = {}) {
    // Roots are matched by their text in column 0. When a matching root lacks the child, the loop
    // goes on to later roots with the same text before the failure is reported.
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* top = tree->topLevelItem(i);
        if (top->text(0) != root)
            continue;
        // With no child asked for, the root itself is the answer.
        if (child.isEmpty())
            return top;
        for (int k = 0; k < top->childCount(); ++k)
            if (top->child(k)->text(0) == child)
                return top->child(k);
    }
    // Names both texts in the failure, as the null returned next would not tell which item was
    // looked for.
    ADD_FAILURE() << root.toStdString() << " / " << child.toStdString();
    return nullptr;
}

// Bases are constructed in the order listed, so UsesQApplication is ready before the fixture's
// members. Googletest builds a new object for each test, so every test starts with its own folder,
// memory, log and prompter, and may check the exact list of messages.
class LibraryDialogsTest : public UsesQApplication,
                           public LibraryDialogFixture,
                           public ::testing::Test {
protected:
    /// Opens the tree's node and clicks the footprint in it.
    static void ChooseInTree(QWidget* dialog, const QString& root, const QString& name) {
        auto* tree = Find<FootprintTree>(dialog, "footprint_tree");
        // The node is opened before the click because a child of a closed node has no rectangle in
        // the view.
        tree->expandItem(TreeItem(tree, root));
        ClickItem(tree, TreeItem(tree, root, name));
    }
};

// --- Import ---------------------------------------------------------------------------------

TEST_F(LibraryDialogsTest, ImportHandsOverTheClickedFootprintAndRemembersItsFile) {
    CopyLibrary("three.cvl");
    std::string author_shown;
    bool preview_shown = false;
    // The handler is set before the call that opens the dialog, because that call returns only
    // once the dialog is closed. The handler must therefore end with a click that closes it.
    WhenModal<CDlgImportFootprint>([&](CDlgImportFootprint* dialog) {
        ChooseInTree(dialog, "three.cvl", "DIP8");
        // The second choice replaces the first, so the import below must give SO8W and not DIP8.
        ChooseInTree(dialog, "three.cvl", "SO8W");
        // A click on a file node keeps the footprint chosen before.
        ClickItem(Find<FootprintTree>(dialog, "footprint_tree"),
                  TreeItem(Find<FootprintTree>(dialog, "footprint_tree"), "three.cvl"));
        // What the controls show is copied into locals here, while the dialog still exists, and
        // checked after the call has returned.
        preview_shown = Find<FootprintPreview>(dialog, "preview")->HasPicture();
        author_shown = Find<QLineEdit>(dialog, "author")->text().toStdString();
        ClickButton(dialog, QDialogButtonBox::Ok);
    });
    const std::unique_ptr<CShape> imported =
        FootprintDialogs::Real(nullptr).import_footprint(context);
    ASSERT_NE(imported, nullptr);
    EXPECT_EQ(imported->name, "SO8W");
    // One pin shows that the shape was read from the library file; the fixture's own footprints
    // are made with eight.
    EXPECT_EQ(imported->GetNumPins(), 1);
    EXPECT_TRUE(preview_shown);
    EXPECT_EQ(author_shown, "Maker");
    // OK stores the bare file name, without its folder.
    EXPECT_EQ(memory.last_file, "three.cvl");
    // The save dialog then proposes that file.
    EXPECT_EQ(
        FillFileCombo(&folders.GetFolder(Libraries().string(), log, prompter), memory.last_file)
            .selected,
        0);
}

TEST_F(LibraryDialogsTest, ImportKeepsExpandedBranchesForTheNextDialog) {
    CopyLibrary("three.cvl");
    CopyLibrary("name_last.cvl");
    Cache("CACHED", "project");
    {
        // The inner scope destroys the first dialog before the second is built, so the open
        // branches can reach the second one only through the shared context.
        CDlgImportFootprint dialog(nullptr, context);
        dialog.Initialize();
        auto* tree = Find<FootprintTree>(&dialog, "footprint_tree");
        tree->expandItem(TreeItem(tree, "three.cvl"));
        tree->expandItem(TreeItem(tree, "local cache"));
        // Closing with Cancel must keep the branches too: they are a matter of view, not part of
        // the import.
        ClickButton(&dialog, QDialogButtonBox::Cancel);
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    }
    // The fixture builds its context with memory.cache_expanded, which is why the flag set by the
    // closed dialog can be read here.
    EXPECT_TRUE(memory.cache_expanded);
    CDlgImportFootprint again(nullptr, context);
    again.Initialize();
    auto* tree = Find<FootprintTree>(&again, "footprint_tree");
    EXPECT_TRUE(TreeItem(tree, "local cache")->isExpanded());
    // This file was never opened, which shows that the state is kept for each file and not for the
    // tree as a whole.
    EXPECT_FALSE(TreeItem(tree, "name_last.cvl")->isExpanded());
    EXPECT_TRUE(TreeItem(tree, "three.cvl")->isExpanded());
    // Cancel imports nothing, however much was chosen.
    ChooseInTree(&again, "local cache", "CACHED");
    ClickButton(&again, QDialogButtonBox::Cancel);
    EXPECT_EQ(again.result(), QDialog::Rejected);
}

TEST_F(LibraryDialogsTest, ImportOfAFootprintThatDoesNotReadImportsNothing) {
    const fs::path three = CopyLibrary("three.cvl");
    CDlgImportFootprint dialog(nullptr, context);
    dialog.Initialize();
    ChooseInTree(&dialog, "three.cvl", "DIP8");
    // A footprint must be chosen at this point, or the empty name expected after the failed read
    // would prove nothing.
    ASSERT_EQ(dialog.SelectedName(), "DIP8");
    // The file loses its footprints behind the index's back.
    std::ofstream(three, std::ios::binary | std::ios::trunc) << "// emptied\r\n";
    // SO16 is still in the tree because the tree was filled from the index. The file is read when
    // the item is clicked, so the loss shows up only now.
    ChooseInTree(&dialog, "three.cvl", "SO16");
    EXPECT_THAT(prompter.messages, ElementsAre(HasSubstr("SO16")));
    // The failed read also drops DIP8, chosen before; otherwise OK would import a footprint that
    // is no longer the one marked in the tree.
    EXPECT_EQ(dialog.SelectedName(), "");
    EXPECT_FALSE(Find<FootprintPreview>(&dialog, "preview")->HasPicture());
    // OK still accepts with nothing chosen, so a caller has to look at the footprint it takes,
    // which may be null, and not only at the dialog's result. The remembered file stays empty
    // because nothing was imported from it.
    ClickButton(&dialog, QDialogButtonBox::Ok);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.TakeFootprint(), nullptr);
    EXPECT_EQ(memory.last_file, "");
}

TEST_F(LibraryDialogsTest, ImportBrowseIndexesTheChosenFolderAndShowsItsFiles) {
    const fs::path other = root / "other";
    fs::create_directory(other);
    // The copy gets a name that the library folder does not have, so finding it in the tree proves
    // that the other folder is shown.
    fs::copy_file(DATA / "name_last.cvl", other / "theirs.cvl");
    CDlgImportFootprint dialog(nullptr, context);
    dialog.Initialize();
    std::string asked_from;
    // Stands in for the folder chooser: it receives the folder to start from and returns the
    // chosen one. The start is recorded to check that browsing begins at the folder on display.
    dialog.SetFolderQuestion([&](const std::string& start) {
        asked_from = start;
        return std::optional<std::string>(other.string());
    });
    QTest::mouseClick(Find<QPushButton>(&dialog, "browse"), Qt::LeftButton);
    EXPECT_EQ(asked_from, Libraries().string());
    EXPECT_THAT(log.Text(), HasSubstr("Indexing library folder \"" + other.string() + "\""));
    EXPECT_EQ(Find<QLineEdit>(&dialog, "library_folder")->text().toStdString(), other.string());
    // The chosen folder becomes the last folder as soon as it is browsed to, before OK is clicked.
    EXPECT_EQ(folders.GetLastFolder(), other.string());
    ChooseInTree(&dialog, "theirs.cvl", "DIP8");
    ClickButton(&dialog, QDialogButtonBox::Ok);
    const auto imported = dialog.TakeFootprint();
    ASSERT_NE(imported, nullptr);
    EXPECT_EQ(imported->name, "DIP8");
    EXPECT_EQ(memory.last_file, "theirs.cvl");
}

// --- Save -----------------------------------------------------------------------------------

TEST_F(LibraryDialogsTest, SaveProposesTheDefaultFileAndWritesTheTypedName) {
    CopyLibrary("three.cvl");
    // The empty author matters: "me" is typed into the field without clearing it, and the file
    // must then hold exactly "me".
    const auto fp = Footprint("OLD_NAME", "");
    QString proposed;
    QString units;
    WhenModal<CDlgSaveFootprint>([&](CDlgSaveFootprint* dialog) {
        // No file is remembered yet, so the default name is proposed even though the folder
        // already holds three.cvl.
        proposed = Find<QComboBox>(dialog, "library_file")->currentText();
        units = Find<QLabel>(dialog, "units")->text();
        auto* name = Find<QLineEdit>(dialog, "name");
        // The field starts with the old name; selecting it all makes the typed letters replace it
        // instead of adding to it.
        name->selectAll();
        QTest::keyClicks(name, "SO8");
        QTest::keyClicks(Find<QLineEdit>(dialog, "author"), "me");
        ClickButton(dialog, QDialogButtonBox::Ok);
    });
    const bool saved =
        FootprintDialogs::Real(nullptr).save_footprint({"OLD_NAME", MM}, *fp, context);
    EXPECT_TRUE(saved);
    EXPECT_EQ(proposed, "user_created.cvl");
    EXPECT_EQ(units, " mm");
    // The dialog writes the typed name into the caller's footprint as well as into the file.
    EXPECT_EQ(fp->name, "SO8");
    EXPECT_EQ(Names(Libraries() / "user_created.cvl"), (Lines{"SO8"}));
    EXPECT_EQ(AuthorIn(Libraries() / "user_created.cvl", "SO8"), "me");
    EXPECT_EQ(memory.last_file, "user_created.cvl");
}

// A folder path beside a long label (Japanese makes "Library folder" long) must not be
// squeezed to its last few characters.
TEST_F(LibraryDialogsTest, BothDialogsShowTheLibraryFolderAtUsefulWidth) {
    // The limit follows the font: at an average character width of 7 pixels the box must be at
    // least 280 pixels wide.
    const auto wide_enough = [](const QLineEdit* box) {
        return box->width() >= box->fontMetrics().averageCharWidth() * 40;
    };
    bool save_wide = false;
    WhenModal<CDlgSaveFootprint>([&](CDlgSaveFootprint* dialog) {
        save_wide = wide_enough(Find<QLineEdit>(dialog, "library_folder"));
        ClickButton(dialog, QDialogButtonBox::Cancel);
    });
    const auto fp = Footprint("OLD_NAME", "");
    FootprintDialogs::Real(nullptr).save_footprint({"OLD_NAME", MM}, *fp, context);
    EXPECT_TRUE(save_wide);

    // This dialog is shown without a modal loop. It has to be shown before measuring, since the
    // layout gives the controls their real widths only then.
    CDlgImportFootprint import(nullptr, context);
    import.Initialize();
    import.show();
    EXPECT_TRUE(wide_enough(Find<QLineEdit>(&import, "library_folder")));
}

TEST_F(LibraryDialogsTest, SaveIntoAReadOnlyLibraryStaysOpenAndCancelWritesNothing) {
    const fs::path three = CopyLibrary("three.cvl");
    const std::string before = Bytes(three);
    ::chmod(three.c_str(), 0444);
    // The remembered file makes the dialog propose the locked library, so the handler can click OK
    // without choosing a file.
    memory.last_file = "three.cvl";
    const auto fp = Footprint("SO8");
    bool stayed_open = false;
    WhenModal<CDlgSaveFootprint>([&](CDlgSaveFootprint* dialog) {
        EXPECT_EQ(Find<QComboBox>(dialog, "library_file")->currentText(), "three.cvl");
        ClickButton(dialog, QDialogButtonBox::Ok);
        // Visibility is read between the two clicks: after the failed OK the dialog must still be
        // open, and the Cancel that follows is what ends the modal call.
        stayed_open = dialog->isVisible();
        ClickButton(dialog, QDialogButtonBox::Cancel);
    });
    const bool saved = RunSaveFootprintDialog(nullptr, context, "SO8", *fp, MIL);
    ::chmod(three.c_str(), 0644);
    EXPECT_FALSE(saved);
    EXPECT_TRUE(stayed_open);
    // An ASSERT, because the next line reads the first message. Exactly one also means that Cancel
    // added no message of its own.
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_THAT(prompter.messages[0], HasSubstr("Unable to modify library file"));
    EXPECT_EQ(Bytes(three), before);
}

TEST_F(LibraryDialogsTest, SaveBrowseOffersTheFilesOfTheChosenFolder) {
    const fs::path other = root / "other";
    fs::create_directory(other);
    fs::copy_file(DATA / "three.cvl", other / "theirs.cvl");
    const auto fp = Footprint("SO8");
    CDlgSaveFootprint dialog(nullptr, context);
    dialog.Initialize("SO8", *fp, MIL);
    // The answer is the same whatever folder the dialog starts from.
    dialog.SetFolderQuestion([&](const std::string&) { return std::optional(other.string()); });
    QTest::mouseClick(Find<QPushButton>(&dialog, "browse"), Qt::LeftButton);
    auto* files = Find<QComboBox>(&dialog, "library_file");
    // The two entries are the folder's one file and, after it, the default user_created.cvl.
    ASSERT_EQ(files->count(), 2);
    EXPECT_EQ(files->itemText(0), "theirs.cvl");
    // Chosen explicitly, since with no remembered file the default entry would be the selected
    // one.
    files->setCurrentIndex(0);
    ClickButton(&dialog, QDialogButtonBox::Ok);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // A new footprint goes in front of those already in the file.
    EXPECT_EQ(Names(other / "theirs.cvl"), (Lines{"SO8", "DIP8", "SO8W", "SO16"}));
    EXPECT_EQ(folders.GetLastFolder(), other.string());
}

// --- Save footprints to library ------------------------------------------------------------

class SaveLibDialogTest : public LibraryDialogsTest {
protected:
    // Each shape's author equals its name, so a test can tell that the right shape was written
    // under a name. The order R, C, U, Q is unsorted on purpose: sorting has to change it.
    SaveLibDialogTest() {
        for (const char* name : {"R", "C", "U", "Q"})
            shapes.push_back(Footprint(name, name));
        for (const auto& shape : shapes)
            footprints.push_back(shape.get());
    }

    static Lines ListTexts(QListWidget* list) {
        Lines texts;
        for (int i = 0; i < list->count(); ++i)
            texts.push_back(list->item(i)->text().toStdString());
        return texts;
    }

    // With Ctrl held, a click adds the row to the selection instead of replacing it, so several
    // rows can be picked one after the other.
    static void CtrlClickRow(QListWidget* list, int row) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          list->visualItemRect(list->item(row)).center());
    }

    // Owns the shapes that the plain pointers in footprints refer to. The shapes live on the heap,
    // so the pointers stay valid when this vector grows.
    std::vector<std::unique_ptr<CShape>> shapes;
    std::vector<const CShape*> footprints;
};

TEST_F(SaveLibDialogTest, ButtonsOrderTheListAndOkWritesItInThatOrder) {
    const fs::path file = root / "project.cvl";
    // The answer must be queued before the dialog runs, as Save As takes it from the prompter
    // during the handler.
    prompter.file_answers.push_back(file.string());
    Lines after_up;
    Lines after_delete;
    WhenModal<CDlgSaveLib>([&](CDlgSaveLib* dialog) {
        auto* list = Find<QListWidget>(dialog, "footprints");
        // From R, C, U, Q, rows 2 and 3 are U and Q. Up gives R, U, Q, C and Top gives U, Q, R, C;
        // both rows stay selected and keep their order between them. Deleting row 3 then removes C
        // and leaves U, Q, R.
        CtrlClickRow(list, 2);
        CtrlClickRow(list, 3);
        QTest::mouseClick(Find<QPushButton>(dialog, "up"), Qt::LeftButton);
        after_up = ListTexts(list);
        QTest::mouseClick(Find<QPushButton>(dialog, "top"), Qt::LeftButton);
        // U and Q are still selected after the moves; without this, Delete would take them along
        // with C.
        list->clearSelection();
        CtrlClickRow(list, 3);
        QTest::mouseClick(Find<QPushButton>(dialog, "delete"), Qt::LeftButton);
        after_delete = ListTexts(list);
        QTest::mouseClick(Find<QPushButton>(dialog, "save_as"), Qt::LeftButton);
        ClickButton(dialog, QDialogButtonBox::Ok);
    });
    const std::optional<std::string> written =
        RunSaveLibDialog(nullptr, prompter, footprints, Libraries().string());
    EXPECT_THAT(after_up, ElementsAre("R", "U", "Q", "C"));
    EXPECT_THAT(after_delete, ElementsAre("U", "Q", "R"));
    ASSERT_EQ(written, file.string());
    // One question in all: the file picked with Save As is used by OK, which does not ask again.
    ASSERT_EQ(prompter.file_questions.size(), 1u);
    EXPECT_EQ(prompter.file_questions[0].initial_folder, Libraries().string());
    EXPECT_EQ(prompter.file_questions[0].default_extension, "cvl");
    EXPECT_EQ(Names(file), (Lines{"U", "Q", "R"}));
    EXPECT_EQ(AuthorIn(file, "Q"), "Q");
}

TEST_F(SaveLibDialogTest, SortThenOkAsksForTheFileAndCancelWritesNothing) {
    const fs::path file = root / "sorted.cvl";
    // The first OK's question is cancelled: the dialog stays, and the second OK writes.
    prompter.file_answers = {std::nullopt, file.string()};
    bool stayed_open = false;
    WhenModal<CDlgSaveLib>([&](CDlgSaveLib* dialog) {
        QTest::mouseClick(Find<QPushButton>(dialog, "sort"), Qt::LeftButton);
        ClickButton(dialog, QDialogButtonBox::Ok);
        stayed_open = dialog->isVisible();
        ClickButton(dialog, QDialogButtonBox::Ok);
    });
    EXPECT_EQ(RunSaveLibDialog(nullptr, prompter, footprints, Libraries().string()), file.string());
    EXPECT_TRUE(stayed_open);
    // The list began as R, C, U, Q, so this order in the file comes from the Sort button.
    EXPECT_EQ(Names(file), (Lines{"C", "Q", "R", "U"}));

    // Assigning replaces the whole queue, so no answer is carried over from the first run.
    prompter.file_answers = {(root / "never.cvl").string()};
    WhenModal<CDlgSaveLib>([&](CDlgSaveLib* dialog) {
        // Save As only picks the file; writing waits for OK, so the Cancel after it leaves no file
        // behind.
        QTest::mouseClick(Find<QPushButton>(dialog, "save_as"), Qt::LeftButton);
        ClickButton(dialog, QDialogButtonBox::Cancel);
    });
    EXPECT_EQ(RunSaveLibDialog(nullptr, prompter, footprints, Libraries().string()), std::nullopt);
    EXPECT_FALSE(fs::exists(root / "never.cvl"));
}

TEST_F(SaveLibDialogTest, FailedWriteIsToldAndKeepsTheOldFile) {
    const fs::path file = root / "locked.cvl";
    std::ofstream(file) << "old";
    ::chmod(file.c_str(), 0444);
    // The dialog is used directly, without its modal call, so OnSaveAs can be called here and its
    // result checked before OK is clicked.
    CDlgSaveLib dialog(nullptr, prompter);
    dialog.Initialize(footprints, root.Path().string());
    prompter.file_answers.push_back(file.string());
    ASSERT_TRUE(dialog.OnSaveAs());
    ClickButton(&dialog, QDialogButtonBox::Ok);
    ::chmod(file.c_str(), 0644);
    // A failed write must not count as accepted, or the caller would take the file for written.
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_THAT(prompter.messages, ElementsAre(HasSubstr("Nothing has been changed")));
    EXPECT_EQ(Bytes(file), "old");
}

TEST_F(SaveLibDialogTest, EmptyListClosesWithOkAndWritesNothing) {
    CDlgSaveLib dialog(nullptr, prompter);
    dialog.Initialize({}, root.Path().string());
    // With no rows and no selection, each of these buttons has to do nothing.
    for (const char* button : {"top", "up", "down", "bottom", "delete", "sort"})
        QTest::mouseClick(Find<QPushButton>(&dialog, button), Qt::LeftButton);
    ClickButton(&dialog, QDialogButtonBox::Ok);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // OK on an empty list accepts without asking for a file, as there is nothing to write.
    EXPECT_THAT(prompter.file_questions, IsEmpty());
}

} // namespace
