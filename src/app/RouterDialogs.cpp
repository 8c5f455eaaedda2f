/*
 * Asks for the settings of an autorouter export and of a session import, in two modal dialogs
 * built alike. Initialize keeps a copy of the caller's choice in m_choice and shows it; Choice
 * starts from that copy and replaces only the fields the controls stand for, so the rest comes
 * back unchanged. The Run functions tie these together and write to the caller's struct only after
 * OK. How flags map to boxes and buttons is left to DsnControlsFromChoice and
 * DsnFlagsFromControls.
 */
#include "app/RouterDialogs.h"

#include "ui/DialogLayout.h"
#include "ui/HelpButton.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Serves both dialogs. The button box is a child of the dialog, which deletes it; the caller still
// has to place it in a layout.
QDialogButtonBox* OkCancel(QDialog* dialog) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    AddHelpButton(*buttons, UserGuide::Router);
    return buttons;
}

// Entries are numbered from 1 for the user while the selection counts from 0: with three entries,
// selected 2 shows "3".
void FillOutlineList(QComboBox* list, int entries, int selected) {
    list->clear();
    for (int i = 1; i <= entries; ++i)
        list->addItem(QString::number(i));
    // An index past the end, such as one stored when the board had more outlines, falls back to
    // the first entry.
    list->setCurrentIndex(selected < entries ? selected : 0);
}

} // namespace

// --- Export -------------------------------------------------------------------------------

CDlgExportDsn::CDlgExportDsn(QWidget* parent)
    : QDialog(parent), m_path(PathBox(Named(new QLineEdit, "design_path"))),
      m_from_to(Named(new QCheckBox(tr("Generate From-To records from visible pin-pin ratlines")),
                      "from_to")),
      m_all(Named(new QRadioButton(tr("All ratlines")), "all_ratlines")),
      m_locked(Named(new QRadioButton(tr("Locked ratlines only")), "locked_ratlines")),
      m_locked_nets(
          Named(new QRadioButton(tr("All ratlines on nets with at least one locked ratline")),
                "locked_nets")),
      m_verbose(Named(new QCheckBox(tr("Verbose mode")), "verbose")),
      m_info_only(Named(new QCheckBox(tr("Just display PCB info,don't create file")), "info_only")),
      m_bounds(Named(new QComboBox, "bounds_outline")),
      m_signals(Named(new QComboBox, "signals_outline")) {
    setWindowTitle(tr("Export .dsn file for autorouting"));
    // The path is for display only; Choice does not read it back, so design_path returns as it was
    // given.
    m_path->setReadOnly(true);
    // One exclusive group joins the three buttons; ShowControls later reaches it through
    // radio->group().
    auto* radios = new QButtonGroup(this);
    for (QRadioButton* radio : {m_all, m_locked, m_locked_nets})
        radios->addButton(radio);
    // Uses clicked, which only a user's action emits, and not toggled. ShowControls can therefore
    // set the box from the stored flags without OnFromToClicked selecting a radio button.
    connect(m_from_to, &QCheckBox::clicked, this, &CDlgExportDsn::OnFromToClicked);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(
        tr("Export a file that can be read by autorouters such as FreeRoute or Specctra.\n"
           "The router tool cvproute writes it from the saved project file."),
        this));
    auto* file = new QGroupBox(tr("Export file"), this);
    (new QVBoxLayout(file))->addWidget(m_path);
    layout->addWidget(file);
    auto* outlines = new QFormLayout;
    outlines->addRow(tr("Board outline # for boundary"), m_bounds);
    outlines->addRow(tr("Board outline # for signals"), m_signals);
    layout->addLayout(outlines);
    layout->addWidget(m_from_to);
    for (QRadioButton* radio : {m_all, m_locked, m_locked_nets})
        layout->addWidget(radio);
    layout->addWidget(m_verbose);
    layout->addWidget(m_info_only);
    layout->addWidget(OkCancel(this));
}

// Has to run before Choice, which builds on m_choice and on the filled lists.
void CDlgExportDsn::Initialize(const DsnExportChoice& choice) {
    m_choice = choice;
    m_path->setText(QString::fromStdString(choice.design_path));
    ShowControls(DsnControlsFromChoice(choice));
}

void CDlgExportDsn::ShowControls(const DsnDialogControls& c) {
    FillOutlineList(m_bounds, c.outline_entries, c.bounds_poly);
    FillOutlineList(m_signals, c.outline_entries, c.signals_poly);
    m_verbose->setChecked(c.verbose);
    m_info_only->setChecked(c.info_only);
    m_from_to->setChecked(c.from_to);
    // With none checked the exclusive group would keep its last button checked.
    for (QRadioButton* radio : {m_all, m_locked, m_locked_nets}) {
        // While the group is exclusive, setChecked(false) on its checked button has no effect, so
        // exclusivity is lifted for the change and restored at once.
        radio->group()->setExclusive(false);
        radio->setChecked(false);
        radio->group()->setExclusive(true);
        radio->setEnabled(c.from_to);
    }
    // The loop has left every button unchecked, so with DSN_FROM_TO_NONE these calls change
    // nothing and no button is checked.
    m_all->setChecked(c.from_to_mode == DSN_FROM_TO_ALL);
    m_locked->setChecked(c.from_to_mode == DSN_FROM_TO_LOCKED);
    m_locked_nets->setChecked(c.from_to_mode == DSN_FROM_TO_LOCKED_NETS);
}

