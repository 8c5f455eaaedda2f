/*
 * Builds the dialog's widgets and moves values between them and a working CamSettings copy.
 * Settings become a CamForm of texts and ticks through OpenCamForm and reach the widgets in
 * ShowForm; on the way back Form gathers the widgets, CheckCamForm may refuse them and
 * ApplyCamForm stores them. Create Files, Done and a change of units all go through ReadControls,
 * so a form with a refused box leaves the working copy as it was. The widget vectors are filled in
 * the order of the tables they are built from, and later code pairs the two by index. Initialize
 * must run before the dialog is shown, because the constructor loads no settings.
 */
#include "app/CamDlg.h"

#include "outputs/cam/CamFiles.h"
#include "outputs/cam/CamJob.h"
#include "platform/Prompter.h"
#include "ui/DialogLayout.h"
#include "ui/FolderChooser.h"
#include "ui/QtPrompter.h"
#include "ui/ShellErrors.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// These positions follow the order in which the constructor adds MIL and then MM to the combo box.
constexpr int UNITS_MIL_INDEX = 0;
constexpr int UNITS_MM_INDEX = 1;
constexpr int OPTION_COLUMNS = 2;
constexpr int LAYER_COLUMNS = 3;

QString ToQString(const std::string& text) {
    return QString::fromStdString(text);
}

// The labels in CamRules.cpp are only marked for translation, under the context CDlgCAD; the
// lookup here has to name the same context to find them.
QString Translated(const char* text) {
    return QCoreApplication::translate("CDlgCAD", text);
}

// Buttons in a QDialog are auto-default unless told otherwise, and Enter in a text box would then
// press one. Switching that off keeps Enter from starting a job or closing the dialog.
QPushButton* Button(const QString& text, const char* object_name, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(object_name));
    button->setAutoDefault(false);
    return button;
}

// A width of 0 sets no limit, so the layout may stretch the box.
QLineEdit* TextBox(QWidget* parent, const QString& object_name, int width = 0) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(object_name);
    if (width > 0)
        box->setMaximumWidth(width);
    return box;
}

} // namespace

// The services hold references to the prompter and the log, so both must outlive the dialog. The
// widgets made here start as children of the dialog and are reparented by the layouts they join,
// so Qt deletes them.
CDlgCAD::CDlgCAD(QWidget* parent, CamDialogServices services)
    : QDialog(parent), m_services(std::move(services)),
      m_folder(PathBox(TextBox(this, QStringLiteral("camFolder")))), m_units(new QComboBox(this)),
      m_panel_x(TextBox(this, QStringLiteral("panelCountX"), 60)),
      m_panel_y(TextBox(this, QStringLiteral("panelCountY"), 60)),
      m_drill_file(new QCheckBox(tr("Drill file"), this)),
      m_no_confirm_box(new QCheckBox(tr("No confirm before over writing"), this)) {
    setWindowTitle(tr("Generate Gerber and Drill Files"));
    m_units->setObjectName(QStringLiteral("units"));
    m_units->addItem(QStringLiteral("MIL"));
    m_units->addItem(QStringLiteral("MM"));
    m_drill_file->setObjectName(QStringLiteral("drillFile"));
    m_no_confirm_box->setObjectName(QStringLiteral("noConfirm"));
    // Empty hooks get their desktop versions here, so the handlers can call them without a test;
    // calling an empty std::function throws. The lambdas use the text passed in and capture
    // nothing.
    if (!m_services.choose_folder)
        m_services.choose_folder = [](QWidget* owner, const std::string& start) {
            return ChooseFolder(owner, tr("Select Folder"), tr("Set CAM output folder"), start);
        };
    if (!m_services.open_folder)
        m_services.open_folder = [](const std::string& folder) {
            return QDesktopServices::openUrl(QUrl::fromLocalFile(ToQString(folder)));
        };

    auto* right = new QVBoxLayout;
    right->addWidget(BuildLayersBox());
    right->addWidget(m_drill_file);
    right->addStretch(1);
    auto* left = new QVBoxLayout;
    left->addWidget(BuildLengthsBox());
    left->addWidget(BuildOptionsBox());
    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 1);
    columns->addLayout(right);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(BuildFolderBox());
    layout->addLayout(columns);
    layout->addWidget(BuildButtons());

    // Connected last on purpose: the first addItem moves the index from -1 to 0, which would
    // otherwise run OnUnitsChanged before there are boxes to read. The loop below also needs
    // m_options, which BuildOptionsBox fills.
    connect(m_units, &QComboBox::currentIndexChanged, this, &CDlgCAD::OnUnitsChanged);
    for (QCheckBox* option : m_options)
        connect(option, &QCheckBox::toggled, this, &CDlgCAD::ApplyEnabling);
}

