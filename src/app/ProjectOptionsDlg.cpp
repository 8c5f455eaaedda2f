/*
 * Shows the project options in a window, along with the small dialog for one line of the width
 * menu. Initialize loads the options into the widgets by way of a form, accept checks that form
 * and closes only when nothing is refused, and the form is then applied to the caller's data. The
 * width menu lives in m_rows; the list widget is rebuilt from it after a change, so a line's
 * position in the list is also its index in m_rows. For a new project the folder follows the name
 * until the user types or picks a folder.
 */
#include "app/ProjectOptionsDlg.h"

#include "project/DocumentHooks.h"
#include "project/ProjectOptions.h"
#include "ui/DialogLayout.h"
#include "ui/FolderChooser.h"
#include "ui/HelpButton.h"
#include "ui/QtPrompter.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

namespace {

// Reads the text as UTF-8, the counterpart of the toStdString() calls that take the fields back.
QString ToQString(const std::string& text) {
    return QString::fromStdString(text);
}

/// A number box whose own range lets every value through: OK checks the range and says so.
QSpinBox* NumberBox(QWidget* parent, const char* object_name) {
    auto* box = new QSpinBox(parent);
    box->setObjectName(QString::fromLatin1(object_name));
    box->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    box->setMaximumWidth(110);
    return box;
}

QLineEdit* TextBox(QWidget* parent, const char* object_name) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(object_name));
    return box;
}

QPushButton* Button(const QString& text, const char* object_name, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(object_name));
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter in a field could
    // then press one of these instead of OK.
    button->setAutoDefault(false);
    return button;
}

// The OK, Cancel and Help buttons both dialogs end with.
QDialogButtonBox* OkCancel(QDialog* dialog) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    // The slot is named through QDialog, but accept() is virtual, so OK runs the override of the
    // dialog passed in and with it the checks.
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    AddHelpButton(*buttons, UserGuide::Board);
    return buttons;
}

// Least widths in pixels of the width menu's columns; BuildMenuBox widens a column whose heading
// needs more.
constexpr int MENU_COLUMN_WIDTHS[] = {77, 77, 78};

} // namespace

QString FieldProblemText(const FieldProblem& problem) {
    // Range problems carry their limits in the message; the switch below is reached only for a
    // text field left empty. The default there stands for the library folder, the last of the
    // three required texts.
    if (!problem.empty)
        return CDlgProjectOptions::tr("Please enter an integer between %1 and %2.")
            .arg(problem.min)
            .arg(problem.max);
    switch (problem.field) {
    case OptionsField::Name:
        return CDlgProjectOptions::tr("Please enter name for project");
    case OptionsField::ProjectFolder:
        return CDlgProjectOptions::tr("Please enter project folder");
    default:
        return CDlgProjectOptions::tr("Please enter library folder");
    }
}

// --- One line of the width menu --------------------------------------------------------------

CDlgAddWidth::CDlgAddWidth(QWidget* parent, Prompter& prompter)
    : QDialog(parent), m_prompter(prompter), m_trace(NumberBox(this, "traceWidth")),
      m_via_pad(NumberBox(this, "viaPadWidth")), m_via_hole(NumberBox(this, "viaHoleWidth")) {
    // The three boxes were created as children of the dialog in the initializer list; the layouts
    // only arrange them.
    setWindowTitle(tr("Add/Edit Trace Width Menu Item"));
    auto* form = new QFormLayout;
    form->addRow(tr("Trace width (mils)"), m_trace);
    form->addRow(tr("Via pad width (mils)"), m_via_pad);
    form->addRow(tr("Via hole diameter (mils)"), m_via_hole);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(OkCancel(this));
}

void CDlgAddWidth::SetRow(const WidthRow& row) {
    m_trace->setValue(row.trace);
    m_via_pad->setValue(row.via_pad);
    m_via_hole->setValue(row.via_hole);
}

WidthRow CDlgAddWidth::Row() const {
    // The values are positional, in the order trace, via pad, via hole.
    return {m_trace->value(), m_via_pad->value(), m_via_hole->value()};
}

void CDlgAddWidth::accept() {
    // The first width out of range stops OK. Returning without QDialog::accept() is what keeps the
    // dialog open.
    if (const std::optional<FieldProblem> problem = CheckWidthRow(Row())) {
        m_prompter.Ask(FieldProblemText(*problem).toStdString(), PromptButtons::Ok);
        // CheckWidthRow reports only the three row fields, so whatever is neither trace nor via
        // pad is the via hole.
        QSpinBox* field = problem->field == OptionsField::RowTrace    ? m_trace
                          : problem->field == OptionsField::RowViaPad ? m_via_pad
                                                                      : m_via_hole;
        field->setFocus();
        // With the refused number selected, typing replaces it at once.
        field->selectAll();
        return;
    }
    QDialog::accept();
}

