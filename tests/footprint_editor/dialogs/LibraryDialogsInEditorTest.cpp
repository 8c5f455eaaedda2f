// The save and import dialogs opened by the footprint editor's own commands: a library that
// cannot be written keeps the edited footprint in the editor, still modified; a footprint
// saved into a library comes back through the import dialog as it was drawn.

#include "footprint_editor/FootprintViewFixture.h"

#include "footprint_editor/FootprintCommandIds.h"
#include "footprint_editor/dialogs/ImportFootprintDlg.h"
#include "footprint_editor/dialogs/SaveFootprintDlg.h"
#include "model/footprints/FootLib.h"
#include "ui/FootprintTree.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>

#include <gmock/gmock.h>

#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

class LibraryDialogsInEditorTest : public FootprintViewTest {
protected:
    LibraryDialogsInEditorTest() {
        fs::create_directory(Libraries());
        doc->LibraryFolders().SetDefaultFolder(Libraries().string());
        OpenSmall();
        // Something to save: one edit on the small footprint.
        view->RunCommand(ID_FP_CENTROID_ROTATE_AXIS);
    }

    fs::path Libraries() const { return temp.Path() / "lib"; }

    /// The footprint's text without its selection rectangle, which the save command makes
    /// afresh and which the file keeps to 10 nm only.
    std::string Drawn() {
        std::string text = Written();
        const std::size_t at = text.find("  sel_rect:");
        return at == std::string::npos ? text : text.erase(at, text.find('\n', at) + 1 - at);
    }

    static void Press(QDialog* dialog, QDialogButtonBox::StandardButton which) {
        dialog->findChild<QDialogButtonBox*>()->button(which)->click();
    }
};

TEST_F(LibraryDialogsInEditorTest, UnwritableLibraryKeepsTheFootprintInTheEditor) {
    const fs::path locked = Libraries() / "locked.cvl";
    fs::copy_file(fs::path(CORVANE_TEST_DATA) / "footprint_editor" / "three.cvl", locked);
    ::chmod(locked.c_str(), 0444);
    const std::string before = Drawn();
    bool stayed_open = false;
    WhenModal<CDlgSaveFootprint>([&](CDlgSaveFootprint* dialog) {
        dialog->findChild<QComboBox*>(QStringLiteral("library_file"))
            ->setCurrentText(QStringLiteral("locked.cvl"));
        Press(dialog, QDialogButtonBox::Ok);
        stayed_open = dialog->isVisible();
        Press(dialog, QDialogButtonBox::Cancel);
    });
    view->RunCommand(ID_FP_FILE_SAVE_AS);
    ::chmod(locked.c_str(), 0644);
    EXPECT_TRUE(stayed_open);
    EXPECT_THAT(prompter.messages, ::testing::Contains(HasSubstr("Unable to modify library file")));
    EXPECT_EQ(Drawn(), before);
    EXPECT_TRUE(doc->IsFootprintModified());
}

TEST_F(LibraryDialogsInEditorTest, SavedFootprintImportsBackAsItWasDrawn) {
    WhenModal<CDlgSaveFootprint>([&](CDlgSaveFootprint* dialog) {
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("name"));
        name->setText(QStringLiteral("ROUND_TRIP"));
        Press(dialog, QDialogButtonBox::Ok);
    });
    view->RunCommand(ID_FP_FILE_SAVE_AS);
    ASSERT_FALSE(doc->IsFootprintModified());
    const std::string saved = Drawn();
    EXPECT_THAT(saved, HasSubstr("name: \"ROUND_TRIP\""));

    view->RunCommand(ID_FP_FILE_NEW);
    ASSERT_EQ(Fp().GetNumPins(), 0);
    WhenModal<CDlgImportFootprint>([&](CDlgImportFootprint* dialog) {
        auto* tree = dialog->findChild<FootprintTree*>(QStringLiteral("footprint_tree"));
        QTreeWidgetItem* file = tree->topLevelItem(1);
        ASSERT_EQ(file->text(0), "user_created.cvl");
        tree->setCurrentItem(file->child(0));
        Press(dialog, QDialogButtonBox::Ok);
    });
    view->RunCommand(ID_FP_FILE_IMPORT);
    EXPECT_EQ(Drawn(), saved);
    EXPECT_EQ(memory.library.last_file, "user_created.cvl");
}

} // namespace
