/*
 * Translates the netlist import and export flag words into dialog choices and back, then drives
 * the dialogs that show them. The rules are tested first without a window, bit by bit, including
 * the bits a dialog has to leave alone. The dialogs start from a flag word, and after clicks on
 * their controls the resulting word is compared with the expected bits. The modal functions return
 * an empty optional on cancel, so a caller can tell that from a flag word.
 */
#include "app/ImportOptionsDlg.h"
#include "app/NetlistDialogRules.h"
#include "app/NetlistFileDlg.h"

#include "model/nets/NetInfo.h"
#include "model/parts/PartList.h"
#include "project/PadsNetlist.h"
#include "support/QtTestApplication.h"
#include "support/TempFolder.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>

namespace {

// Import falls back to parts only and export to parts and nets when none of their scope bits is
// set. The two words give the same bit different meanings: IMPORT_PARTS read as export flags comes
// out as nets only, so an import word must not be passed to the export side.
TEST(NetlistDialogRules, TheScopeOfTheFileChoosers) {
    struct Case {
        int flags;
        NetlistScope import_scope;
        NetlistScope export_scope;
    };
    const Case cases[] = {
        {0, NetlistScope::PartsOnly, NetlistScope::PartsAndNets},
        {IMPORT_PARTS, NetlistScope::PartsOnly, NetlistScope::NetsOnly},
        {IMPORT_NETS, NetlistScope::NetsOnly, NetlistScope::PartsAndNets},
        {IMPORT_PARTS | IMPORT_NETS, NetlistScope::PartsAndNets, NetlistScope::NetsOnly},
        {EXPORT_PARTS, NetlistScope::PartsOnly, NetlistScope::PartsOnly},
        {EXPORT_PARTS | EXPORT_NETS, NetlistScope::PartsOnly, NetlistScope::PartsAndNets},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ImportScopeFromFlags(c.flags), c.import_scope) << c.flags;
        EXPECT_EQ(ExportChoicesFromFlags(c.flags).scope, c.export_scope) << c.flags;
    }
    // The import keeps every bit but the two of its scope.
    EXPECT_EQ(ImportFlagsWithScope(902, NetlistScope::PartsOnly), (902 & ~6) | IMPORT_PARTS);
    EXPECT_EQ(ImportFlagsWithScope(902, NetlistScope::NetsOnly), (902 & ~6) | IMPORT_NETS);
    // 902 & ~6 is 896. The two import scope bits are worth 6 together, so choosing parts and nets
    // gives 902 again.
    EXPECT_EQ(ImportFlagsWithScope(902 & ~6, NetlistScope::PartsAndNets), 902);
    EXPECT_EQ(ExportFlagsFromChoices({NetlistScope::PartsOnly, false}), EXPORT_PARTS);
    EXPECT_EQ(ExportFlagsFromChoices({NetlistScope::NetsOnly, true}), EXPORT_NETS | EXPORT_VALUES);
    EXPECT_EQ(ExportFlagsFromChoices({NetlistScope::PartsAndNets, false}), NEW_EXPORT_FLAGS);
    // The value option is read on its own, even from a word with no scope bit set.
    EXPECT_TRUE(ExportChoicesFromFlags(EXPORT_VALUES).value_at_footprint);
}

