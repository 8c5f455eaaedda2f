/*
 * Builds the import and export file choosers by adding two groups, scope and format, below Qt's
 * own file controls. Each constructor makes the scope buttons, passes them through SetUp and then
 * sets them from the incoming flags. The Run functions show the chooser modally and read the path
 * and then the flags while the dialog still exists. Turning flags into button states and back is
 * left to the functions of NetlistDialogRules.h.
 */
#include "app/NetlistFileDlg.h"

#include "ui/DialogLayout.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include <initializer_list>

namespace {

// The order must match the members of ScopeButtons, which are filled by position. The buttons have
// no parent yet, so the caller has to place them in a group.
ScopeButtons MakeScopeButtons() {
    return {Named(new QRadioButton(QObject::tr("Parts only")), "parts_only"),
            Named(new QRadioButton(QObject::tr("Nets only")), "nets_only"),
            Named(new QRadioButton(QObject::tr("Parts and Nets")), "parts_and_nets")};
}

/// The format group: the netlist format chosen, the project's own one not offered.
QGroupBox* FormatGroup(QCheckBox* extra) {
    auto* pads = Named(new QRadioButton(QObject::tr("PADS-PCB")), "pads_pcb");
    auto* own = Named(new QRadioButton(QObject::tr("Corvane")), "corvane_format");
    // With the other format disabled, this stays the format chosen, which is why Flags() does not
    // report one.
    pads->setChecked(true);
    own->setEnabled(false);
    // `extra` is null for the import and the "value@footprint" box for the export.
    if (extra)
        return ColumnGroup(QObject::tr("Format"), {pads, extra, own});
    return ColumnGroup(QObject::tr("Format"), {pads, own});
}

/// Sets up the chooser as ours, with the two groups appended below its own controls.
void SetUp(QFileDialog& dialog, const QString& title, QGroupBox* scope, QGroupBox* format) {
    // This must come before layout() is used below: the platform's native chooser has no Qt layout
    // to append the groups to.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setWindowTitle(title);
    dialog.setNameFilter(QObject::tr("All Files (*)"));
    auto* row = new QWidget(&dialog);
    auto* columns = new QHBoxLayout(row);
    columns->setContentsMargins(0, 0, 0, 0);
    // Radio buttons exclude one another within one parent, so scope and format need separate
    // boxes. In a shared one, choosing a scope would uncheck the format.
    columns->addWidget(scope);
    columns->addWidget(format);
    // Qt's chooser is laid out as a grid. Rows count from 0, so in a grid of 4 rows rowCount()
    // gives 4, the first free row, and the new row spans all columns. Another kind of layout just
    // gets the row added at its end.
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
        grid->addWidget(row, grid->rowCount(), 0, 1, grid->columnCount());
    else
        dialog.layout()->addWidget(row);
}

std::optional<std::string> ChosenFile(QFileDialog& dialog) {
    // An accepted dialog without a file is treated like Cancel, which also keeps front() below
    // from running on an empty list.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().front().toStdString();
}

} // namespace

// Qt does not uncheck the checked button of an exclusive group directly. Going from parts to nets,
// the first call has no effect and the second unchecks parts by checking nets, so the result is
// right in whatever state the buttons start.
void ScopeButtons::Show(NetlistScope scope) const {
    parts_only->setChecked(scope == NetlistScope::PartsOnly);
    nets_only->setChecked(scope == NetlistScope::NetsOnly);
    parts_and_nets->setChecked(scope == NetlistScope::PartsAndNets);
}

// Parts only is the fallback, also when no button is checked.
NetlistScope ScopeButtons::Chosen() const {
    if (parts_and_nets->isChecked())
        return NetlistScope::PartsAndNets;
    return nets_only->isChecked() ? NetlistScope::NetsOnly : NetlistScope::PartsOnly;
}

CMyFileDialog::CMyFileDialog(QWidget* parent, const std::string& initial_path, int import_flags)
    : QFileDialog(parent), m_flags(import_flags), m_scope(MakeScopeButtons()) {
    setAcceptMode(QFileDialog::AcceptOpen);
    setFileMode(QFileDialog::ExistingFile);
    SetUp(
        *this, tr("Import netlist file"),
        ColumnGroup(tr("Import"), {m_scope.parts_only, m_scope.nets_only, m_scope.parts_and_nets}),
        FormatGroup(nullptr));
    // The trailing slash decides: "nets/" opens that folder, while "nets/a.net" opens the folder
    // with the file preselected. An empty path leaves Qt's default folder.
    if (initial_path.ends_with('/'))
        setDirectory(QString::fromStdString(initial_path));
    else if (!initial_path.empty())
        selectFile(QString::fromStdString(initial_path));
    m_scope.Show(ImportScopeFromFlags(import_flags));
}

int CMyFileDialog::Flags() const {
    // Starting from the flags given to the constructor keeps the import options, which this
    // chooser does not show.
    return ImportFlagsWithScope(m_flags, m_scope.Chosen());
}

CMyFileDialogExport::CMyFileDialogExport(QWidget* parent, const std::string& initial_folder,
                                         int export_flags)
    : QFileDialog(parent), m_scope(MakeScopeButtons()),
      m_value_at_footprint(Named(new QCheckBox(tr("For parts, use \"value@footprint\" format")),
                                 "value_at_footprint")) {
    setAcceptMode(QFileDialog::AcceptSave);
    // Unlike the import's mode, this accepts a name that does not exist yet.
    setFileMode(QFileDialog::AnyFile);
    SetUp(
        *this, tr("Export netlist file"),
        ColumnGroup(tr("Export"), {m_scope.parts_only, m_scope.nets_only, m_scope.parts_and_nets}),
        FormatGroup(m_value_at_footprint));
    if (!initial_folder.empty())
        setDirectory(QString::fromStdString(initial_folder));
    // The controls are set from the choices rather than from the raw bits, so flags naming neither
    // parts nor nets show as both.
    const ExportChoices choices = ExportChoicesFromFlags(export_flags);
    m_scope.Show(choices.scope);
    m_value_at_footprint->setChecked(choices.value_at_footprint);
}

int CMyFileDialogExport::Flags() const {
    return ExportFlagsFromChoices({m_scope.Chosen(), m_value_at_footprint->isChecked()});
}

std::optional<NetlistFileChoice>
RunImportNetlistFileDialog(QWidget* parent, const std::string& initial_path, int import_flags) {
    CMyFileDialog dialog(parent, initial_path, import_flags);
    const std::optional<std::string> path = ChosenFile(dialog);
    if (!path)
        return std::nullopt;
    // The flags are read after the dialog has closed, so they hold the user's last choice. Both
    // values are copied out before the dialog is destroyed.
    return NetlistFileChoice{*path, dialog.Flags()};
}

std::optional<NetlistFileChoice>
RunExportNetlistFileDialog(QWidget* parent, const std::string& initial_folder, int export_flags) {
    CMyFileDialogExport dialog(parent, initial_folder, export_flags);
    const std::optional<std::string> path = ChosenFile(dialog);
    if (!path)
        return std::nullopt;
    return NetlistFileChoice{*path, dialog.Flags()};
}