// --- The project options dialog --------------------------------------------------------------

CDlgProjectOptions::CDlgProjectOptions(QWidget* parent, Prompter& prompter,
                                       LibraryFolderChooser choose_folder)
    : QDialog(parent), m_prompter(prompter), m_choose_folder(std::move(choose_folder)),
      m_name(TextBox(this, "name")), m_project_folder(PathBox(TextBox(this, "projectFolder"))),
      m_library_folder(PathBox(TextBox(this, "libraryFolder"))),
      m_copper_layers(NumberBox(this, "copperLayers")),
      m_smt_connect(new QCheckBox(tr("Connect SMT pads to copper areas on same layer"), this)),
      m_glue_width(NumberBox(this, "glueWidth")), m_trace_width(NumberBox(this, "traceWidth")),
      m_via_pad_width(NumberBox(this, "viaPadWidth")),
      m_via_hole_width(NumberBox(this, "viaHoleWidth")),
      m_autosave_enabled(new QCheckBox(tr("Enable"), this)),
      m_autosave_minutes(NumberBox(this, "autosaveMinutes")),
      m_ratline_disable(new QCheckBox(tr("Disable for nets with more than "), this)),
      m_ratline_min_pins(NumberBox(this, "ratlinePins")), m_menu(new QTreeWidget(this)) {
    setWindowTitle(tr("Project Options"));
    m_smt_connect->setObjectName(QStringLiteral("smtConnect"));
    m_autosave_enabled->setObjectName(QStringLiteral("autosaveEnabled"));
    m_ratline_disable->setObjectName(QStringLiteral("ratlineDisable"));
    // Calling an empty std::function throws, so a missing chooser is replaced here, before any
    // button can use it.
    if (!m_choose_folder)
        m_choose_folder = [](QWidget* owner, const std::string& start) {
            return ChooseFolder(owner, tr("Library Folder"), tr("Select default library folder"),
                                start);
        };

    auto* left = new QVBoxLayout;
    left->addWidget(BuildNameBox());
    left->addWidget(BuildLayersBox());
    left->addWidget(BuildWidthsBox());
    left->addStretch(1);
    auto* right = new QVBoxLayout;
    right->addWidget(BuildMenuBox(), 1);
    right->addWidget(BuildRatlineBox());
    right->addWidget(BuildAutosaveBox());
    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addWidget(OkCancel(this));

    // textChanged also fires for setText, so a name filled in by Initialize or by the file
    // question reaches OnNameChanged just as a typed one does.
    connect(m_name, &QLineEdit::textChanged, this, &CDlgProjectOptions::OnNameChanged);
    // textEdited fires for the user's typing but not for setText. Folder updates made by
    // OnNameChanged therefore leave the flag alone; with textChanged the first letter of the name
    // would already stop the folder from following.
    connect(m_project_folder, &QLineEdit::textEdited, this,
            [this] { m_folder_changed_by_user = true; });
    connect(m_autosave_enabled, &QCheckBox::toggled, this, &CDlgProjectOptions::OnAutosaveToggled);
    // The signal comes only when the check state changes, so Initialize also sets the enabled
    // state of the pins box itself.
    connect(m_ratline_disable, &QCheckBox::toggled, m_ratline_min_pins, &QWidget::setEnabled);
}

QWidget* CDlgProjectOptions::BuildNameBox() {
    auto* box = new QWidget(this);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    QPushButton* browse_name = Button(tr("..."), "browseName", box);
    QPushButton* browse_library = Button(tr("..."), "browseLibrary", box);
    browse_name->setFixedWidth(32);
    browse_library->setFixedWidth(32);
    grid->addWidget(new QLabel(tr("Name"), box), 0, 0);
    // Adding the edit to this grid makes it a child of the box, although it was created as a child
    // of the dialog.
    grid->addWidget(m_name, 0, 1);
    grid->addWidget(browse_name, 0, 2);
    grid->addWidget(new QLabel(tr("Project Folder"), box), 1, 0);
    // The folder spans the button column as well: it has no button of its own, since the one
    // beside the name sets both name and folder.
    grid->addWidget(m_project_folder, 1, 1, 1, 2);
    grid->addWidget(new QLabel(tr("Library folder"), box), 2, 0);
    grid->addWidget(m_library_folder, 2, 1);
    grid->addWidget(browse_library, 2, 2);
    grid->setColumnMinimumWidth(1, 280);
    connect(browse_name, &QPushButton::clicked, this, &CDlgProjectOptions::OnBrowseProjectFile);
    connect(browse_library, &QPushButton::clicked, this,
            &CDlgProjectOptions::OnBrowseLibraryFolder);
    return box;
}

