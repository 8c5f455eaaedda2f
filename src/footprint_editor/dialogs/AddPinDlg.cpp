// The Add/Edit Pin dialog's window: it shows the rules' form and collects it again.

#include "footprint_editor/dialogs/AddPinDlg.h"

#include "model/footprints/EditShape.h"
#include "ui/DialogLayout.h"
#include "ui/HelpButton.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

/// Object names of the pads' controls, by PinPadLayer.
constexpr const char* LAYER_NAMES[PIN_PAD_LAYERS] = {"top_copper",   "top_mask",      "top_paste",
                                                     "inner_copper", "bottom_copper", "bottom_mask",
                                                     "bottom_paste"};
// Indexed by PinPadGroup, so the order has to follow that enum; used in the object names of the
// connection radios.
constexpr const char* GROUP_NAMES[PIN_PAD_GROUPS] = {"top", "inner", "bottom"};
// Indexed by PadDimension. AddPadRow also places the boxes in this order, under the matching
// column headings.
constexpr const char* DIMENSION_NAMES[3] = {"width", "length", "radius"};

// The position in this table becomes the index in the shape lists, which Collect stores unchanged
// as shape_index. Mask and paste lists have "<default>" in front, so "round" is index 1 for copper
// and 2 for a mask.
constexpr const char* SHAPE_NAMES[] = {
    QT_TRANSLATE_NOOP("CDlgAddPin", "none"),         QT_TRANSLATE_NOOP("CDlgAddPin", "round"),
    QT_TRANSLATE_NOOP("CDlgAddPin", "square"),       QT_TRANSLATE_NOOP("CDlgAddPin", "rect"),
    QT_TRANSLATE_NOOP("CDlgAddPin", "rounded-rect"), QT_TRANSLATE_NOOP("CDlgAddPin", "oval"),
    QT_TRANSLATE_NOOP("CDlgAddPin", "octagon")};

// The position is the value kept in PinForm::connection, so reordering the names would change what
// a stored choice means.
constexpr const char* CONNECTION_NAMES[4] = {
    QT_TRANSLATE_NOOP("CDlgAddPin", "default"), QT_TRANSLATE_NOOP("CDlgAddPin", "no connect"),
    QT_TRANSLATE_NOOP("CDlgAddPin", "thermal"), QT_TRANSLATE_NOOP("CDlgAddPin", "no thermal")};

// The tables are constants and hold just the marked source text; the translation is looked up when
// the widgets are built, in the context used for marking.
QString Translated(const char* text) {
    return QCoreApplication::translate("CDlgAddPin", text);
}

QLineEdit* Box(QWidget* parent, const QString& name) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setMaximumWidth(90);
    return box;
}

// For the fixed lists the order of the items carries meaning: Collect casts the index to
// RowDirection, XAnchor or YAnchor, or compares it with a fixed number. New items must follow the
// enum.
QComboBox* List(QWidget* parent, const char* name, const QStringList& items) {
    auto* list = Named(new QComboBox(parent), name);
    list->addItems(items);
    return list;
}

// Also tells which shape lists start with "<default>", which the copper pads do not offer.
bool IsMaskOrPaste(PinPadLayer layer) {
    return layer != PIN_TOP_COPPER && layer != PIN_INNER_COPPER && layer != PIN_BOTTOM_COPPER;
}

// The list must hold at least one item: on an empty one the upper bound would be -1, below the
// lower bound, which std::clamp does not allow. The pin list, which can be empty, is therefore set
// through ItemOfPin instead.
void SetIndex(QComboBox* list, int index) {
    list->setCurrentIndex(std::clamp(index, 0, list->count() - 1));
}

/// The list's item carrying pin `pin` as its data, or -1.
int ItemOfPin(const QComboBox* list, std::optional<int> pin) {
    return pin ? list->findData(*pin) : -1;
}

} // namespace

