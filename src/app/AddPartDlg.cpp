/*
 * Connects the widgets of the part form to rules that know nothing of widgets. Initialize turns
 * the records into an AddPartForm and ShowForm spreads it over the controls; on OK, Form gathers
 * it again and ApplyAddPartForm checks it and writes the records. The dialog itself holds what the
 * widgets cannot: the placement, the units, the exact lengths behind X and Y, and the footprint
 * last picked in the tree. It keeps pointers to the records, cache and folder map, so Initialize
 * must run before the dialog is shown and all three must outlive it.
 */
#include "app/AddPartDlg.h"

#include "board_editor/dialogs/DupFootprintNameDlg.h"
#include "model/footprints/FootLib.h"
#include "platform/Log.h"
#include "platform/Prompter.h"
#include "ui/FolderChooser.h"
#include "ui/FootprintPreview.h"
#include "ui/FootprintTree.h"
#include "ui/HelpButton.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <iterator>

namespace {

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

QLineEdit* TextBox(QWidget* parent, const char* name, bool read_only = false) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setReadOnly(read_only);
    return box;
}

/// The Units list: index 0 is MIL, 1 is MM.
Units UnitsOfIndex(int index) {
    return index == 0 ? MIL : MM;
}

} // namespace

// Only builds and connects the widgets. The pointers to records, cache and folder map stay null
// until Initialize, and both OK and Browse dereference them.
CDlgAddPart::CDlgAddPart(QWidget* parent, AddPartContext context)
    : QDialog(parent), m_context(std::move(context)) {
    setWindowTitle(tr("Add/Edit Part"));
    auto* columns = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(BuildPartBox());
    left->addWidget(BuildLibraryBox(), 1);
    auto* right = new QVBoxLayout;
    right->addWidget(BuildPreviewBox(), 1);
    right->addWidget(BuildPositionBox());
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    AddHelpButton(*buttons, UserGuide::Board);
    connect(buttons, &QDialogButtonBox::accepted, this, &CDlgAddPart::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CDlgAddPart::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addWidget(buttons);
    resize(760, 560);
}

CDlgAddPart::~CDlgAddPart() = default;

QWidget* CDlgAddPart::BuildPartBox() {
    auto* box = new QWidget(this);
    auto* form = new QFormLayout(box);
    form->setContentsMargins(0, 0, 0, 0);
    m_reference = TextBox(box, "reference");
    m_package = TextBox(box, "package");
    m_footprint = TextBox(box, "footprint");
    m_value = TextBox(box, "value");
    m_value_visible = new QCheckBox(tr("Value visible"), box);
    m_value_visible->setObjectName("value_visible");
    form->addRow(tr("Reference"), m_reference);
    form->addRow(tr("Package"), m_package);
    form->addRow(tr("Footprint"), m_footprint);
    auto* value_row = new QHBoxLayout;
    value_row->addWidget(m_value, 1);
    value_row->addWidget(m_value_visible);
    form->addRow(tr("Value"), value_row);
    return box;
}

QWidget* CDlgAddPart::BuildLibraryBox() {
    auto* group = new QGroupBox(tr("Footprint Library"), this);
    m_folder_path = TextBox(group, "library_folder", true);
    auto* browse = new QPushButton(tr("Browse"), group);
    browse->setObjectName("browse");
    // Keeps Browse from becoming the dialog's default button, so that Enter in a text box does not
    // open the folder chooser.
    browse->setAutoDefault(false);
    m_browse = browse;
    connect(browse, &QPushButton::clicked, this, &CDlgAddPart::OnBrowse);
    m_tree = new FootprintTree(group);
    m_tree->setObjectName("footprint_tree");
    m_tree->setMinimumHeight(220);
    connect(m_tree, &FootprintTree::footprintSelected, this, &CDlgAddPart::OnFootprintSelected);
    auto* layout = new QGridLayout(group);
    layout->addWidget(m_folder_path, 0, 0);
    layout->addWidget(browse, 0, 1);
    layout->addWidget(m_tree, 1, 0, 1, 2);
    return group;
}

QWidget* CDlgAddPart::BuildPreviewBox() {
    auto* box = new QWidget(this);
    m_preview_box = new FootprintPreview(m_context.font, box);
    m_preview_box->setObjectName("preview");
    m_author = TextBox(box, "author", true);
    m_source = TextBox(box, "source", true);
    m_description = TextBox(box, "description", true);
    auto* texts = new QFormLayout;
    texts->addRow(tr("Author"), m_author);
    texts->addRow(tr("Source"), m_source);
    texts->addRow(tr("Description"), m_description);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_preview_box, 1);
    layout->addLayout(texts);
    return box;
}