TEST(NetlistDialogRules, ImportOptionsShowAndSetTheirBits) {
    // 902, a new project's: parts and nets, remove parts and nets, change footprints, retain
    // traces, stubs and areas.
    const ImportOptionChoices shown = ImportOptionsFromFlags(902);
    EXPECT_EQ(shown, (ImportOptionChoices{.parts_enabled = true,
                                          .nets_enabled = true,
                                          .missing_parts = MissingParts::Remove,
                                          .keep_footprints = false,
                                          .keep_nets = false,
                                          .retain_traces = true,
                                          .retain_stubs = true,
                                          .retain_areas = true}));
    // Choices read from a word and written back unchanged give the same word. The last argument
    // alone decides the save bit: true adds it, and false also takes out one left from an earlier
    // import.
    EXPECT_EQ(ImportFlagsFromOptions(902, shown, false), 902);
    EXPECT_EQ(ImportFlagsFromOptions(902, shown, true), 902 | SAVE_BEFORE_IMPORT);
    EXPECT_EQ(ImportFlagsFromOptions(902 | SAVE_BEFORE_IMPORT, shown, false), 902);
    EXPECT_EQ(ImportOptionsFromFlags(IMPORT_PARTS | KEEP_PARTS_NO_CON).missing_parts,
              MissingParts::KeepWithoutConnections);
    // Both keep bits: "keep parts and connections" wins, as the dialog shows it.
    EXPECT_EQ(ImportOptionsFromFlags(KEEP_PARTS_AND_CON | KEEP_PARTS_NO_CON).missing_parts,
              MissingParts::KeepWithConnections);

    ImportOptionChoices changed = shown;
    changed.missing_parts = MissingParts::KeepWithoutConnections;
    changed.keep_footprints = true;
    changed.keep_nets = false;
    changed.retain_traces = false;
    changed.retain_areas = true;
    // Expected from the old word below: the no-connections bit replaces KEEP_PARTS_AND_CON,
    // KEEP_NETS and RETAIN_TRACES are cleared, KEEP_FP and RETAIN_AREAS are added, and
    // RETAIN_STUBS stays.
    const int all_new =
        IMPORT_PARTS | IMPORT_NETS | KEEP_PARTS_NO_CON | KEEP_FP | RETAIN_STUBS | RETAIN_AREAS;
    EXPECT_EQ(ImportFlagsFromOptions(IMPORT_PARTS | IMPORT_NETS | KEEP_PARTS_AND_CON | KEEP_NETS |
                                         RETAIN_TRACES | RETAIN_STUBS,
                                     changed, false),
              all_new);
    // A section that is not imported keeps its bits whatever its controls say.
    EXPECT_EQ(ImportFlagsFromOptions(IMPORT_NETS | KEEP_PARTS_AND_CON, changed, false),
              IMPORT_NETS | KEEP_PARTS_AND_CON | RETAIN_STUBS | RETAIN_AREAS);
    // Nets are not imported here, so KEEP_NETS and RETAIN_TRACES survive although the choices
    // switch both off, and the stubs and areas bits are not added. The parts side takes its two
    // new bits.
    EXPECT_EQ(ImportFlagsFromOptions(IMPORT_PARTS | KEEP_NETS | RETAIN_TRACES, changed, false),
              IMPORT_PARTS | KEEP_NETS | RETAIN_TRACES | KEEP_PARTS_NO_CON | KEEP_FP);
}

/// A click on the indicator of a radio button or check box (its middle may lie past the text).
void ClickIndicator(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
}