// Builds the controls but gives them no values. m_fp stays unset until Initialize supplies a
// footprint, and the handlers that need one return early before that. The Build methods store the
// controls in the members that Collect and Show go through later.
CDlgAddPin::CDlgAddPin(QWidget* parent, Prompter& prompter)
    : QDialog(parent), m_prompter(prompter) {
    setWindowTitle(tr("Add/Edit Pin"));
    auto* top_row = new QHBoxLayout;
    top_row->addWidget(BuildPinsBox(), 1);
    top_row->addWidget(BuildUnitsBox());

    auto* pads = new QGridLayout;
    pads->addWidget(BuildPadGroup(PIN_GROUP_TOP), 0, 0);
    pads->addWidget(BuildPadGroup(PIN_GROUP_BOTTOM), 0, 1);
    pads->addWidget(BuildPadGroup(PIN_GROUP_INNER), 1, 0, 1, 2);

    auto* bottom_row = new QHBoxLayout;
    bottom_row->addWidget(BuildPositionBox(), 1);
    bottom_row->addWidget(BuildAlsoApplyBox(), 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // OK runs the dialog's own accept, which closes the window only after the rules have taken the
    // form.
    connect(buttons, &QDialogButtonBox::accepted, this, &CDlgAddPin::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CDlgAddPin::reject);
    AddHelpButton(*buttons, UserGuide::Board);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top_row);
    layout->addWidget(BuildKindBox());
    layout->addLayout(pads);
    layout->addLayout(bottom_row);
    layout->addWidget(buttons);
    // Must follow all the Build calls, because it connects the controls they have stored in the
    // members.
    Connect();
}

CDlgAddPin::~CDlgAddPin() = default;

QGroupBox* CDlgAddPin::BuildPinsBox() {
    auto* group = new QGroupBox(tr("Add pin(s)"), this);
    m_single = Named(new QRadioButton(tr("Single pin"), group), "single_pin");
    m_row = Named(new QRadioButton(tr("Row of pins"), group), "row_of_pins");
    // This button group is kept in a member because Show has to switch its exclusiveness off for a
    // moment; the other groups stay local.
    m_count_choice = new QButtonGroup(group);
    m_count_choice->addButton(m_single);
    m_count_choice->addButton(m_row);
    m_name = Box(group, "pin_name");
    m_name->setMaximumWidth(200);
    m_pin_count = Box(group, "pin_count");
    m_increment = Box(group, "increment");
    m_row_direction = List(group, "row_direction", {tr("horiz"), tr("vert")});
    // Spacing is a length, so it goes into m_boxes with the other lengths. The count and the
    // increment are plain whole numbers with members of their own, read by ReadCount on OK.
    m_boxes[BOX_SPACING] = Box(group, "spacing");
    auto* grid = new QGridLayout(group);
    grid->addWidget(m_single, 0, 0);
    grid->addWidget(m_row, 0, 1);
    grid->addWidget(new QLabel(tr("Pin name/number"), group), 1, 0);
    grid->addWidget(m_name, 1, 1, 1, 3);
    grid->addWidget(new QLabel(tr("# of pins"), group), 2, 0);
    grid->addWidget(m_pin_count, 2, 1);
    grid->addWidget(new QLabel(tr("increment"), group), 2, 2);
    grid->addWidget(m_increment, 2, 3);
    grid->addWidget(new QLabel(tr("orientation"), group), 3, 0);
    grid->addWidget(m_row_direction, 3, 1);
    grid->addWidget(new QLabel(tr("spacing"), group), 3, 2);
    grid->addWidget(m_boxes[BOX_SPACING], 3, 3);
    grid->setColumnStretch(4, 1);
    return group;
}

QGroupBox* CDlgAddPin::BuildUnitsBox() {
    auto* group = new QGroupBox(tr("Units"), this);
    // Connect and Show rely on mil being item 0; any other index stands for mm.
    m_units = List(group, "units", {tr("mil"), tr("mm")});
    auto* column = new QVBoxLayout(group);
    column->addWidget(m_units);
    column->addStretch();
    return group;
}