// Builds the placement, side and angle controls. Their item orders are part of the form's meaning,
// because ShowForm and Form exchange plain indexes with them.
QWidget* CDlgAddPart::BuildPositionBox() {
    auto* row = new QWidget(this);
    auto* position = new QGroupBox(tr("Position"), row);
    m_drag = new QRadioButton(tr("Drag to position"), position);
    m_drag->setObjectName("drag_to_position");
    m_off_board = new QRadioButton(tr("Off-board"), position);
    m_off_board->setObjectName("off_board");
    m_set = new QRadioButton(tr("Set"), position);
    m_set->setObjectName("set");
    auto* choices = new QButtonGroup(position);
    for (QRadioButton* radio : {m_drag, m_off_board, m_set})
        choices->addButton(radio);
    // clicked comes only from the user, not from setChecked, so ShowForm can set the radio buttons
    // without running OnPlacement.
    connect(m_drag, &QRadioButton::clicked, this,
            [this] { OnPlacement(Placement::DragToPosition); });
    connect(m_off_board, &QRadioButton::clicked, this,
            [this] { OnPlacement(Placement::OffBoard); });
    connect(m_set, &QRadioButton::clicked, this, [this] { OnPlacement(Placement::Set); });
    m_units_box = new QComboBox(position);
    m_units_box->setObjectName("units");
    m_units_box->addItems({tr("MIL"), tr("MM")});
    // activated, unlike currentIndexChanged, stays silent when code sets the index. ShowForm and
    // the step back in OnUnits rely on this, or they would start a conversion.
    connect(m_units_box, &QComboBox::activated, this, &CDlgAddPart::OnUnits);
    m_x_box = TextBox(position, "x");
    m_y_box = TextBox(position, "y");
    auto* fields = new QFormLayout;
    fields->addRow(tr("Units"), m_units_box);
    fields->addRow(tr("X"), m_x_box);
    fields->addRow(tr("Y"), m_y_box);
    auto* position_layout = new QVBoxLayout(position);
    position_layout->addWidget(m_drag);
    position_layout->addWidget(m_off_board);
    position_layout->addWidget(m_set);
    position_layout->addLayout(fields);

    auto* side = new QGroupBox(tr("Side"), row);
    m_side = new QListWidget(side);
    m_side->setObjectName("side");
    // The row number is the side as the form stores it: 0 for top, 1 for bottom.
    m_side->addItems({tr("top"), tr("bottom")});
    m_side->setMaximumHeight(56);
    auto* side_layout = new QVBoxLayout(side);
    side_layout->addWidget(m_side);
    auto* angle = new QGroupBox(tr("Angle"), row);
    m_angle = new QComboBox(angle);
    m_angle->setObjectName("angle");
    // Item i must stand for i * 90 degrees, since the rules multiply the index by 90: the last
    // item, index 3, gives 270.
    m_angle->addItems({"0", "90", "180", "270"});
    auto* angle_layout = new QVBoxLayout(angle);
    angle_layout->addWidget(m_angle);
    auto* side_angle = new QVBoxLayout;
    side_angle->addWidget(side);
    side_angle->addWidget(angle);
    side_angle->addStretch();

    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(position, 1);
    layout->addLayout(side_angle);
    return row;
}

// Points the dialog at its data and fills it. The members must be set before the last two calls:
// FillTree reads the cache and folder, and ShowForm ends in EnableControls, which reads the setup.
void CDlgAddPart::Initialize(std::vector<part_info>& records, const AddPartSetup& setup,
                             FootprintCache& cache, CFootLibFolderMap& folders, Units units) {
    // Comes first because it throws when the setup's index lies outside the records, and then no
    // member has been changed yet.
    const AddPartForm form = OpeningForm(records, setup, units, m_context.memory);
    m_records = &records;
    m_setup = setup;
    m_cache = &cache;
    m_folders = &folders;
    m_from_local_cache = false;
    m_preview.Clear();
    const std::string& folder = folders.GetLastFolder();
    // With no folder chosen before, m_folder stays null and the tree is filled from the cache
    // alone.
    m_folder =
        folder.empty() ? nullptr : &folders.GetFolder(folder, m_context.log, m_context.prompter);
    FillTree();
    ShowForm(form);
}

// Writes the form to the widgets and keeps the placement, units and both position boxes in
// members, from which Form later starts.
void CDlgAddPart::ShowForm(const AddPartForm& form) {
    m_reference->setText(Q(form.reference));
    m_package->setText(Q(form.package));
    m_footprint->setText(Q(form.footprint));
    m_value->setText(Q(form.value));
    m_value_visible->setChecked(form.value_visible);
    m_placement = form.placement;
    m_drag->setChecked(form.placement == Placement::DragToPosition);
    m_off_board->setChecked(form.placement == Placement::OffBoard);
    m_set->setChecked(form.placement == Placement::Set);
    m_units = form.units;
    m_units_box->setCurrentIndex(form.units == MIL ? 0 : 1);
    m_x = form.x;
    m_y = form.y;
    m_x_box->setText(Q(m_x.shown));
    m_y_box->setText(Q(m_y.shown));
    m_side->setCurrentRow(form.side);
    m_angle->setCurrentIndex(form.angle_index);
    EnableControls();
}