QWidget* CDlgProjectOptions::BuildLayersBox() {
    auto* box = new QWidget(this);
    auto* form = new QFormLayout(box);
    form->setContentsMargins(0, 0, 0, 0);
    form->addRow(tr("Number of copper layers"), m_copper_layers);
    form->addRow(m_smt_connect);
    form->addRow(tr("Default adhesive dot diameter for SMT parts (mils)"), m_glue_width);
    return box;
}

QWidget* CDlgProjectOptions::BuildWidthsBox() {
    auto* box = new QGroupBox(tr("Default trace and via widths (mils)"), this);
    auto* form = new QFormLayout(box);
    form->addRow(tr("trace"), m_trace_width);
    form->addRow(tr("via pad"), m_via_pad_width);
    form->addRow(tr("via hole"), m_via_hole_width);
    return box;
}

QWidget* CDlgProjectOptions::BuildMenuBox() {
    auto* box = new QGroupBox(tr("Menu of trace and via widths"), this);
    m_menu->setObjectName(QStringLiteral("widthMenu"));
    m_menu->setColumnCount(3);
    m_menu->setHeaderLabels({tr("Trace width"), tr("Via pad width"), tr("Via hole width")});
    // Runs after the headings are set, because the size hint is measured from their text. A
    // translated heading that needs 95 pixels gets 95 in place of 77.
    for (int column = 0; column < 3; ++column)
        m_menu->setColumnWidth(column, std::max(MENU_COLUMN_WIDTHS[column],
                                                m_menu->header()->sectionSizeHint(column)));
    m_menu->setRootIsDecorated(false);
    m_menu->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_menu->setSelectionMode(QAbstractItemView::ExtendedSelection);
    QPushButton* add = Button(tr("Add"), "add", box);
    QPushButton* edit = Button(tr("Edit"), "edit", box);
    QPushButton* remove = Button(tr("Delete"), "delete", box);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(edit);
    buttons->addWidget(remove);
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(m_menu, 1);
    layout->addLayout(buttons);
    connect(add, &QPushButton::clicked, this, &CDlgProjectOptions::OnAddRow);
    connect(edit, &QPushButton::clicked, this, &CDlgProjectOptions::OnEditRow);
    connect(remove, &QPushButton::clicked, this, &CDlgProjectOptions::OnDeleteRow);
    // The signal's item and column are dropped; OnEditRow goes by the selected line, as it does
    // for the Edit button.
    connect(m_menu, &QTreeWidget::itemDoubleClicked, this, &CDlgProjectOptions::OnEditRow);
    return box;
}

QWidget* CDlgProjectOptions::BuildRatlineBox() {
    auto* box = new QGroupBox(tr("Automatic recalculation of ratlines after edits"), this);
    auto* layout = new QHBoxLayout(box);
    layout->addWidget(m_ratline_disable);
    layout->addWidget(m_ratline_min_pins);
    layout->addWidget(new QLabel(tr("pins"), box));
    layout->addStretch(1);
    return box;
}

QWidget* CDlgProjectOptions::BuildAutosaveBox() {
    auto* box = new QGroupBox(tr("Autosave"), this);
    auto* layout = new QHBoxLayout(box);
    layout->addWidget(m_autosave_enabled);
    layout->addWidget(new QLabel(tr("Interval (minutes)"), box));
    layout->addWidget(m_autosave_minutes);
    layout->addStretch(1);
    return box;
}