QWidget* CDlgAddPin::BuildKindBox() {
    auto* box = new QWidget(this);
    m_same_as = Named(new QCheckBox(tr("Same as pin name"), box), "same_as_pin");
    m_same_as_list = Named(new QComboBox(box), "same_as_list");
    m_length_axis = List(box, "length_axis", {tr("horiz"), tr("vert")});
    // The radios are stored under their PinKind value, which lets Collect turn the index of the
    // checked one back into the kind.
    m_kind[int(PinKind::SmtTop)] = Named(new QRadioButton(tr("SMT (top)"), box), "smt_top");
    m_kind[int(PinKind::SmtBottom)] =
        Named(new QRadioButton(tr("SMT (bottom)"), box), "smt_bottom");
    m_kind[int(PinKind::ThroughHole)] =
        Named(new QRadioButton(tr("Through-hole, diameter"), box), "through_hole");
    auto* kinds = new QButtonGroup(box);
    for (QRadioButton* radio : m_kind)
        kinds->addButton(radio);
    m_boxes[BOX_HOLE] = Box(box, "hole");
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(m_same_as, 0, 0);
    grid->addWidget(m_same_as_list, 0, 1);
    grid->addWidget(new QLabel(tr("Orientation of length axis (rectangular pads only)"), box), 1,
                    0);
    grid->addWidget(m_length_axis, 1, 1);
    grid->addWidget(m_kind[int(PinKind::SmtTop)], 0, 2);
    grid->addWidget(m_kind[int(PinKind::SmtBottom)], 1, 2);
    auto* hole_row = new QHBoxLayout;
    hole_row->addWidget(m_kind[int(PinKind::ThroughHole)]);
    hole_row->addWidget(m_boxes[BOX_HOLE]);
    grid->addLayout(hole_row, 2, 2);
    grid->setColumnStretch(3, 1);
    return box;
}

// Makes the shape list and the three dimension boxes of one layer and files them under
// m_shapes[layer] and m_boxes[PadBox(layer, dimension)]. The rest of the dialog reaches the
// controls through these indexes, and the rules name a box to focus by the same PinBox.
void CDlgAddPin::AddPadRow(QGridLayout* grid, int row, PinPadLayer layer, const QString& label) {
    // The grid must already be set on a widget, or this is null and the new controls have no
    // parent. BuildPadGroup calls setLayout on the holder first for that reason.
    QWidget* parent = grid->parentWidget();
    QStringList shapes;
    if (IsMaskOrPaste(layer))
        shapes << tr("<default>");
    for (const char* shape : SHAPE_NAMES)
        shapes << Translated(shape);
    // Forms object names such as "top_mask_shape" and "top_mask_width".
    const QString name = QString::fromLatin1(LAYER_NAMES[layer]);
    m_shapes[layer] = new QComboBox(parent);
    m_shapes[layer]->setObjectName(name + QStringLiteral("_shape"));
    m_shapes[layer]->addItems(shapes);
    grid->addWidget(new QLabel(label, parent), row, 0);
    grid->addWidget(m_shapes[layer], row, 1);
    for (int d = 0; d < 3; ++d) {
        const PinBox box = PadBox(layer, PadDimension(d));
        m_boxes[box] = Box(parent, name + QLatin1Char('_') + QLatin1String(DIMENSION_NAMES[d]));
        // Column 0 holds the label and column 1 the shape, so width, length and radius fall into
        // columns 2, 3 and 4.
        grid->addWidget(m_boxes[box], row, 2 + d);
    }
}