QWidget* CDlgCAD::BuildFolderBox() {
    auto* box = new QGroupBox(tr("Output folder"), this);
    QPushButton* browse = Button(tr("&Browse..."), "browse", box);
    QPushButton* open = Button(tr("&Open..."), "openFolder", box);
    QPushButton* by_default = Button(tr("Default"), "defaultFolder", box);
    auto* row = new QHBoxLayout(box);
    row->addWidget(m_folder, 1);
    row->addWidget(browse);
    row->addWidget(open);
    row->addWidget(by_default);
    connect(browse, &QPushButton::clicked, this, &CDlgCAD::OnBrowse);
    connect(open, &QPushButton::clicked, this, &CDlgCAD::OnOpenFolder);
    connect(by_default, &QPushButton::clicked, this, &CDlgCAD::OnDefaultFolder);
    return box;
}

QWidget* CDlgCAD::BuildLengthsBox() {
    m_lengths_box = new QGroupBox(this);
    auto* grid = new QGridLayout(m_lengths_box);
    grid->addWidget(new QLabel(tr("Units"), m_lengths_box), 0, 0);
    grid->addWidget(m_units, 0, 1);
    // Row 0 holds the units, so the table entry at index i goes to row i + 1. After the loop, row
    // is the first free one and takes the panel counts.
    int row = 1;
    for (const CamLengthBox& length : CAM_LENGTH_BOXES) {
        QLineEdit* edit =
            TextBox(m_lengths_box, QStringLiteral("length%1").arg(length.control), 100);
        m_lengths.push_back(edit);
        grid->addWidget(new QLabel(Translated(length.label), m_lengths_box), row, 0);
        grid->addWidget(edit, row, 1);
        ++row;
    }
    grid->addWidget(new QLabel(tr("Boards in panel, x and y"), m_lengths_box), row, 0);
    auto* counts = new QHBoxLayout;
    counts->addWidget(m_panel_x);
    counts->addWidget(m_panel_y);
    counts->addStretch(1);
    grid->addLayout(counts, row, 1);
    return m_lengths_box;
}

QWidget* CDlgCAD::BuildOptionsBox() {
    auto* box = new QGroupBox(tr("Options"), this);
    auto* grid = new QGridLayout(box);
    int index = 0;
    for (const CamOptionBox& option : CAM_OPTION_BOXES) {
        auto* check = new QCheckBox(Translated(option.label), box);
        check->setObjectName(QStringLiteral("option%1").arg(option.control));
        m_options.push_back(check);
        // Fills the grid row by row: index 3 gives row 1, column 1.
        grid->addWidget(check, index / OPTION_COLUMNS, index % OPTION_COLUMNS);
        ++index;
    }
    return box;
}

QWidget* CDlgCAD::BuildLayersBox() {
    auto* box = new QGroupBox(tr("Layers"), this);
    auto* grid = new QGridLayout(box);
    for (const CamLayerBox& layer : CamLayerBoxes()) {
        // An inner layer's label carries its number, which the translation places.
        const bool inner =
            layer.bit >= CAM_LAYER_FIRST_INNER_BIT && layer.bit <= CAM_LAYER_LAST_INNER_BIT;
        // One translatable text with a placeholder serves all inner layers, so the table's
        // ready-made "Inner 3 copper" is not used here. The other labels are themselves the
        // translation keys.
        const QString label =
            inner ? tr("Inner %1 copper").arg(layer.bit - CAM_LAYER_FIRST_INNER_BIT + 1)
                  : tr(layer.label.c_str());
        auto* check = new QCheckBox(label, box);
        check->setObjectName(QStringLiteral("layer%1").arg(layer.bit));
        // CamLayerBoxes returns its entries in bit order, so m_layers[i] is the box for layer bit
        // i.
        m_layers.push_back(check);
        // Fills the grid column by column. The extra 1 makes the rows times LAYER_COLUMNS exceed
        // the number of bits, so no fourth column appears: 23 bits would give 8 rows, and bit 10
        // would land in row 2, column 1.
        grid->addWidget(check, layer.bit % (CAM_LAYER_BITS / LAYER_COLUMNS + 1),
                        layer.bit / (CAM_LAYER_BITS / LAYER_COLUMNS + 1));
    }
    return box;
}

QWidget* CDlgCAD::BuildButtons() {
    auto* box = new QWidget(this);
    QPushButton* create = Button(tr("Create Files"), "createFiles", box);
    QPushButton* done = Button(tr("Done"), "done", box);
    QPushButton* cancel = Button(tr("Cancel"), "cancel", box);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_no_confirm_box);
    row->addStretch(1);
    row->addWidget(create);
    row->addWidget(done);
    row->addWidget(cancel);
    connect(create, &QPushButton::clicked, this, &CDlgCAD::OnCreateFiles);
    // Done goes to the overridden accept, which may keep the dialog open; Cancel goes to QDialog's
    // reject and reads nothing back.
    connect(done, &QPushButton::clicked, this, &CDlgCAD::accept);
    connect(cancel, &QPushButton::clicked, this, &CDlgCAD::reject);
    return box;
}