void CDlgProjectOptions::Initialize(bool new_project, const NewProjectChoice& names,
                                    const ProjectOptions& options) {
    // The form holds the options in the dialog's own units, whole mils and minutes, so the widgets
    // below take its values unchanged.
    const ProjectOptionsForm form = OpenProjectOptionsForm(new_project, names, options);
    // These three members come before the name is set, because setting it calls OnNameChanged,
    // which reads all of them.
    m_new_project = new_project;
    m_opening_folder = form.project_folder;
    m_folder_changed_by_user = false;
    m_project_folder->setText(ToQString(form.project_folder));
    m_name->setText(ToQString(form.name));
    // Filling the name box must not move the folder away from what the caller gave.
    m_project_folder->setText(ToQString(form.project_folder));
    m_project_folder->setEnabled(new_project);
    m_library_folder->setText(ToQString(form.library_folder));
    m_copper_layers->setValue(form.copper_layers);
    m_smt_connect->setChecked(form.smt_connect_copper);
    m_glue_width->setValue(form.glue_width);
    m_trace_width->setValue(form.trace_width);
    m_via_pad_width->setValue(form.via_pad_width);
    m_via_hole_width->setValue(form.via_hole_width);
    // The minutes go in before the check box. Checking the box only enables the minutes and leaves
    // their value, while unchecking it sets them to 0.
    m_autosave_minutes->setValue(form.autosave_minutes);
    m_autosave_enabled->setChecked(form.autosave_enabled);
    // A check box that already has the right state sends no signal. It starts unchecked, so with
    // autosave off the minutes box would stay enabled without this line.
    m_autosave_minutes->setEnabled(form.autosave_enabled);
    m_ratline_disable->setChecked(form.ratline_disable);
    m_ratline_min_pins->setValue(form.ratline_min_pins);
    m_ratline_min_pins->setEnabled(form.ratline_disable);
    // The lines keep the order the options hold them in; adding or editing a line sorts them by
    // trace width.
    m_rows = form.width_menu;
    ShowRows();
}

// Builds a fresh form on each call: accept() uses one for the checks and RunProjectOptionsDialog
// another for taking the values back. The enabled state of a widget plays no part, so the folder
// of an open project is returned too.
ProjectOptionsForm CDlgProjectOptions::Form() const {
    ProjectOptionsForm form;
    form.new_project = m_new_project;
    form.name = m_name->text().toStdString();
    form.project_folder = m_project_folder->text().toStdString();
    form.library_folder = m_library_folder->text().toStdString();
    form.copper_layers = m_copper_layers->value();
    form.smt_connect_copper = m_smt_connect->isChecked();
    form.glue_width = m_glue_width->value();
    form.trace_width = m_trace_width->value();
    form.via_pad_width = m_via_pad_width->value();
    form.via_hole_width = m_via_hole_width->value();
    form.autosave_enabled = m_autosave_enabled->isChecked();
    // A switched-off autosave counts as 0 minutes whatever the box shows, and the check then skips
    // the minutes.
    form.autosave_minutes = form.autosave_enabled ? m_autosave_minutes->value() : 0;
    form.ratline_disable = m_ratline_disable->isChecked();
    form.ratline_min_pins = m_ratline_min_pins->value();
    // The lines come from m_rows, not from the texts in the list, so nothing has to be parsed
    // back.
    form.width_menu = m_rows;
    return form;
}

void CDlgProjectOptions::accept() {
    // Checks the fields as they stand now and stops at the first problem, so a form with several
    // bad fields is corrected one message at a time.
    if (const std::optional<FieldProblem> problem = CheckProjectOptionsForm(Form())) {
        m_prompter.Ask(FieldProblemText(*problem).toStdString(), PromptButtons::Ok);
        if (QWidget* field = FieldWidget(problem->field))
            field->setFocus();
        // The cast gives null for a text box or the menu, which then get only the focus.
        if (auto* number = qobject_cast<QSpinBox*>(FieldWidget(problem->field)))
            number->selectAll();
        return;
    }
    QDialog::accept();
}

// Maps a refused field to the widget that gets the focus. The fields of a menu line have no widget
// in this dialog, so they fall to the menu.
QWidget* CDlgProjectOptions::FieldWidget(OptionsField field) const {
    switch (field) {
    case OptionsField::CopperLayers:
        return m_copper_layers;
    case OptionsField::GlueWidth:
        return m_glue_width;
    case OptionsField::TraceWidth:
        return m_trace_width;
    case OptionsField::ViaPadWidth:
        return m_via_pad_width;
    case OptionsField::ViaHoleWidth:
        return m_via_hole_width;
    case OptionsField::AutosaveMinutes:
        return m_autosave_minutes;
    case OptionsField::RatlinePins:
        return m_ratline_min_pins;
    case OptionsField::Name:
        return m_name;
    case OptionsField::ProjectFolder:
        return m_project_folder;
    case OptionsField::LibraryFolder:
        return m_library_folder;
    default:
        return m_menu;
    }
}

// The folder is built from the one given at opening, not from the box's present text, so letters
// do not pile up: opened on /work, typing "a" then "am" gives /work/a and then /work/am. An open
// project keeps its folder whatever happens to the name.
void CDlgProjectOptions::OnNameChanged(const QString& name) {
    if (m_new_project && !m_folder_changed_by_user)
        m_project_folder->setText(
            ToQString(ProjectFolderForName(m_opening_folder, name.toStdString())));
}