// Called once for each group by the constructor. Top and bottom get rows for copper, solder mask
// and paste, the inner group a single copper row; all end with four radios for the connection to a
// copper area.
QGroupBox* CDlgAddPin::BuildPadGroup(PinPadGroup group) {
    static const char* const TITLES[PIN_PAD_GROUPS] = {
        QT_TRANSLATE_NOOP("CDlgAddPin", "Top copper and mask pads"),
        QT_TRANSLATE_NOOP("CDlgAddPin",
                          "Inner copper pad -- Shape  \"none\" is recommended -- see User Guide"),
        QT_TRANSLATE_NOOP("CDlgAddPin", "Bottom copper and mask pads")};
    auto* box = new QGroupBox(Translated(TITLES[group]), this);
    auto* layout = new QVBoxLayout(box);
    // m_same_as_top is set in the bottom group alone, so Connect, Collect and Show depend on that
    // group having been built.
    if (group == PIN_GROUP_BOTTOM) {
        m_same_as_top = Named(new QCheckBox(tr("Same as top pad"), box), "same_as_top");
        layout->addWidget(m_same_as_top);
    }
    auto* grid = new QGridLayout;
    auto* holder = new QWidget(box);
    // Has to come before the AddPadRow calls, which take the parent of their controls from the
    // grid.
    holder->setLayout(grid);
    grid->setContentsMargins(0, 0, 0, 0);
    const QStringList columns{tr("Shape"), tr("Width"), tr("Length"), tr("Corner radius")};
    // The headings start at column 1, since column 0 is for the row labels.
    for (int c = 0; c < columns.size(); ++c)
        grid->addWidget(new QLabel(columns[c], holder), 0, 1 + c);
    switch (group) {
    case PIN_GROUP_TOP:
        AddPadRow(grid, 1, PIN_TOP_COPPER, tr("Copper pad"));
        AddPadRow(grid, 2, PIN_TOP_MASK, tr("Solder mask cutout"));
        AddPadRow(grid, 3, PIN_TOP_PASTE, tr("Paste mask cutout"));
        break;
    case PIN_GROUP_INNER:
        AddPadRow(grid, 1, PIN_INNER_COPPER, tr("Copper pad"));
        break;
    case PIN_GROUP_BOTTOM:
        AddPadRow(grid, 1, PIN_BOTTOM_COPPER, tr("Copper pad"));
        AddPadRow(grid, 2, PIN_BOTTOM_MASK, tr("Solder mask cutout"));
        AddPadRow(grid, 3, PIN_BOTTOM_PASTE, tr("Paste mask cutout"));
        break;
    }
    grid->setColumnStretch(5, 1);
    layout->addWidget(holder);
    auto* connection = new QHBoxLayout;
    connection->addWidget(new QLabel(tr("Copper area connection"), box));
    auto* radios = new QButtonGroup(box);
    for (int i = 0; i < 4; ++i) {
        auto* radio = new QRadioButton(Translated(CONNECTION_NAMES[i]), box);
        // Gives names such as "top_connection_2", the number being the position in
        // CONNECTION_NAMES.
        radio->setObjectName(
            QStringLiteral("%1_connection_%2").arg(QLatin1String(GROUP_NAMES[group])).arg(i));
        radios->addButton(radio);
        connection->addWidget(radio);
        // Stored under the number that Collect writes to the form and Show reads from it.
        m_connections[group][i] = radio;
    }
    connection->addStretch();
    layout->addLayout(connection);
    return box;
}

QGroupBox* CDlgAddPin::BuildPositionBox() {
    auto* group = new QGroupBox(tr("Position"), this);
    m_drag = Named(new QRadioButton(tr("Drag to position"), group), "drag_to_position");
    m_set = Named(new QRadioButton(tr("Set:"), group), "set_position");
    auto* choice = new QButtonGroup(group);
    choice->addButton(m_drag);
    choice->addButton(m_set);
    m_boxes[BOX_X] = Box(group, "x");
    m_boxes[BOX_Y] = Box(group, "y");
    // The items stand in the order of the XAnchor values, and those of the next list in the order
    // of YAnchor, because Collect casts the index directly.
    m_x_anchor = List(group, "x_anchor", {tr("left"), tr("center"), tr("right")});
    m_y_anchor = List(group, "y_anchor", {tr("top"), tr("middle"), tr("bottom")});
    auto* grid = new QGridLayout(group);
    grid->addWidget(m_drag, 0, 0, 1, 3);
    grid->addWidget(m_set, 1, 0, 1, 3);
    grid->addWidget(new QLabel(tr("X"), group), 2, 0);
    grid->addWidget(m_boxes[BOX_X], 2, 1);
    grid->addWidget(m_x_anchor, 2, 2);
    grid->addWidget(new QLabel(tr("Y"), group), 3, 0);
    grid->addWidget(m_boxes[BOX_Y], 3, 1);
    grid->addWidget(m_y_anchor, 3, 2);
    grid->setColumnStretch(3, 1);
    return group;
}

QGroupBox* CDlgAddPin::BuildAlsoApplyBox() {
    auto* group = new QGroupBox(tr("Also apply to pins"), this);
    m_also_apply = Named(new QListWidget(group), "also_apply");
    // In this mode a click switches one pin on or off and leaves the other selected pins alone.
    m_also_apply->setSelectionMode(QAbstractItemView::MultiSelection);
    auto* column = new QVBoxLayout(group);
    column->addWidget(m_also_apply);
    return group;
}

