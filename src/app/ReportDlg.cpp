/*
 * Shows the report options as check boxes and radio buttons and reads them back from the same
 * widgets, with ReportChoices as the step between bits and controls. Initialize must come first:
 * it stores a pointer to the document, which has to outlive the dialog, and sets the controls. OK
 * runs the member WriteReportFile, which passes the document and the current options to the global
 * function of the same name and closes the dialog according to its result.
 */
#include "app/ReportDlg.h"

#include "ui/DialogLayout.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

/// A group box with its controls one under another.
QGroupBox* Group(const QString& title, std::initializer_list<QWidget*> controls, QWidget* parent) {
    auto* group = new QGroupBox(title, parent);
    auto* column = new QVBoxLayout(group);
    for (QWidget* control : controls) {
        // The controls come in without a parent; from here on the group box owns and deletes them.
        control->setParent(group);
        column->addWidget(control);
    }
    return group;
}

/// Two radio buttons that exclude each other.
void Pair(QRadioButton* a, QRadioButton* b) {
    // Owned by the first button, so the group needs no member and goes when that button goes.
    auto* group = new QButtonGroup(a);
    group->addButton(a);
    group->addButton(b);
}

} // namespace

// The controls are created without a parent and get one when Group places them in a box. No radio
// button is checked until Initialize has run.
CDlgReport::CDlgReport(QWidget* parent)
    : QDialog(parent),
      m_board_statistics(Named(new QCheckBox(tr("Board statistics")), "board_statistics")),
      m_drill_list(Named(new QCheckBox(tr("Drill list")), "drill_list")),
      m_part_list(Named(new QCheckBox(tr("Part list")), "part_list")),
      m_cam_settings(Named(new QCheckBox(tr("CAM settings")), "cam_settings")),
      m_drc_settings(Named(new QCheckBox(tr("DRC settings")), "drc_settings")),
      m_drc_errors(Named(new QCheckBox(tr("DRC errors")), "drc_errors")),
      m_connectivity_errors(Named(new QCheckBox(tr("Connectivity errors")), "connectivity_errors")),
      m_mils(Named(new QRadioButton(tr("inches/mils")), "mils")),
      m_mm(Named(new QRadioButton(tr("mm")), "mm")),
      m_ccw(Named(new QRadioButton(tr("degrees counterclockwise")), "ccw")),
      m_cw(Named(new QRadioButton(tr("degrees clockwise")), "cw")),
      m_viewed_top(Named(new QRadioButton(tr("As viewed from top")), "viewed_top")),
      m_viewed_bottom(Named(new QRadioButton(tr("As viewed from bottom (flipped left-right)")),
                            "viewed_bottom")) {
    setWindowTitle(tr("Create report file \"report.txt\""));
    Pair(m_mils, m_mm);
    Pair(m_ccw, m_cw);
    Pair(m_viewed_top, m_viewed_bottom);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Group(tr("Include"),
                            {m_board_statistics, m_drill_list, m_part_list, m_cam_settings,
                             m_drc_settings, m_drc_errors, m_connectivity_errors},
                            this));
    layout->addWidget(Group(tr("Units"), {m_mils, m_mm}, this));
    layout->addWidget(Group(tr("Part angles"), {m_ccw, m_cw}, this));
    layout->addWidget(Group(tr("Parts on the bottom"), {m_viewed_top, m_viewed_bottom}, this));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // OK is not tied to accept directly: the file is attempted first, and its outcome decides how
    // the dialog closes.
    connect(buttons, &QDialogButtonBox::accepted, this, &CDlgReport::WriteReportFile);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

// Only bits that have a control survive the round trip, because ReportOptions builds its result
// from zero rather than from report_options.
void CDlgReport::Initialize(CCorvaneDoc& doc, int report_options) {
    m_doc = &doc;
    ShowChoices(ReportChoicesFromOptions(report_options));
}

// In each radio pair the wanted button is checked and the exclusive group unchecks the other.
// Unchecking a button directly would not work, as an exclusive group keeps its checked button.
// With units_mm true, m_mm goes on and m_mils goes off.
void CDlgReport::ShowChoices(const ReportChoices& c) {
    m_board_statistics->setChecked(c.board_statistics);
    m_drill_list->setChecked(c.drill_list);
    m_part_list->setChecked(c.part_list);
    m_cam_settings->setChecked(c.cam_settings);
    m_drc_settings->setChecked(c.drc_settings);
    m_drc_errors->setChecked(c.drc_errors);
    m_connectivity_errors->setChecked(c.connectivity_errors);
    (c.units_mm ? m_mm : m_mils)->setChecked(true);
    (c.angles_cw ? m_cw : m_ccw)->setChecked(true);
    (c.bottom_viewed_top ? m_viewed_top : m_viewed_bottom)->setChecked(true);
}

int CDlgReport::ReportOptions() const {
    ReportChoices c;
    c.board_statistics = m_board_statistics->isChecked();
    c.drill_list = m_drill_list->isChecked();
    c.part_list = m_part_list->isChecked();
    c.cam_settings = m_cam_settings->isChecked();
    c.drc_settings = m_drc_settings->isChecked();
    c.drc_errors = m_drc_errors->isChecked();
    c.connectivity_errors = m_connectivity_errors->isChecked();
    // One button of each pair is enough to read, since the other is its opposite: m_mm unchecked
    // means inches/mils.
    c.units_mm = m_mm->isChecked();
    c.angles_cw = m_cw->isChecked();
    c.bottom_viewed_top = m_viewed_top->isChecked();
    return ReportOptionsFromChoices(c);
}

void CDlgReport::WriteReportFile() {
    // The leading :: is needed, as the plain name would find this member, which takes no
    // arguments. The global function has already told the user about a failure, so closing is all
    // that remains. By then it has also stored the options in the project, even if the file was
    // not written.
    if (m_doc && ::WriteReportFile(*m_doc, ReportOptions()))
        accept();
    else
        reject();
}

int RunReportDialog(QWidget* parent, CCorvaneDoc& doc, int report_options) {
    CDlgReport dialog(parent);
    dialog.Initialize(doc, report_options);
    // The result of exec is not needed: the widgets keep their state after closing and are read
    // either way. Ticking "DRC errors" and then cancelling still returns REPORT_DRC_ERRORS set.
    dialog.exec();
    return dialog.ReportOptions();
}