void CDlgProjectOptions::OnBrowseProjectFile() {
    const FileQuestion question =
        ProjectFileQuestion(m_project_folder->text().toStdString(), m_name->text().toStdString());
    // No path means the question was cancelled; name, folder and flag then stay as they were.
    const std::optional<std::string> path = m_prompter.ChooseSaveFile(question);
    if (!path)
        return;
    const ChosenProjectFile chosen = SplitChosenProjectFile(*path);
    // Setting the name may make OnNameChanged rewrite the folder, so the chosen folder has to be
    // set after it.
    m_name->setText(ToQString(chosen.name));
    // The folder is now the user's choice: typing the name no longer moves it.
    m_project_folder->setText(ToQString(chosen.folder));
    m_folder_changed_by_user = true;
}

void CDlgProjectOptions::OnBrowseLibraryFolder() {
    // The chooser starts in the folder now in the box, and a cancelled choice leaves the box
    // alone.
    if (const std::optional<std::string> folder =
            m_choose_folder(this, m_library_folder->text().toStdString()))
        m_library_folder->setText(ToQString(*folder));
}

void CDlgProjectOptions::OnAutosaveToggled(bool enabled) {
    m_autosave_minutes->setEnabled(enabled);
    // The old interval is not kept: after 10 minutes are switched off, switching autosave on again
    // starts from 0.
    if (!enabled)
        m_autosave_minutes->setValue(0);
}

void CDlgProjectOptions::OnAddRow() {
    // A cancelled dialog gives no row, and the menu stays untouched. AddWidthRow picks the place
    // by trace width, so the new line need not appear at the end.
    if (const std::optional<WidthRow> row = AskForRow(WidthRow{})) {
        AddWidthRow(m_rows, *row);
        ShowRows();
    }
}

void CDlgProjectOptions::OnEditRow() {
    const std::optional<std::size_t> index = SelectedRowOrMessage();
    if (!index)
        return;
    // The index stays good while the dialog is open, because the dialog is modal and m_rows
    // changes only after it closes.
    if (const std::optional<WidthRow> row = AskForRow(m_rows[*index])) {
        EditWidthRow(m_rows, *index, *row);
        // An edited trace width can move the line. The rebuilt list has no selection, so the next
        // Edit or Delete needs a new one.
        ShowRows();
    }
}

void CDlgProjectOptions::OnDeleteRow() {
    if (const std::optional<std::size_t> index = SelectedRowOrMessage()) {
        // Removing a line leaves the others in their order, so no sort is needed.
        DeleteWidthRow(m_rows, *index);
        ShowRows();
    }
}

std::optional<std::size_t> CDlgProjectOptions::SelectedRowOrMessage() {
    // Several lines can be selected at once; the topmost counts, whichever was clicked last.
    for (int i = 0; i < m_menu->topLevelItemCount(); ++i)
        if (m_menu->topLevelItem(i)->isSelected())
            return static_cast<std::size_t>(i);
    m_prompter.Ask(tr("no menu item selected").toStdString(), PromptButtons::Ok);
    return std::nullopt;
}

// Edits a copy of the given line. A returned row has passed the range check, since the dialog
// reports Accepted only through its accept().
std::optional<WidthRow> CDlgProjectOptions::AskForRow(const WidthRow& start) {
    CDlgAddWidth dialog(this, m_prompter);
    dialog.SetRow(start);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // The boxes can still be read after exec(), as they live until the dialog object goes out of
    // scope.
    return dialog.Row();
}

// Clearing deletes the old items, and the tree takes ownership of the new ones. Call it after
// every change to m_rows, or the selected position would point at another line.
void CDlgProjectOptions::ShowRows() {
    m_menu->clear();
    for (const WidthRow& row : m_rows)
        m_menu->addTopLevelItem(
            new QTreeWidgetItem({QString::number(row.trace), QString::number(row.via_pad),
                                 QString::number(row.via_hole)}));
}

bool RunProjectOptionsDialog(QWidget* parent, bool new_project, NewProjectChoice& names,
                             ProjectOptions& options) {
    QtPrompter prompter;
    CDlgProjectOptions dialog(parent, prompter);
    // The dialog needs the prompter in its constructor, so the prompter learns its parent only
    // afterwards. Declared first, it also outlives the dialog, which keeps a reference to it.
    prompter.SetParent(&dialog);
    dialog.Initialize(new_project, names, options);
    // The caller's names and options are written only past this point, which is how Cancel leaves
    // them as they were.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    ApplyProjectOptionsForm(dialog.Form(), names, options);
    return true;
}