// Gathers the form without checking it. X and Y start from the stored boxes and take only the
// typed text from the widgets, so that ReadPosition can tell an untouched box from an edited one
// and return its exact length.
AddPartForm CDlgAddPart::Form() const {
    AddPartForm form;
    form.reference = m_reference->text().toStdString();
    form.package = m_package->text().toStdString();
    form.footprint = m_footprint->text().toStdString();
    form.value = m_value->text().toStdString();
    form.value_visible = m_value_visible->isChecked();
    form.placement = m_placement;
    form.units = m_units;
    form.x = m_x;
    form.x.text = m_x_box->text().toStdString();
    form.y = m_y;
    form.y.text = m_y_box->text().toStdString();
    // A list without a selected row reports -1, which counts as top; the angle below falls back to
    // 0 degrees in the same way.
    form.side = m_side->currentRow() == 1 ? 1 : 0;
    form.angle_index = std::max(0, m_angle->currentIndex());
    return form;
}

// Must run again whenever the placement changes, because X, Y, units, side and angle are open only
// for "Set".
void CDlgAddPart::EnableControls() {
    const AddPartControls c = EnabledControls(m_setup, m_placement);
    m_reference->setEnabled(c.reference);
    // The casts give the braced list a single element type; m_browse is already declared as a
    // QWidget pointer.
    for (QWidget* w : {static_cast<QWidget*>(m_footprint), static_cast<QWidget*>(m_tree),
                       static_cast<QWidget*>(m_folder_path), m_browse})
        w->setEnabled(c.footprint);
    m_package->setEnabled(c.package);
    m_value->setEnabled(c.value);
    m_value_visible->setEnabled(c.value_visible);
    m_drag->setEnabled(c.drag_to_position);
    m_off_board->setEnabled(c.off_board);
    m_set->setEnabled(c.set);
    for (QWidget* w : {static_cast<QWidget*>(m_units_box), static_cast<QWidget*>(m_x_box),
                       static_cast<QWidget*>(m_y_box), static_cast<QWidget*>(m_side),
                       static_cast<QWidget*>(m_angle)})
        w->setEnabled(c.position);
}

void CDlgAddPart::FillTree() {
    m_folder_path->setText(m_folder ? Q(m_folder->GetPath()) : QString());
    m_tree->Fill(*m_cache, m_folder, m_context.memory.local_cache_expanded);
}

// Loads the picked footprint into m_preview and shows it. Library 0 in the tree is the project's
// cache and library n is number n - 1 of the folder, so an item with library 3 reads the folder's
// library 2.
void CDlgAddPart::OnFootprintSelected(const FootprintTreeItem& item, const QString& name) {
    if (item.library == 0) {
        // Stepping an iterator beyond the end of the cache is undefined, so the index is checked
        // first.
        if (item.footprint < 0 || static_cast<std::size_t>(item.footprint) >= m_cache->size())
            return;
        // The item's number counts entries in the cache's own iteration order, so the tree has to
        // list them in that order.
        m_preview.Copy(*std::next(m_cache->begin(), item.footprint)->second);
        // Tells ChooseFootprint that the preview came from the cache and so is no rival version of
        // the cached footprint.
        m_from_local_cache = true;
    } else {
        if (!m_folder)
            return;
        m_from_local_cache = false;
        // The result needs no test here: a failed read leaves the preview cleared, and the name
        // check below then blanks the picture and the texts.
        ReadLibraryFootprint(m_preview, *m_folder, item.library - 1, item.footprint,
                             m_context.prompter);
    }
    m_footprint->setText(name);
    const bool shown = m_preview.name != EMPTY_SHAPE_NAME;
    m_preview_box->ShowFootprint(shown ? &m_preview : nullptr);
    m_author->setText(shown ? Q(m_preview.author) : QString());
    m_source->setText(shown ? Q(m_preview.source) : QString());
    m_description->setText(shown ? Q(m_preview.description) : QString());
}

// Switches the tree to another library folder. Cancelling the chooser leaves the folder, the tree
// and the remembered last folder as they were.
void CDlgAddPart::OnBrowse() {
    if (m_context.show_log)
        m_context.show_log();
    const std::string start = m_folder ? m_folder->GetPath() : m_folders->GetLastFolder();
    const std::optional<std::string> chosen =
        m_context.choose_folder
            ? m_context.choose_folder(this, start)
            : ChooseFolder(this, tr("Open Folder"), tr("Select footprint library folder"), start);
    if (!chosen)
        return;
    m_folder_path->setText(Q(*chosen));
    // GetFolder is about to index a folder it has not seen and reports to the log, so the log is
    // raised and emptied beforehand.
    if (!m_folders->IsFolderIndexed(*chosen)) {
        if (m_context.show_log)
            m_context.show_log();
        m_context.log.Clear();
    }
    // Must come before m_folder changes: the tree still shows the old folder, and its expanded
    // states belong to that one.
    StoreExpandedStates();
    m_folder = &m_folders->GetFolder(*chosen, m_context.log, m_context.prompter);
    FillTree();
    m_folders->SetLastFolder(*chosen);
}

