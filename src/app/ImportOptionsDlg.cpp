/*
 * Builds the dialog that asks how a netlist import treats what the project already holds, and
 * carries the answers as one integer of import flags. RunImportOptionsDialog hands the flags to
 * Initialize, which decodes them into the buttons. On a confirming click Confirm collects the
 * buttons through Choices, encodes them back into m_flags and closes the dialog, after which Flags
 * gives the result. Initialize therefore has to run before the dialog is shown, and m_flags stays
 * as given until Confirm.
 */
#include "app/ImportOptionsDlg.h"

#include "ui/DialogLayout.h"
#include "ui/HelpButton.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <initializer_list>

namespace {

/// The notice at the top: bold on yellow, so that nobody imports over a board unawares.
QLabel* Notice(QWidget* parent) {
    auto* label = new QLabel(QObject::tr("You are importing a netlist file into a project, \n"
                                         "that already contains part(s) and/or net(s)."),
                             parent);
    QFont bold = label->font();
    bold.setWeight(QFont::Bold);
    label->setFont(bold);
    // A label does not paint its own background by default, so without this the yellow set in the
    // palette below would not show.
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, QColor(255, 255, 0));
    // palette() gives a read-only reference and the colour was changed in a copy, so the copy has
    // to be set back.
    label->setPalette(palette);
    label->setMargin(6);
    return label;
}

} // namespace

// Radio buttons that share a parent exclude one another, so the three either-or questions need a
// group each. In one common parent, choosing "Keep nets" would clear "Keep footprints". The three
// retain boxes are check boxes because they combine freely.
CDlgImportOptions::CDlgImportOptions(QWidget* parent)
    : QDialog(parent), m_remove_parts(Named(new QRadioButton(tr("Remove parts")), "remove_parts")),
      m_keep_parts_no_con(Named(new QRadioButton(tr("Keep parts but remove connections to nets")),
                                "keep_parts_no_con")),
      m_keep_parts_and_con(
          Named(new QRadioButton(tr("Keep parts and connections to nets")), "keep_parts_and_con")),
      m_change_fp(Named(new QRadioButton(tr("Change footprints")), "change_fp")),
      m_keep_fp(Named(new QRadioButton(tr("Keep footprints")), "keep_fp")),
      m_remove_nets(Named(new QRadioButton(tr("Remove nets")), "remove_nets")),
      m_keep_nets(Named(new QRadioButton(tr("Keep nets")), "keep_nets")),
      m_retain_traces(Named(new QCheckBox(tr("Retain traces")), "retain_traces")),
      m_retain_stubs(Named(new QCheckBox(tr("Retain stubs")), "retain_stubs")),
      m_retain_areas(Named(new QCheckBox(tr("Retain areas if possible")), "retain_areas")) {
    setWindowTitle(tr("Import Options"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Notice(this));
    layout->addWidget(ColumnGroup(tr("For parts in project but not in netlist file"),
                                  {m_remove_parts, m_keep_parts_no_con, m_keep_parts_and_con}));
    layout->addWidget(ColumnGroup(
        tr("For parts in project whose package or footprint doesn't match netlist file"),
        {m_change_fp, m_keep_fp}));
    layout->addWidget(ColumnGroup(tr("For nets in project that are not in netlist file"),
                                  {m_remove_nets, m_keep_nets}));
    layout->addWidget(
        ColumnGroup(tr("For traces and copper areas connected to pins whose nets have changed"),
                    {m_retain_traces, m_retain_stubs, m_retain_areas}));

    auto* import = Named(new QPushButton(tr("Import")), "import");
    auto* save_first = Named(new QPushButton(tr("Save project with these settings,\n then import")),
                             "save_then_import");
    auto* cancel = Named(new QPushButton(tr("Cancel")), "cancel");
    import->setDefault(true);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {import, save_first, cancel})
        buttons->addWidget(button);
    buttons->addWidget(MakeHelpButton(*this, UserGuide::Board));
    layout->addLayout(buttons);
    // Both confirming buttons go through Confirm instead of straight to accept; otherwise the
    // dialog would close with the flags it was given. They differ only in the save_first argument.
    connect(import, &QPushButton::clicked, this, [this] { Confirm(false); });
    connect(save_first, &QPushButton::clicked, this, [this] { Confirm(true); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// The flags are kept as well as shown, because Choices and Confirm start from them again.
void CDlgImportOptions::Initialize(int import_flags) {
    m_flags = import_flags;
    const ImportOptionChoices c = ImportOptionsFromFlags(import_flags);
    m_remove_parts->setChecked(c.missing_parts == MissingParts::Remove);
    m_keep_parts_no_con->setChecked(c.missing_parts == MissingParts::KeepWithoutConnections);
    m_keep_parts_and_con->setChecked(c.missing_parts == MissingParts::KeepWithConnections);
    // The two buttons get opposite values, so one of the pair ends up checked whatever the flags
    // say; the net buttons below work the same way.
    m_change_fp->setChecked(!c.keep_footprints);
    m_keep_fp->setChecked(c.keep_footprints);
    m_remove_nets->setChecked(!c.keep_nets);
    m_keep_nets->setChecked(c.keep_nets);
    m_retain_traces->setChecked(c.retain_traces);
    m_retain_stubs->setChecked(c.retain_stubs);
    m_retain_areas->setChecked(c.retain_areas);
    // The footprint buttons follow the parts switch, and the trace and area boxes below follow the
    // nets switch. Greying leaves the check marks alone, so Choices still reads the decoded values
    // from disabled buttons.
    for (QWidget* w : std::initializer_list<QWidget*>{m_remove_parts, m_keep_parts_no_con,
                                                      m_keep_parts_and_con, m_change_fp, m_keep_fp})
        w->setEnabled(c.parts_enabled);
    for (QWidget* w : std::initializer_list<QWidget*>{m_remove_nets, m_keep_nets, m_retain_traces,
                                                      m_retain_stubs, m_retain_areas})
        w->setEnabled(c.nets_enabled);
}

// Starts from the decoded flags, so that parts_enabled and nets_enabled, which no button
// represents, keep their values; the other fields are then overwritten from the buttons.
ImportOptionChoices CDlgImportOptions::Choices() const {
    ImportOptionChoices c = ImportOptionsFromFlags(m_flags);
    // Remove is the fallback: it results whenever neither keep button is checked, without asking
    // m_remove_parts.
    c.missing_parts = m_keep_parts_no_con->isChecked()    ? MissingParts::KeepWithoutConnections
                      : m_keep_parts_and_con->isChecked() ? MissingParts::KeepWithConnections
                                                          : MissingParts::Remove;
    c.keep_footprints = m_keep_fp->isChecked();
    c.keep_nets = m_keep_nets->isChecked();
    c.retain_traces = m_retain_traces->isChecked();
    c.retain_stubs = m_retain_stubs->isChecked();
    c.retain_areas = m_retain_areas->isChecked();
    return c;
}

// The new flags must be stored before accept, which ends exec in RunImportOptionsDialog. The
// previous flags go into the encoding together with the choices.
void CDlgImportOptions::Confirm(bool save_first) {
    m_flags = ImportFlagsFromOptions(m_flags, Choices(), save_first);
    accept();
}

std::optional<int> RunImportOptionsDialog(QWidget* parent, int import_flags) {
    CDlgImportOptions dialog(parent);
    dialog.Initialize(import_flags);
    // Escape and closing the window count as a rejection too. An empty optional keeps that apart
    // from confirmed flags that happen to be 0.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Flags();
}
