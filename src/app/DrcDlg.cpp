/*
 * Edits a working copy of the design rules as text in the chosen units and runs the check on that
 * copy. Check, Done and a change of units each start with ReadControls, which turns the boxes into
 * m_rules; a refused box stops the action. ShowRules goes the other way, from m_rules to the
 * boxes. Initialize has to come first, since it supplies the model, the starting rules and the
 * place that Done writes to.
 */
#include "app/DrcDlg.h"

#include "platform/Prompter.h"
#include "ui/HelpButton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// These follow the order in which the constructor adds the entries to the units box.
constexpr int UNITS_MIL_INDEX = 0;
constexpr int UNITS_MM_INDEX = 1;

} // namespace

DlgDRC::DlgDRC(QWidget* parent, DrcServices services)
    : QDialog(parent), m_services(std::move(services)),
      m_check_unrouted(new QCheckBox(tr("Show unrouted connections as errors"), this)),
      m_units_box(new QComboBox(this)) {
    setWindowTitle(tr("Design Rule Check"));
    // Modal to the main window only: the log window that a check brings up over the dialog
    // must stay usable, or it would hide the dialog's buttons.
    setWindowModality(Qt::WindowModal);
    m_check_unrouted->setObjectName(QStringLiteral("checkUnrouted"));
    m_units_box->setObjectName(QStringLiteral("units"));
    // Not passed through tr(), because DrcUnitsOfText compares the entry's text with "MIL"; a
    // translated entry would be read as MM.
    m_units_box->addItem(QStringLiteral("MIL"));
    m_units_box->addItem(QStringLiteral("MM"));

    auto* fields = new QFormLayout;
    fields->addRow(tr("Units"), m_units_box);
    for (std::size_t i = 0; i < DRC_RULE_BOX_COUNT; ++i) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("rule%1").arg(DRC_RULE_BOXES[i].control));
        box->setMinimumWidth(100);
        m_boxes[i] = box;
        fields->addRow(tr(DRC_RULE_BOXES[i].label), box);
    }
    auto* buttons = new QDialogButtonBox(this);
    // With ActionRole a click emits neither accepted nor rejected, so a check leaves the dialog
    // open.
    QPushButton* check = buttons->addButton(tr("Check"), QDialogButtonBox::ActionRole);
    check->setObjectName(QStringLiteral("check"));
    QPushButton* done = buttons->addButton(tr("Done"), QDialogButtonBox::AcceptRole);
    done->setObjectName(QStringLiteral("done"));
    buttons->addButton(QDialogButtonBox::Cancel);
    AddHelpButton(*buttons, UserGuide::Board);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_check_unrouted);
    layout->addLayout(fields);
    layout->addWidget(buttons);

    connect(check, &QPushButton::clicked, this, &DlgDRC::OnCheck);
    connect(buttons, &QDialogButtonBox::accepted, this, &DlgDRC::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &DlgDRC::reject);
    // Connected after the entries are in: adding the first one moves the index from -1 to 0, which
    // would call OnUnitsChanged while m_boxes still holds null pointers.
    connect(m_units_box, &QComboBox::currentIndexChanged, this, &DlgDRC::OnUnitsChanged);
}

void DlgDRC::Initialize(Units units, DesignRules& rules, const DrcModel& model,
                        AnnularRings cam_rings) {
    m_target = &rules;
    m_rules = rules;
    m_model.emplace(model);
    m_cam_rings = cam_rings;
    m_units = units == MIL ? MIL : MM;
    // Unblocked, a changed index would run OnUnitsChanged, which reads the boxes over the rules
    // just copied, before ShowRules has filled them.
    const QSignalBlocker block(m_units_box);
    m_units_box->setCurrentIndex(m_units == MIL ? UNITS_MIL_INDEX : UNITS_MM_INDEX);
    ShowRules();
}

void DlgDRC::ShowRules() {
    const DrcForm form = ShowDrcForm(m_rules, m_units);
    m_check_unrouted->setChecked(form.check_unrouted);
    for (std::size_t i = 0; i < DRC_RULE_BOX_COUNT; ++i)
        m_boxes[i]->setText(QString::fromStdString(form.distances[i]));
}

bool DlgDRC::ReadControls() {
    DrcForm form;
    form.check_unrouted = m_check_unrouted->isChecked();
    for (std::size_t i = 0; i < DRC_RULE_BOX_COUNT; ++i)
        form.distances[i] = m_boxes[i]->text().toStdString();
    // On a refusal m_rules stays as it was, and problem->box is a row index that m_boxes shares
    // with DRC_RULE_BOXES.
    if (const std::optional<DrcBoxProblem> problem = ReadDrcForm(form, m_units, m_rules)) {
        m_services.prompter.Message(problem->message);
        m_boxes[problem->box]->setFocus();
        m_boxes[problem->box]->selectAll();
        return false;
    }
    return true;
}

void DlgDRC::OnUnitsChanged() {
    // m_units must still be the old units here, as the text was typed in them: 10 typed under MIL
    // is stored as 10 mil, then shown under MM as about 0.254.
    if (!ReadControls()) {
        // The boxes still hold numbers in the old units.
        const QSignalBlocker block(m_units_box);
        m_units_box->setCurrentIndex(m_units == MIL ? UNITS_MIL_INDEX : UNITS_MM_INDEX);
        return;
    }
    m_units = DrcUnitsOfText(m_units_box->currentText().toStdString());
    ShowRules();
}

void DlgDRC::OnCheck() {
    if (!m_model || !ReadControls())
        return;
    RunDrcCheck(*m_model, m_rules, m_units, m_cam_rings, m_services);
}

void DlgDRC::accept() {
    if (!ReadControls())
        return;
    if (m_target)
        *m_target = m_rules;
    QDialog::accept();
}

AnnularRings RunDrcDialog(QWidget* parent, const DrcServices& services, Units units,
                          DesignRules& rules, const DrcModel& model, AnnularRings cam_rings) {
    DlgDRC dialog(parent, services);
    dialog.Initialize(units, rules, model, cam_rings);
    dialog.exec();
    return dialog.CamRings();
}