// Ticking the box starts again from "All ratlines", whatever was selected before: with "Locked
// ratlines only" chosen, unticking and ticking again ends on "All ratlines". Unticking only
// disables the buttons and leaves the checked one as it is, which does no harm because
// DsnFlagsFromControls ignores the mode while the box is off.
void CDlgExportDsn::OnFromToClicked(bool checked) {
    for (QRadioButton* radio : {m_all, m_locked, m_locked_nets})
        radio->setEnabled(checked);
    if (checked)
        m_all->setChecked(true);
}

DsnExportChoice CDlgExportDsn::Choice() const {
    DsnDialogControls c;
    c.verbose = m_verbose->isChecked();
    c.info_only = m_info_only->isChecked();
    c.from_to = m_from_to->isChecked();
    // The mode is read even when the box is unticked. With no button checked it is
    // DSN_FROM_TO_NONE, which becomes DSN_FROM_TO_ALL if the box is ticked.
    c.from_to_mode = m_all->isChecked()           ? DSN_FROM_TO_ALL
                     : m_locked->isChecked()      ? DSN_FROM_TO_LOCKED
                     : m_locked_nets->isChecked() ? DSN_FROM_TO_LOCKED_NETS
                                                  : DSN_FROM_TO_NONE;
    DsnExportChoice choice = m_choice;
    // The flags are rebuilt from the controls alone, so a bit in the stored flags that no control
    // stands for is dropped here.
    choice.flags = DsnFlagsFromControls(c);
    // The list index is already the zero-based outline number: "2" on screen gives 1.
    choice.bounds_poly = m_bounds->currentIndex();
    choice.signals_poly = m_signals->currentIndex();
    return choice;
}

bool RunExportDsnDialog(QWidget* parent, DsnExportChoice& choice) {
    CDlgExportDsn dialog(parent);
    dialog.Initialize(choice);
    // On Cancel the caller's choice has not been touched, so it can be used again as it was.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    choice = dialog.Choice();
    return true;
}

// --- Import -------------------------------------------------------------------------------

CDlgImportSes::CDlgImportSes(QWidget* parent)
    : QDialog(parent), m_path(PathBox(Named(new QLineEdit, "session_path"))),
      m_verbose(Named(new QCheckBox(tr("Verbose mode")), "verbose")) {
    setWindowTitle(tr("Import .ses file"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(
        tr("Merge the project with a session file from an autorouter such as FreeRoute or "
           "Specctra.\nThe router tool cvproute merges it into a copy of the project.\n"
           "If the import is successful, the project name will be extended to "
           "\"..._routed.cvp\""),
        this));
    auto* session = new QGroupBox(tr("Session file"), this);
    auto* row = new QHBoxLayout(session);
    auto* default_button = Named(new QPushButton(tr("Default"), session), "default");
    auto* browse_button = Named(new QPushButton(tr("..."), session), "browse");
    // Adding the path box to this layout also makes the group box its parent; it was created
    // without one.
    row->addWidget(m_path);
    row->addWidget(default_button);
    row->addWidget(browse_button);
    layout->addWidget(session);
    auto* options = new QGroupBox(tr("Options"), this);
    (new QVBoxLayout(options))->addWidget(m_verbose);
    layout->addWidget(options);
    layout->addWidget(OkCancel(this));
    connect(default_button, &QPushButton::clicked, this, &CDlgImportSes::OnDefault);
    connect(browse_button, &QPushButton::clicked, this, &CDlgImportSes::OnBrowse);
}

// With no stored session path the box opens on the default one, and pressing OK then returns that
// default as if it had been chosen.
void CDlgImportSes::Initialize(const SesImportChoice& choice) {
    m_choice = choice;
    m_path->setText(QString::fromStdString(InitialSessionPath(choice)));
    m_verbose->setChecked(choice.verbose);
}

// Works from the project path kept by Initialize and replaces whatever the box holds. Only the
// text changes; the caller sees it after OK.
void CDlgImportSes::OnDefault() {
    m_path->setText(QString::fromStdString(DefaultSessionPath(m_choice.project_path)));
}

void CDlgImportSes::OnBrowse() {
    QFileDialog chooser(this, tr("Open"));
    chooser.setOption(QFileDialog::DontUseNativeDialog);
    chooser.setAcceptMode(QFileDialog::AcceptOpen);
    chooser.setFileMode(QFileDialog::ExistingFile);
    // A name typed without extension means the session file of that name.
    chooser.setDefaultSuffix(QStringLiteral("ses"));
    chooser.setNameFilters({tr("Session files (*.ses)"), tr("All Files (*)")});
    const QString current = m_path->text();
    if (!current.isEmpty()) {
        // The chooser opens in the folder of the current path with that file preselected. A
        // relative path is resolved against the working directory. With an empty box the chooser
        // keeps its own starting folder.
        chooser.setDirectory(QFileInfo(current).absolutePath());
        chooser.selectFile(current);
    }
    // ExistingFile mode yields a single file, so the first is the one chosen. Cancelling leaves
    // the box as it was.
    if (chooser.exec() == QDialog::Accepted && !chooser.selectedFiles().isEmpty())
        m_path->setText(chooser.selectedFiles().front());
}

SesImportChoice CDlgImportSes::Choice() const {
    SesImportChoice choice = m_choice;
    // The path is taken exactly as the box shows it; whether the file exists is not checked here.
    choice.session_path = m_path->text().toStdString();
    choice.verbose = m_verbose->isChecked();
    return choice;
}

bool RunImportSesDialog(QWidget* parent, SesImportChoice& choice) {
    CDlgImportSes dialog(parent);
    dialog.Initialize(choice);
    // As with the export, Cancel returns before anything is assigned to the caller's choice.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    choice = dialog.Choice();
    return true;
}
