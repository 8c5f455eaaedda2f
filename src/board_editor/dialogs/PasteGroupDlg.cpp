/*
 * Builds the window for pasting a group and turns what the user picks into one PasteGroupOptions.
 * RunPasteGroupDialog constructs it, hands over the nets and offset limits through Initialize,
 * runs it and returns the options after OK. While it is open, m_rows holds the nets and the tree
 * shows them in the same order, so a check box belongs to the row with the same index. Ticks live
 * in the tree until ReadChecks copies them back, which has to happen before the rows are sorted or
 * used. Clicks on the radio buttons pass through UpdateOptions, while the typed numbers are read
 * in accept.
 */
#include "board_editor/dialogs/PasteGroupDlg.h"

#include "platform/Prompter.h"
#include "ui/HelpButton.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <charconv>

namespace {

// These two match the order in which the constructor adds "MM" and "MIL" to the units box; accept
// tells the unit by index, so the two must change together.
constexpr int UNITS_MM_INDEX = 0;
constexpr int UNITS_MIL_INDEX = 1;

QRadioButton* Radio(QWidget* parent, const QString& text, const char* name) {
    auto* button = new QRadioButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

QLineEdit* Box(QWidget* parent, const char* name) {
    auto* box = new QLineEdit(QStringLiteral("0"), parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

QLabel* BuddyLabel(QWidget* parent, const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

QString Mils(Length nm) {
    return QString::number(nm / NM_PER_MIL);
}

} // namespace

CDlgGroupPaste::CDlgGroupPaste(QWidget* parent, Prompter& prompter)
    : QDialog(parent), m_prompter(prompter),
      m_refRetain(Radio(this,
                        tr("Try to retain reference designators, notify and renumber if "
                           "conflicts"),
                        "refRetain")),
      m_refNext(Radio(this, tr("Use next available number for each part"), "refNext")),
      m_refOffsetOption(Radio(this, tr("Add fixed offset of"), "refOffsetOption")),
      m_refOffset(Box(this, "refOffset")), m_pinsAll(Radio(this, tr("Retain all"), "pinsAll")),
      m_pinsTraced(
          Radio(this, tr("Retain if pin connected to a trace in the group"), "pinsTraced")),
      m_drag(Radio(this, tr("Drag to position"), "drag")),
      m_offset(Radio(this, tr("Offset from original position:"), "offset")), m_dx(Box(this, "dx")),
      m_dy(Box(this, "dy")), m_units(new QComboBox(this)),
      m_mergeAll(Radio(this, tr("Merge group nets with project nets of same name"), "mergeAll")),
      m_mergeChecked(Radio(this,
                           tr("Use checkboxes in list below to select nets to merge, rename "
                              "the rest"),
                           "mergeChecked")),
      m_suffix(Radio(this, tr("Add \"_$Gn\" suffix, where n is incremented for each group pasted"),
                     "suffix")),
      m_newNames(Radio(this, tr("Generate new names with \"Nnnnnn\" format"), "newNames")),
      m_list(new QTreeWidget(this)) {
    setWindowTitle(tr("Paste Group"));
    m_units->setObjectName(QStringLiteral("units"));
    m_units->addItem(QStringLiteral("MM"));
    m_units->addItem(QStringLiteral("MIL"));
    m_list->setObjectName(QStringLiteral("nets"));
    m_list->setRootIsDecorated(false);
    m_list->setHeaderLabels(
        {tr("Sel"), tr("Name"), tr("Pins"), tr("Width"), tr("Via W"), tr("Hole")});
    // One width in pixels for each of the six header labels above; a new column needs a label, a
    // width and a higher loop bound, as well as a cell in FillList.
    const int widths[] = {30, 140, 40, 40, 40, 40};
    for (int c = 0; c < 6; ++c)
        m_list->setColumnWidth(c, widths[c]);
    // The header sends sectionClicked just for clickable sections, so sorting through
    // OnColumnClick depends on this.
    m_list->header()->setSectionsClickable(true);

    // Each choice is a group of its own: one radio button of each is checked.
    for (const auto& group :
         {std::vector{m_refRetain, m_refNext, m_refOffsetOption},
          std::vector{m_pinsAll, m_pinsTraced}, std::vector{m_drag, m_offset},
          std::vector{m_mergeAll, m_mergeChecked}, std::vector{m_suffix, m_newNames}}) {
        // Radio buttons with the same parent exclude each other by default. The nets box will hold
        // three separate choices, so without these groups picking a suffix option would clear the
        // merge option.
        auto* buttons = new QButtonGroup(this);
        for (QRadioButton* b : group) {
            buttons->addButton(b);
            // clicked comes from the user and not from setChecked, so code that checks a button
            // itself must call UpdateOptions afterwards, as Initialize and accept do.
            connect(b, &QRadioButton::clicked, this, &CDlgGroupPaste::UpdateOptions);
        }
    }

    auto* parts = new QGroupBox(tr("Group parts"), this);
    auto* parts_layout = new QGridLayout(parts);
    // Adding a widget to a box's layout makes the box its parent; the members stay plain pointers
    // and Qt deletes the widgets with the dialog.
    parts_layout->addWidget(m_refRetain, 0, 0, 1, 2);
    parts_layout->addWidget(m_refNext, 1, 0, 1, 2);
    parts_layout->addWidget(m_refOffsetOption, 2, 0);
    parts_layout->addWidget(m_refOffset, 2, 1);

    auto* position = new QGroupBox(tr("Group positioning"), this);
    auto* position_layout = new QGridLayout(position);
    position_layout->addWidget(m_drag, 0, 0, 1, 4);
    position_layout->addWidget(m_offset, 1, 0, 1, 4);
    position_layout->addWidget(BuddyLabel(position, tr("&X:"), m_dx), 2, 0);
    position_layout->addWidget(m_dx, 2, 1);
    position_layout->addWidget(BuddyLabel(position, tr("&Y:"), m_dy), 2, 2);
    position_layout->addWidget(m_dy, 2, 3);
    position_layout->addWidget(BuddyLabel(position, tr("&Units:"), m_units), 3, 0);
    position_layout->addWidget(m_units, 3, 1);

    auto* nets = new QGroupBox(tr("Group nets (pin connections and traces)"), this);
    auto* nets_layout = new QGridLayout(nets);
    nets_layout->addWidget(new QLabel(tr("Nets assigned to pins:"), nets), 0, 0, 1, 2);
    nets_layout->addWidget(m_pinsAll, 1, 0);
    nets_layout->addWidget(m_pinsTraced, 1, 1);
    nets_layout->addWidget(m_mergeAll, 2, 0, 1, 2);
    nets_layout->addWidget(m_mergeChecked, 3, 0, 1, 2);
    nets_layout->addWidget(new QLabel(tr("Rename unselected nets:"), nets), 4, 0, 1, 2);
    nets_layout->addWidget(m_suffix, 5, 0, 1, 2);
    nets_layout->addWidget(m_newNames, 6, 0, 1, 2);
    nets_layout->addWidget(m_list, 7, 0, 1, 2);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    AddHelpButton(*buttons, UserGuide::Board);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("You are pasting a group of parts and trace segments into the "
                                    "project.\nYou must choose how to handle the parts and nets "
                                    "in the group."),
                                 this));
    layout->addWidget(parts);
    layout->addWidget(position);
    layout->addWidget(nets);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &CDlgGroupPaste::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CDlgGroupPaste::reject);
    connect(m_list->header(), &QHeaderView::sectionClicked, this, &CDlgGroupPaste::OnColumnClick);
    // Gives the buttons, boxes and options a consistent start with an empty list, even before a
    // caller passes its nets.
    Initialize({});
}

// Puts everything back to its starting state, so nothing from an earlier use of the same dialog
// remains. The buttons checked here have to agree with the defaults of PasteGroupOptions, as
// UpdateOptions at the end overwrites the options with what the buttons say.
void CDlgGroupPaste::Initialize(std::vector<PasteNetRow> rows, const PasteOffsetLimits& limits) {
    m_options = PasteGroupOptions{};
    m_limits = limits;
    m_rows = std::move(rows);
    m_sortType = 0;
    m_refNext->setChecked(true);
    m_mergeChecked->setChecked(true);
    m_suffix->setChecked(true);
    m_drag->setChecked(true);
    m_pinsAll->setChecked(true);
    m_units->setCurrentIndex(UNITS_MIL_INDEX);
    m_dx->setText(QStringLiteral("0"));
    m_dy->setText(QStringLiteral("0"));
    m_refOffset->setText(QStringLiteral("0"));
    // Ticks that come in with the rows are dropped: the user starts with no net selected for
    // merging.
    for (PasteNetRow& row : m_rows)
        row.checked = false;
    SortPasteNetRows(m_rows, m_sortType);
    FillList();
    UpdateOptions();
}

// The last choice of each group is the fallback of its test, so exactly one value results whatever
// is checked. Disabled controls keep their state: with MergeAll the rename option is still read
// from the greyed buttons.
void CDlgGroupPaste::UpdateOptions() {
    PasteGroupOptions& o = m_options;
    o.ref_option = m_refRetain->isChecked() ? PasteRefOption::Retain
                   : m_refNext->isChecked() ? PasteRefOption::NextNumber
                                            : PasteRefOption::AddOffset;
    o.pin_nets = m_pinsAll->isChecked() ? PastePinNets::RetainAll : PastePinNets::OnlyTraced;
    o.position = m_drag->isChecked() ? PastePosition::Drag : PastePosition::Offset;
    o.net_option =
        m_mergeAll->isChecked() ? PasteNetOption::MergeAll : PasteNetOption::MergeChecked;
    o.rename = m_suffix->isChecked() ? PasteRename::GroupSuffix : PasteRename::NewNumber;
    m_refOffset->setEnabled(o.ref_option == PasteRefOption::AddOffset);
    const bool merge_checked = o.net_option == PasteNetOption::MergeChecked;
    m_list->setEnabled(merge_checked);
    m_suffix->setEnabled(merge_checked);
    m_newNames->setEnabled(merge_checked);
    const bool offset = o.position == PastePosition::Offset;
    m_dx->setEnabled(offset);
    m_dy->setEnabled(offset);
    m_units->setEnabled(offset);
}

void CDlgGroupPaste::FillList() {
    m_list->clear();
    for (const PasteNetRow& row : m_rows) {
        // Constructing the item with the tree as parent appends it, and the tree owns it. Column 0
        // has no text because it carries the check box.
        auto* item = new QTreeWidgetItem(m_list, {QString(), QString::fromStdString(row.name),
                                                  QString::number(row.pins), Mils(row.width),
                                                  Mils(row.via_w), Mils(row.via_hole_w)});
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // The box is drawn once a check state is set, so unchecked rows need this call too.
        item->setCheckState(0, row.checked ? Qt::Checked : Qt::Unchecked);
    }
}

void CDlgGroupPaste::ReadChecks() {
    // Pairs item i with row i, which holds as long as FillList has run since the last change of
    // order. The second bound keeps the index inside m_rows.
    for (int i = 0; i < m_list->topLevelItemCount() && std::size_t(i) < m_rows.size(); ++i)
        m_rows[std::size_t(i)].checked = m_list->topLevelItem(i)->checkState(0) == Qt::Checked;
}

void CDlgGroupPaste::OnColumnClick(int column) {
    const int sort = NextPasteSortType(column, m_sortType);
    // Column 0 has no sort of its own and gives the current one back; the other columns always
    // give a different one.
    if (sort == m_sortType && column == 0)
        return;
    // FillList rebuilds the tree from the rows, so ticks not saved first would be lost, and saved
    // after the sort they would land on other nets.
    ReadChecks();
    m_sortType = sort;
    SortPasteNetRows(m_rows, m_sortType);
    FillList();
}

void CDlgGroupPaste::accept() {
    UpdateOptions();
    const std::string ref_text = m_refOffset->text().trimmed().toStdString();
    int ref_offset = 0;
    const auto [end, error] =
        std::from_chars(ref_text.data(), ref_text.data() + ref_text.size(), ref_offset);
    // The whole trimmed text must be an int: " 12 " and "-3" pass, while "", "12a", "+5" and a
    // number too large for an int are refused. The box is checked even when another numbering
    // option is chosen.
    if (ref_text.empty() || error != std::errc() || end != ref_text.data() + ref_text.size()) {
        m_prompter.Message(tr("Please enter an integer.").toStdString());
        m_refOffset->setFocus();
        m_refOffset->selectAll();
        return;
    }
    const Units units = m_units->currentIndex() == UNITS_MM_INDEX ? MM : MIL;
    const PasteOffsetReading reading =
        ReadPasteOffsets(m_dx->text().toStdString(), m_dy->text().toStdString(), units, m_limits);
    if (!reading.offset) {
        m_prompter.Message(reading.message);
        // Refused values stay editable, so that the user can mend them.
        m_offset->setChecked(true);
        // setChecked sends no clicked signal, so the offset boxes are enabled here; a disabled box
        // could not take the focus that follows.
        UpdateOptions();
        m_dx->setFocus();
        m_dx->selectAll();
        return;
    }
    // Stored once all boxes have been accepted, so a refused OK leaves the earlier numbers alone.
    // They are stored whichever buttons are chosen and count together with ref_option and
    // position.
    m_options.ref_offset = ref_offset;
    m_options.dx = reading.offset->x;
    m_options.dy = reading.offset->y;
    ReadChecks();
    // Rebuilt from the ticks at each successful OK, since insert alone would keep names that were
    // unticked since.
    m_options.merged_nets.clear();
    for (const PasteNetRow& row : m_rows)
        if (row.checked)
            m_options.merged_nets.insert(row.name);
    QDialog::accept();
}

std::optional<PasteGroupOptions> RunPasteGroupDialog(QWidget* parent, std::vector<PasteNetRow> rows,
                                                     const PasteOffsetLimits& limits, Units,
                                                     Prompter& prompter) {
    CDlgGroupPaste dialog(parent, prompter);
    dialog.Initialize(std::move(rows), limits);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Options();
}