void CDlgCAD::Initialize(const CamJob& job, const CamSettings& settings) {
    // Only the address is kept. While it is null, the handlers work with zero copper layers and no
    // project folder, and Create Files does nothing.
    m_job = &job;
    m_settings = settings;
    m_no_confirm = false;
    ShowSettings();
}

void CDlgCAD::ShowSettings() {
    CamForm form = OpenCamForm(m_settings);
    // The no-confirm choice is kept beside the settings, not in them, so OpenCamForm cannot supply
    // it. Without this line a refresh after a run would lose the user's tick.
    form.no_confirm = m_no_confirm;
    ShowForm(form);
}

void CDlgCAD::ShowForm(const CamForm& form) {
    m_shown_units = form.cam_units;
    {
        // Without the blocker, setting the index would call OnUnitsChanged, which would read
        // half-updated boxes back into the working copy.
        const QSignalBlocker blocker(m_units);
        m_units->setCurrentIndex(form.cam_units == MIL ? UNITS_MIL_INDEX : UNITS_MM_INDEX);
    }
    m_lengths_box->setTitle(form.cam_units == MIL ? tr("Lengths (MIL)") : tr("Lengths (MM)"));
    m_folder->setText(ToQString(form.folder));
    for (std::size_t i = 0; i < m_lengths.size(); ++i)
        m_lengths[i]->setText(ToQString(form.lengths[i]));
    m_panel_x->setText(ToQString(form.panel_count_x));
    m_panel_y->setText(ToQString(form.panel_count_y));
    for (std::size_t i = 0; i < m_options.size(); ++i) {
        // Each option's toggled signal runs ApplyEnabling; blocking it avoids a pass per changed
        // box while the layers still show old values. The call at the end does it once.
        const QSignalBlocker blocker(m_options[i]);
        m_options[i]->setChecked(form.options[i]);
    }
    for (std::size_t i = 0; i < m_layers.size(); ++i)
        m_layers[i]->setChecked(form.layers[i]);
    m_drill_file->setChecked(form.drill_file);
    m_no_confirm_box->setChecked(form.no_confirm);
    ApplyEnabling();
}

CamForm CDlgCAD::Form() const {
    CamForm form;
    form.folder = m_folder->text().toStdString();
    // Not taken from the combo box: when the user switches from MIL to MM, the combo box already
    // says MM while a box still holds "10" meant as mils.
    form.cam_units = m_shown_units;
    for (std::size_t i = 0; i < m_lengths.size(); ++i)
        form.lengths[i] = m_lengths[i]->text().toStdString();
    form.panel_count_x = m_panel_x->text().toStdString();
    form.panel_count_y = m_panel_y->text().toStdString();
    for (std::size_t i = 0; i < m_options.size(); ++i)
        form.options[i] = m_options[i]->isChecked();
    for (std::size_t i = 0; i < m_layers.size(); ++i)
        form.layers[i] = m_layers[i]->isChecked();
    form.drill_file = m_drill_file->isChecked();
    form.no_confirm = m_no_confirm_box->isChecked();
    return form;
}

// Checks the whole form before storing any of it, so the working copy takes either every box or
// none. Only the first problem is reported.
bool CDlgCAD::ReadControls() {
    const CamForm form = Form();
    if (const std::optional<CamFieldProblem> problem = CheckCamForm(form)) {
        m_services.prompter.Ask(problem->message, PromptButtons::Ok);
        // FieldWidget may return null; qobject_cast passes that on, and the focus step is skipped.
        if (auto* field = qobject_cast<QLineEdit*>(FieldWidget(problem->field))) {
            field->setFocus();
            field->selectAll();
        }
        return false;
    }
    ApplyCamForm(form, m_job ? m_job->copper_layers : 0, m_settings);
    m_no_confirm = form.no_confirm;
    return true;
}

QWidget* CDlgCAD::FieldWidget(CamField field) const {
    if (field == CamField::PanelCountX)
        return m_panel_x;
    if (field == CamField::PanelCountY)
        return m_panel_y;
    for (std::size_t i = 0; i < CAM_LENGTH_BOXES.size(); ++i)
        if (CAM_LENGTH_BOXES[i].field == field)
            return m_lengths[i];
    return nullptr;
}