// Most handlers go the same way: Collect reads the form, a rule function makes a new state from it
// and the old one, and Show displays that. The signals used (clicked, activated, textEdited) come
// from user actions and not from setChecked, setCurrentIndex or setText, so Show does not set the
// handlers off again. With toggled, currentIndexChanged or textChanged it would.
void CDlgAddPin::Connect() {
    // The last argument is true for a row and false for a single pin.
    connect(m_single, &QRadioButton::clicked, this, [this] {
        m_state = ChoosePinCount(m_state, Collect(), false);
        Show(m_state);
    });
    connect(m_row, &QRadioButton::clicked, this, [this] {
        m_state = ChoosePinCount(m_state, Collect(), true);
        Show(m_state);
    });
    // Here true means dragging the pin into place, and false setting it by X and Y.
    connect(m_drag, &QRadioButton::clicked, this, [this] {
        m_state = ChoosePlacement(m_state, Collect(), true);
        Show(m_state);
    });
    connect(m_set, &QRadioButton::clicked, this, [this] {
        m_state = ChoosePlacement(m_state, Collect(), false);
        Show(m_state);
    });
    connect(m_units, &QComboBox::activated, this, [this](int index) {
        // Choosing a unit needs the footprint, which is passed by reference, so nothing happens
        // before Initialize has set it.
        if (m_fp == nullptr)
            return;
        // Collect does not read the unit list: the form it returns still has the old unit, which
        // is the one the texts are written in. The new unit is passed separately so the rule can
        // tell the two apart.
        m_state = SwitchPinUnits(m_state, Collect(), index == 0 ? MIL : MM, *m_fp);
        Show(m_state);
    });
    // Every choice that changes which pads and values apply reads the form and shows it again.
    for (QAbstractButton* button :
         {static_cast<QAbstractButton*>(m_same_as), static_cast<QAbstractButton*>(m_same_as_top)})
        connect(button, &QAbstractButton::clicked, this, &CDlgAddPin::Refresh);
    for (QRadioButton* radio : m_kind)
        connect(radio, &QRadioButton::clicked, this, &CDlgAddPin::Refresh);
    // A new shape can change which dimension boxes apply, and Show enables or disables them from
    // the refreshed state.
    for (QComboBox* list : m_shapes)
        connect(list, &QComboBox::activated, this, &CDlgAddPin::Refresh);
    for (QComboBox* list : {m_same_as_list, m_row_direction, m_length_axis, m_x_anchor, m_y_anchor})
        connect(list, &QComboBox::activated, this, &CDlgAddPin::Refresh);
    // The bottom pads follow the top ones as they are typed while "Same as top pad" holds.
    for (PinPadLayer layer : {PIN_TOP_COPPER, PIN_TOP_MASK, PIN_TOP_PASTE})
        for (int d = 0; d < 3; ++d)
            connect(m_boxes[PadBox(layer, PadDimension(d))], &QLineEdit::textEdited, this, [this] {
                if (!m_same_as_top->isChecked())
                    return;
                // Just the bottom boxes are written, not the whole form through Show. Show would
                // also set the text of the box being typed in, and setText moves the cursor to its
                // end. m_state is not updated here; the next Collect picks up the copied texts.
                const PinForm copied = CopyTopPadTexts(Collect());
                for (PinPadLayer bottom : {PIN_BOTTOM_COPPER, PIN_BOTTOM_MASK, PIN_BOTTOM_PASTE})
                    for (int b = 0; b < 3; ++b) {
                        const PinBox box = PadBox(bottom, PadDimension(b));
                        m_boxes[box]->setText(QString::fromStdString(copied.boxes[box]));
                    }
            });
}

// A null footprint keeps the one from an earlier call; if there has been none, the call does
// nothing. The order below matters: FillPinLists needs the mode and pin in m_state, and Show needs
// the filled lists to select the pin to copy from.
void CDlgAddPin::Initialize(CEditShape* fp, AddPinMode mode, int pin, Units units) {
    if (fp != nullptr)
        m_fp = fp;
    if (m_fp == nullptr)
        return;
    // Drops the result of an earlier use, so that a cancelled dialog does not report the pins
    // added the time before.
    m_result.reset();
    m_state = OpenPinDialog(*m_fp, AddPinRequest{mode, pin, units});
    FillPinLists();
    Show(m_state);
    m_name->setFocus();
    // With the text selected, typing replaces the proposed name at once.
    m_name->selectAll();
}