template <class T> T* Child(QWidget* parent, const char* name) {
    T* child = parent->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

TEST(ImportOptionsDlg, DrivenByTheMouse) {
    TestApplication();
    CDlgImportOptions dialog(nullptr);
    // IMPORT_PARTS is left out on purpose to disable the parts controls. The dialog is shown, not
    // run modally, so the test can click and check step by step.
    dialog.Initialize(IMPORT_NETS | KEEP_PARTS_AND_CON | KEEP_NETS | RETAIN_TRACES);
    dialog.show();
    // Parts are not imported: their buttons show the flags but cannot be used.
    EXPECT_TRUE(Child<QRadioButton>(&dialog, "keep_parts_and_con")->isChecked());
    EXPECT_FALSE(Child<QRadioButton>(&dialog, "keep_parts_and_con")->isEnabled());
    EXPECT_FALSE(Child<QRadioButton>(&dialog, "keep_fp")->isEnabled());
    EXPECT_TRUE(Child<QRadioButton>(&dialog, "keep_nets")->isChecked());
    EXPECT_TRUE(Child<QCheckBox>(&dialog, "retain_traces")->isChecked());
    EXPECT_FALSE(Child<QCheckBox>(&dialog, "retain_stubs")->isChecked());

    // The radio buttons exclude each other, so choosing removal drops KEEP_NETS from the result.
    // KEEP_PARTS_AND_CON stays because the parts section is not imported.
    ClickIndicator(Child<QRadioButton>(&dialog, "remove_nets"));
    ClickIndicator(Child<QCheckBox>(&dialog, "retain_areas"));
    // Accepts the dialog like a plain import but also sets SAVE_BEFORE_IMPORT, which was not in
    // the starting word.
    QTest::mouseClick(Child<QPushButton>(&dialog, "save_then_import"), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Flags(),
              IMPORT_NETS | KEEP_PARTS_AND_CON | RETAIN_TRACES | RETAIN_AREAS | SAVE_BEFORE_IMPORT);
}

TEST(ImportOptionsDlg, CancelReturnsNothing) {
    TestApplication();
    // Queued first because the call below blocks until the dialog closes.
    WhenModal<CDlgImportOptions>([](CDlgImportOptions* dialog) {
        QTest::mouseClick(Child<QPushButton>(dialog, "cancel"), Qt::LeftButton);
    });
    EXPECT_EQ(RunImportOptionsDialog(nullptr, 902), std::nullopt);
}

TEST(NetlistFileDlg, TheChoicesBelowTheChooser) {
    TestApplication();
    // Built but never shown: click() on a button works without a visible window, and Flags() reads
    // the choices directly.
    CMyFileDialog import(nullptr, "", 902);
    EXPECT_TRUE(Child<QRadioButton>(&import, "parts_and_nets")->isChecked());
    EXPECT_TRUE(Child<QRadioButton>(&import, "pads_pcb")->isChecked());
    EXPECT_FALSE(Child<QRadioButton>(&import, "corvane_format")->isEnabled());
    Child<QRadioButton>(&import, "nets_only")->click();
    // 902 already has the nets bit, so the one change is that the parts bit goes.
    EXPECT_EQ(import.Flags(), (902 & ~IMPORT_PARTS) | IMPORT_NETS);

    CMyFileDialogExport exporter(nullptr, "", NEW_EXPORT_FLAGS);
    EXPECT_TRUE(Child<QRadioButton>(&exporter, "parts_and_nets")->isChecked());
    EXPECT_FALSE(Child<QCheckBox>(&exporter, "value_at_footprint")->isChecked());
    Child<QRadioButton>(&exporter, "parts_only")->click();
    Child<QCheckBox>(&exporter, "value_at_footprint")->click();
    // The starting word stands for parts and nets without values; choosing parts drops the nets
    // bit and the check box adds the value bit.
    EXPECT_EQ(exporter.Flags(), EXPORT_PARTS | EXPORT_VALUES);
}

TEST(NetlistFileDlg, TheChoosersRunModallyAndReturnTheFileAndTheFlags) {
    TestApplication();
    TempFolder folder;
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // chooser opens.
    std::ofstream(folder / "in.net") << "*PADS-PCB*\n*END*\n";
    // The import starts at the last netlist and returns the file with the scope chosen.
    WhenModal<CMyFileDialog>([&](CMyFileDialog* chooser) {
        EXPECT_EQ(chooser->directory().absolutePath().toStdString(), folder.Path().string());
        EXPECT_EQ(chooser->windowTitle(), "Import netlist file");
        Child<QRadioButton>(chooser, "nets_only")->click();
        // Just a file name: the chooser resolves it against its current directory, and the
        // returned path is absolute.
        chooser->findChild<QLineEdit*>("fileNameEdit")->setText("in.net");
        // accept is public in QDialog, and as a virtual call it still runs the chooser's own
        // version.
        static_cast<QDialog*>(chooser)->accept(); // protected in the chooser
    });
    // No old.net exists. The chooser takes the starting folder from the path, so a last netlist
    // that has since gone does no harm.
    const auto opened = RunImportNetlistFileDialog(nullptr, (folder / "old.net").string(), 902);
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->path, (folder / "in.net").string());
    EXPECT_EQ(opened->flags, (902 & ~IMPORT_PARTS) | IMPORT_NETS);
    WhenModal<CMyFileDialog>([](CMyFileDialog* chooser) { chooser->reject(); });
    EXPECT_FALSE(RunImportNetlistFileDialog(nullptr, folder.Path().string() + "/", 902));

    // The export starts in the project folder and takes a new name as typed.
    WhenModal<CMyFileDialogExport>([&](CMyFileDialogExport* chooser) {
        EXPECT_EQ(chooser->directory().absolutePath().toStdString(), folder.Path().string());
        Child<QCheckBox>(chooser, "value_at_footprint")->click();
        // Unlike in.net, there is no such file: the export accepts a new name and returns its path
        // without creating the file here.
        chooser->findChild<QLineEdit*>("fileNameEdit")->setText("out.net");
        static_cast<QDialog*>(chooser)->accept(); // protected in the chooser
    });
    const auto saved =
        RunExportNetlistFileDialog(nullptr, folder.Path().string(), NEW_EXPORT_FLAGS);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->path, (folder / "out.net").string());
    // The scope was left alone, so the value bit is the one addition to the starting flags.
    EXPECT_EQ(saved->flags, NEW_EXPORT_FLAGS | EXPORT_VALUES);
    WhenModal<CMyFileDialogExport>([](CMyFileDialogExport* chooser) { chooser->reject(); });
    EXPECT_FALSE(RunExportNetlistFileDialog(nullptr, folder.Path().string(), NEW_EXPORT_FLAGS));
}

} // namespace