// Only the enabled states follow the choice; the texts in X and Y stay, so going back to "Set"
// finds them again.
void CDlgAddPart::OnPlacement(Placement placement) {
    m_placement = placement;
    EnableControls();
}

// Converts both boxes or neither. The results are held in locals until both have been read, so X
// and Y can't end up in different units.
void CDlgAddPart::OnUnits(int index) {
    const Units to = UnitsOfIndex(index);
    // activated also fires when the user picks the entry already shown.
    if (to == m_units)
        return;
    const AddPartForm form = Form();
    std::string message;
    const std::optional<PositionBox> x = ChangeUnits(form.x, m_units, to, &message);
    // Y is not tried once X has failed, so the message is about the box that gets the focus.
    const std::optional<PositionBox> y =
        x ? ChangeUnits(form.y, m_units, to, &message) : std::nullopt;
    if (!x || !y) {
        m_context.prompter.Message(message);
        // The list already shows the new units, so it is set back to the ones the boxes are still
        // in.
        m_units_box->setCurrentIndex(m_units == MIL ? 0 : 1);
        (x ? m_y_box : m_x_box)->setFocus();
        return;
    }
    m_units = to;
    // The new boxes carry the exact length and count as untouched, so switching back and forth
    // does not add up rounding errors.
    m_x = *x;
    m_y = *y;
    m_x_box->setText(Q(m_x.shown));
    m_y_box->setText(Q(m_y.shown));
}

// The tree is given the folder it shows and returns the state of the cache's branch, which goes
// into the memory that FillTree reads next time.
void CDlgAddPart::StoreExpandedStates() {
    m_context.memory.local_cache_expanded = m_tree->StoreExpandedStates(m_folder);
}

// Maps the field named by a refusal to its widget; None gives null, and accept then leaves the
// focus alone.
QWidget* CDlgAddPart::FieldWidget(AddPartField field) const {
    switch (field) {
    case AddPartField::Reference:
        return m_reference;
    case AddPartField::Value:
        return m_value;
    case AddPartField::Footprint:
        return m_footprint;
    case AddPartField::X:
        return m_x_box;
    case AddPartField::Y:
        return m_y_box;
    case AddPartField::None:
        break;
    }
    return nullptr;
}

// Runs the rules on the form and closes only when they accept it. A refusal keeps the dialog open,
// with the focus in the field to correct and its text selected, ready to be overtyped.
void CDlgAddPart::accept() {
    StoreExpandedStates();
    Prompter& prompter = m_context.prompter;
    // The question is handed over as a function, so the rules can ask in the middle of their work
    // without knowing the dialog. It captures this and is used only during the call below.
    const AddPartServices services{
        prompter, [this](const std::string& explanation) {
            return m_context.ask_duplicate
                       ? m_context.ask_duplicate(this, explanation, *m_cache)
                       : RunDupFootprintNameDialog(this, m_context.prompter, explanation, *m_cache);
        }};
    const AddPartResult result =
        ApplyAddPartForm(Form(), m_setup, *m_records, *m_cache, {m_preview, m_from_local_cache},
                         m_context.memory, services);
    if (result.accepted) {
        QDialog::accept();
        return;
    }
    // Set when the user declined a footprint with fewer pins; the box then returns to the name of
    // the part's present footprint.
    if (result.footprint_text)
        m_footprint->setText(Q(*result.footprint_text));
    if (QWidget* field = FieldWidget(result.focus)) {
        field->setFocus();
        if (auto* box = qobject_cast<QLineEdit*>(field))
            box->selectAll();
    }
}

// Escape and the window's close button end here too, so the expanded states are kept however the
// dialog is left.
void CDlgAddPart::reject() {
    StoreExpandedStates();
    QDialog::reject();
}

std::optional<AddPartAnswer> RunAddPartDialog(QWidget* parent, const AddPartContext& context,
                                              std::vector<part_info>& records,
                                              const AddPartSetup& setup, FootprintCache& cache,
                                              CFootLibFolderMap& folders, Units units) {
    // The dialog takes its own copy of the context, but the prompter, log, font and memory in it
    // are references and must live on through exec().
    CDlgAddPart dialog(parent, context);
    dialog.Initialize(records, setup, cache, folders, units);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return AddPartAnswer{dialog.GetDragToPosition()};
}