// Works from the boxes as they stand, not from the working copy, so a tick takes effect at once
// even while another box holds text that would be refused. Only the enabled state changes; texts
// and ticks stay.
void CDlgCAD::ApplyEnabling() {
    const CamEnabled enabled = EnabledCamControls(Form(), m_job ? m_job->copper_layers : 0,
                                                  m_job && m_job->smt_connect_copper != 0);
    for (std::size_t i = 0; i < CAM_LENGTH_BOXES.size(); ++i)
        if (CAM_LENGTH_BOXES[i].field == CamField::PilotDiameter)
            m_lengths[i]->setEnabled(enabled.pilot_diameter);
    for (std::size_t i = 0; i < CAM_OPTION_BOXES.size(); ++i) {
        // Only these three options depend on something else; the others are left enabled.
        switch (CAM_OPTION_BOXES[i].control) {
        case IDC_90_DEGREE_THERMALS:
            m_options[i]->setEnabled(enabled.ninety_degree_thermals);
            break;
        case IDC_MIRROR_PNG:
            m_options[i]->setEnabled(enabled.mirror_png);
            break;
        case IDC_SMT_THERMALS:
            m_options[i]->setEnabled(enabled.smt_thermals);
            break;
        default:
            break;
        }
    }
    for (std::size_t i = 0; i < m_layers.size(); ++i)
        m_layers[i]->setEnabled(enabled.layers[i]);
}

void CDlgCAD::OnCreateFiles() {
    if (!m_job || !ReadControls())
        return;
    const CamRunResult result =
        RunCamJob(*m_job, m_settings, m_no_confirm,
                  CamJobIo{m_services.prompter, m_services.log, m_services.show_log});
    // Done whatever the outcome, so the boxes show the working copy as it stands after the run,
    // with typed numbers rewritten as OpenCamForm formats them.
    ShowSettings();
    if (result.outcome == CamOutcome::ERRORS)
        m_services.prompter.Message(
            tr("Some files could not be written: the log window says which and why.")
                .toStdString());
}

void CDlgCAD::accept() {
    if (ReadControls())
        QDialog::accept();
}

// The boxes are first read in the old units and then shown again in the new ones, so the lengths
// themselves stay the same: 10 MIL is stored as 254000 nm and comes back as 0.254 MM.
void CDlgCAD::OnUnitsChanged(int index) {
    const int units = index == UNITS_MIL_INDEX ? MIL : MM;
    if (!ReadControls()) {
        // The lengths stay as typed, in the units they were typed in.
        const QSignalBlocker blocker(m_units);
        // With signals blocked, going back to the shown units does not re-enter this handler and
        // repeat the message.
        m_units->setCurrentIndex(m_shown_units == MIL ? UNITS_MIL_INDEX : UNITS_MM_INDEX);
        return;
    }
    // Must follow ReadControls, because ApplyCamForm writes the old, shown units into cam_units.
    m_settings.cam_units = units;
    ShowSettings();
}

void CDlgCAD::OnBrowse() {
    // Gives the chooser a starting folder when the box is empty. The default stays in the box even
    // if the chooser is then cancelled.
    if (m_folder->text().isEmpty() && m_job)
        m_folder->setText(ToQString(DefaultCamFolder(m_job->project_folder)));
    if (const std::optional<std::string> folder =
            m_services.choose_folder(this, m_folder->text().toStdString()))
        m_folder->setText(ToQString(*folder));
}

void CDlgCAD::OnOpenFolder() {
    const CamFolderToOpen open =
        FolderToOpen(m_folder->text().toStdString(), m_job ? m_job->project_folder : "");
    if (!open.folder) {
        m_services.prompter.Ask(open.message, PromptButtons::Ok);
        m_folder->setFocus();
        return;
    }
    // The hook reports only success or failure, so the message gives one fixed reason whatever
    // went wrong.
    if (!m_services.open_folder(*open.folder))
        m_services.prompter.Message(*open.folder + "\n\n" +
                                    ShellErrorText(SHELL_NO_ASSOCIATION).value_or(""));
}

// Changes the box only; the working copy follows at the next ReadControls.
void CDlgCAD::OnDefaultFolder() {
    if (m_job)
        m_folder->setText(ToQString(DefaultCamFolder(m_job->project_folder)));
}

bool RunCamDialog(QWidget* parent, Log& log, std::function<void()> show_log, const CamJob& job,
                  CamSettings& settings) {
    // The dialog needs a prompter to be built, and the prompter should have the dialog as its
    // parent, so it starts with the outer parent and is switched over afterwards. Declared first,
    // it also outlives the dialog.
    QtPrompter prompter(parent);
    CDlgCAD dialog(parent, CamDialogServices{prompter, log, std::move(show_log), {}, {}});
    prompter.SetParent(&dialog);
    dialog.Initialize(job, settings);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Reached only after Done. Cancel drops the working copy, including changes made to it by
    // earlier runs.
    settings = dialog.Settings();
    return true;
}