// The pins are listed in the order of SortedPins, so a row number is not a pin index. Each item
// carries the index as its data, and that is what Collect and ItemOfPin use. The indexes hold as
// long as the footprint's pins are not inserted or erased.
void CDlgAddPin::FillPinLists() {
    // Initialize can run more than once, and without clearing the pins of the earlier call would
    // stay in the lists.
    m_same_as_list->clear();
    m_also_apply->clear();
    for (int pin : SortedPins(*m_fp)) {
        const QString name = QString::fromStdString(m_fp->pins[std::size_t(pin)].name);
        m_same_as_list->addItem(name, pin);
        // The edited pin gets the new pad stack anyway, so it is left out of "Also apply to pins".
        // It stays in the list of pins to copy from, filled just above.
        if (m_state.mode == AddPinMode::Edit && pin == m_state.pin)
            continue;
        // Constructing the item with the list as its parent appends it and hands over ownership,
        // so there is nothing to add or delete here.
        auto* item = new QListWidgetItem(name, m_also_apply);
        item->setData(Qt::UserRole, pin);
    }
}

// Starts from the form in m_state and overwrites what the controls show. Anything not read below,
// such as the units, keeps its value from the state.
PinForm CDlgAddPin::Collect() const {
    PinForm form = m_state.form;
    form.count_choice = m_single->isChecked() ? PinCountChoice::Single
                        : m_row->isChecked()  ? PinCountChoice::Row
                                              : PinCountChoice::Neither;
    form.name = m_name->text().toStdString();
    form.pin_count = m_pin_count->text().toStdString();
    form.increment = m_increment->text().toStdString();
    // An index of -1, which a list without a current item gives, is raised to 0 so that the cast
    // yields a valid direction.
    form.row_direction = RowDirection(std::max(m_row_direction->currentIndex(), 0));
    form.same_as = m_same_as->isChecked();
    const QVariant copied = m_same_as_list->currentData();
    // A footprint without pins leaves the list empty and its current data invalid, which becomes
    // nullopt and not pin 0.
    form.same_as_pin = copied.isValid() ? std::optional<int>(copied.toInt()) : std::nullopt;
    // If no radio is checked, the kind from the state remains.
    for (int kind = 0; kind < 3; ++kind)
        if (m_kind[kind]->isChecked())
            form.kind = PinKind(kind);
    form.vertical = m_length_axis->currentIndex() == 1;
    for (int layer = 0; layer < PIN_PAD_LAYERS; ++layer)
        form.shape_index[layer] = m_shapes[layer]->currentIndex();
    // As with the kind, a group with no checked radio keeps the connection it had in the state.
    for (int group = 0; group < PIN_PAD_GROUPS; ++group)
        for (int i = 3; i >= 0; --i)
            if (m_connections[group][i]->isChecked())
                form.connection[group] = i;
    form.same_as_top = m_same_as_top->isChecked();
    form.drag = m_drag->isChecked();
    form.x_anchor = XAnchor(std::max(m_x_anchor->currentIndex(), 0));
    form.y_anchor = YAnchor(std::max(m_y_anchor->currentIndex(), 0));
    // No pointer is tested for null, so each PinBox value needs a line edit made by one of the
    // Build methods. A new value without one would crash here and in Show.
    for (int box = 0; box < PIN_BOX_COUNT; ++box)
        form.boxes[box] = m_boxes[box]->text().toStdString();
    // The copied form may already list pins from an earlier Collect; without clearing they would
    // be added a second time, and pins deselected since would come back.
    form.also_apply.clear();
    for (int row = 0; row < m_also_apply->count(); ++row)
        if (m_also_apply->item(row)->isSelected())
            form.also_apply.push_back(m_also_apply->item(row)->data(Qt::UserRole).toInt());
    return form;
}

// Writes the values first, then enables the controls according to EnabledPinControls for the same
// state. The selection in "Also apply to pins" is not touched, so it survives each refresh.
void CDlgAddPin::Show(const PinDialogState& state) {
    const PinForm& form = state.form;
    // Editing a pin checks neither count radio, which an exclusive group does not allow.
    m_count_choice->setExclusive(false);
    m_single->setChecked(form.count_choice == PinCountChoice::Single);
    m_row->setChecked(form.count_choice == PinCountChoice::Row);
    m_count_choice->setExclusive(true);
    m_name->setText(QString::fromStdString(form.name));
    m_pin_count->setText(QString::fromStdString(form.pin_count));
    m_increment->setText(QString::fromStdString(form.increment));
    SetIndex(m_row_direction, int(form.row_direction));
    SetIndex(m_units, form.units == MIL ? 0 : 1);
    m_same_as->setChecked(form.same_as);
    // If the form names no pin, or one that is not in the list, the list keeps its present choice.
    if (const int item = ItemOfPin(m_same_as_list, form.same_as_pin); item >= 0)
        m_same_as_list->setCurrentIndex(item);
    m_kind[int(form.kind)]->setChecked(true);
    SetIndex(m_length_axis, form.vertical ? 1 : 0);
    for (int layer = 0; layer < PIN_PAD_LAYERS; ++layer)
        SetIndex(m_shapes[layer], form.shape_index[layer]);
    // The clamp keeps the number within the four radios of the group, as it is used directly as an
    // array index.
    for (int group = 0; group < PIN_PAD_GROUPS; ++group)
        m_connections[group][std::clamp(form.connection[group], 0, 3)]->setChecked(true);
    m_same_as_top->setChecked(form.same_as_top);
    (form.drag ? m_drag : m_set)->setChecked(true);
    SetIndex(m_x_anchor, int(form.x_anchor));
    SetIndex(m_y_anchor, int(form.y_anchor));
    for (int box = 0; box < PIN_BOX_COUNT; ++box)
        m_boxes[box]->setText(QString::fromStdString(form.boxes[box]));

    // Taken from the state and not from the widgets, so the rules alone decide what can be used.
    // The count and the increment share one flag, the row direction has its own, and the spacing
    // is enabled with the other boxes below.
    const PinControls on = EnabledPinControls(state);
    m_single->setEnabled(on.pin_count_choice);
    m_row->setEnabled(on.pin_count_choice);
    m_pin_count->setEnabled(on.pin_count);
    m_increment->setEnabled(on.pin_count);
    m_row_direction->setEnabled(on.row);
    m_same_as->setEnabled(on.same_as);
    m_same_as_list->setEnabled(on.same_as_list);
    for (QRadioButton* radio : m_kind)
        radio->setEnabled(on.kind);
    m_length_axis->setEnabled(on.kind);
    for (int layer = 0; layer < PIN_PAD_LAYERS; ++layer)
        m_shapes[layer]->setEnabled(on.shape[layer]);
    for (int group = 0; group < PIN_PAD_GROUPS; ++group)
        for (QRadioButton* radio : m_connections[group])
            radio->setEnabled(on.connection[group]);
    m_same_as_top->setEnabled(on.same_as_top);
    m_x_anchor->setEnabled(on.anchors);
    m_y_anchor->setEnabled(on.anchors);
    for (int box = 0; box < PIN_BOX_COUNT; ++box)
        m_boxes[box]->setEnabled(on.boxes[box]);
}

// Common handler for choices that need no rule function of their own. Before Initialize has set a
// footprint it does nothing.
void CDlgAddPin::Refresh() {
    if (m_fp == nullptr)
        return;
    m_state = RefreshPinDialog(m_state, Collect(), *m_fp);
    Show(m_state);
}

void CDlgAddPin::accept() {
    if (m_fp == nullptr)
        return;
    // The form is collected afresh, because ordinary typing does not update m_state. When a result
    // comes back, the footprint has already been changed.
    const PinAcceptance acceptance = AcceptPinDialog(*m_fp, m_state, Collect(), m_prompter);
    if (acceptance.result) {
        // The result is stored before QDialog::accept, which ends the dialog and lets the caller
        // go on. Without a result the base method is not called, so the window stays open with all
        // that was typed.
        m_result = acceptance.result;
        QDialog::accept();
        return;
    }
    // Turns the refusal's focus into a widget. PinFocus::None leaves this null, and the keyboard
    // focus then stays where it is.
    QLineEdit* focus = nullptr;
    switch (acceptance.focus.control) {
    case PinFocus::Name:
        focus = m_name;
        break;
    case PinFocus::PinCount:
        focus = m_pin_count;
        break;
    case PinFocus::Increment:
        focus = m_increment;
        break;
    case PinFocus::Box:
        // The box member is read for PinFocus::Box alone; the other cases have controls outside
        // m_boxes.
        focus = m_boxes[acceptance.focus.box];
        break;
    case PinFocus::None:
        break;
    }
    if (focus != nullptr) {
        focus->setFocus();
        // Selecting the text lets the user type over the refused value straight away.
        focus->selectAll();
    }
}
