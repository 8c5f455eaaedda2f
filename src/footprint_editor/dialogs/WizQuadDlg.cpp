// The footprint wizard's window.

#include "footprint_editor/dialogs/WizQuadDlg.h"

#include "footprint_editor/dialogs/WizardPicture.h"
#include "platform/Prompter.h"
#include "ui/DialogLayout.h"
#include "ui/FootprintPreview.h"
#include "ui/HelpButton.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <initializer_list>
#include <memory>
#include <vector>

namespace {

// The index of a text is cast to WizardType and back, so the texts must stand in the order of that
// enum. The array bound rejects a surplus text, but a missing one would only leave a null entry at
// the end.
constexpr const char* TYPE_TEXTS[WIZARD_TYPE_COUNT] = {
    QT_TRANSLATE_NOOP("CDlgWizQuad", "SIP"),     QT_TRANSLATE_NOOP("CDlgWizQuad", "DIP"),
    QT_TRANSLATE_NOOP("CDlgWizQuad", "QUAD"),    QT_TRANSLATE_NOOP("CDlgWizQuad", "HEADER"),
    QT_TRANSLATE_NOOP("CDlgWizQuad", "HEADER2"), QT_TRANSLATE_NOOP("CDlgWizQuad", "PGA/BGA"),
    QT_TRANSLATE_NOOP("CDlgWizQuad", "EDGE"),    QT_TRANSLATE_NOOP("CDlgWizQuad", "EDGE2"),
};

// In the order of WizardPadShape, whose values serve as the entries of the shape box.
constexpr const char* SHAPE_TEXTS[WIZARD_SHAPE_COUNT] = {
    QT_TRANSLATE_NOOP("CDlgWizQuad", "Round"),
    QT_TRANSLATE_NOOP("CDlgWizQuad", "Square"),
    QT_TRANSLATE_NOOP("CDlgWizQuad", "Pin 1 square, others round"),
    QT_TRANSLATE_NOOP("CDlgWizQuad", "Octagon"),
    QT_TRANSLATE_NOOP("CDlgWizQuad", "Rectangular"),
    QT_TRANSLATE_NOOP("CDlgWizQuad", "Rounded Rect"),
    QT_TRANSLATE_NOOP("CDlgWizQuad", "Oval"),
    QT_TRANSLATE_NOOP("CDlgWizQuad", "None"),
};

// In the order of PinOnePosition, for the same reason.
constexpr const char* PIN_ONE_TEXTS[PIN_ONE_POSITION_COUNT] = {
    QT_TRANSLATE_NOOP("CDlgWizQuad", "top row, center pin"),
    QT_TRANSLATE_NOOP("CDlgWizQuad", "bottom row, left-most pin"),
    QT_TRANSLATE_NOOP("CDlgWizQuad", "top row, left-most pin"),
};

/// The units list: entry 0 is MIL, 1 is MM.
constexpr Units UNITS_OF_ENTRY[] = {MIL, MM};

/// The pad boxes in the order of the Pads group, with their labels and object names.
struct LengthRow {
    WizardLength box;
    const char* label;
    const char* object_name;
};

// Together with ROW_BOXES this table must cover each WizardLength below WIZARD_LENGTH_COUNT,
// because BuildControls connects and ShowForm fills all entries of m_lengths.
constexpr LengthRow PAD_ROWS[] = {
    {WizardLength::Hole, QT_TRANSLATE_NOOP("CDlgWizQuad", "Hole &diameter (blank or 0 for SMT)"),
     "hole"},
    {WizardLength::X, QT_TRANSLATE_NOOP("CDlgWizQuad", "Width (&X)"), "x"},
    {WizardLength::Y, QT_TRANSLATE_NOOP("CDlgWizQuad", "Length (&Y)"), "y"},
    {WizardLength::E, QT_TRANSLATE_NOOP("CDlgWizQuad", "Spacing (&E)"), "e"},
    {WizardLength::R, QT_TRANSLATE_NOOP("CDlgWizQuad", "Corner radius (Rounded Rect) "), "r"},
};

/// Per pair of rows: the group's title, then the G, C and Z radios with their boxes.
struct RowGroupTexts {
    const char* title;
    std::array<const char*, 3> radios;
    // Object names of the boxes; a radio gets the name of its box with "_radio" added.
    std::array<const char*, 3> names;
};

constexpr RowGroupTexts ROW_GROUPS[2] = {
    {QT_TRANSLATE_NOOP("CDlgWizQuad", "Distance between top and bottom rows"),
     {QT_TRANSLATE_NOOP("CDlgWizQuad", "Inner-inner (G1)"),
      QT_TRANSLATE_NOOP("CDlgWizQuad", "Center-center (C1)"),
      QT_TRANSLATE_NOOP("CDlgWizQuad", "Outer-outer (Z1)")},
     {"g1", "c1", "z1"}},
    {QT_TRANSLATE_NOOP("CDlgWizQuad", "Distance between left and right rows"),
     {QT_TRANSLATE_NOOP("CDlgWizQuad", "Inner-inner (G2)"),
      QT_TRANSLATE_NOOP("CDlgWizQuad", "Center-center (C2)"),
      QT_TRANSLATE_NOOP("CDlgWizQuad", "Outer-outer (Z2)")},
     {"g2", "c2", "z2"}},
};

/// The boxes of each pair of rows, in the order G, C, Z of the radios.
constexpr WizardLength ROW_BOXES[2][3] = {
    {WizardLength::G1, WizardLength::C1, WizardLength::Z1},
    {WizardLength::G2, WizardLength::C2, WizardLength::Z2},
};

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

/// Sets the text only when it differs, so that the box being typed in keeps its cursor.
void ShowText(QLineEdit* box, const std::string& text) {
    const QString shown = Q(text);
    if (box->text() != shown)
        box->setText(shown);
}

QPushButton* Button(QWidget* parent, const QString& text, const char* name) {
    auto* button = Named(new QPushButton(text, parent), name);
    // Auto-default is Qt's setting for buttons in a dialog; with it, Enter in a text box could
    // press Save or Exit.
    button->setAutoDefault(false);
    return button;
}

} // namespace

CDlgWizQuad::CDlgWizQuad(QWidget* parent, const CStrokeFont& font) : QDialog(parent) {
    setWindowTitle(tr("Footprint Wizard"));
    BuildControls(font);
    // The form can be shown only after BuildControls, since ShowForm writes to all the controls.
    m_form = OpeningWizardForm();
    ShowForm();
}

CDlgWizQuad::~CDlgWizQuad() = default;

// Creates the controls, lays them out in three columns and connects them. The combo boxes are
// filled before they are connected, so that adding their first entry does not reach the handlers.
void CDlgWizQuad::BuildControls(const CStrokeFont& font) {
    m_name = Named(new QLineEdit(this), "name");
    m_type = Named(new QComboBox(this), "type");
    for (const char* text : TYPE_TEXTS)
        m_type->addItem(tr(text));
    m_units = Named(new QComboBox(this), "units");
    m_units->addItem(tr("mils"));
    m_units->addItem(tr("mm"));
    auto* top = new QFormLayout;
    top->addRow(tr("&Name"), m_name);
    top->addRow(tr("&Type"), m_type);
    top->addRow(tr("&Units"), m_units);

    auto* left = new QVBoxLayout;
    left->addLayout(top);
    left->addWidget(BuildPinBox());
    left->addWidget(BuildPadBox());
    left->addStretch(1);

    m_picture = Named(new WizardPicture(this), "picture");
    m_preview = Named(new FootprintPreview(font, this), "preview");
    auto* middle = new QVBoxLayout;
    middle->addWidget(m_picture, 1);
    middle->addWidget(m_preview, 1);

    auto* right = new QVBoxLayout;
    right->addWidget(BuildRowBox(RowPair::TopBottom));
    right->addWidget(BuildRowBox(RowPair::LeftRight));
    right->addStretch(1);

    // The texts for standalone use; Initialize replaces them when the wizard runs inside the
    // editor.
    m_save_button = Button(this, tr("Save"), "save");
    m_exit_button = Button(this, tr("Exit"), "exit");
    QPushButton* preview = Button(this, tr("Preview"), "preview_button");
    connect(m_save_button, &QPushButton::clicked, this, &CDlgWizQuad::OnSave);
    connect(m_exit_button, &QPushButton::clicked, this, &QDialog::reject);
    connect(preview, &QPushButton::clicked, this, &CDlgWizQuad::OnPreview);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(preview);
    buttons->addWidget(m_save_button);
    buttons->addWidget(m_exit_button);
    buttons->addWidget(MakeHelpButton(*this, UserGuide::Board));

    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(middle, 1);
    columns->addLayout(right);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addLayout(buttons);

    // Comes after the pad and row groups are built, as these fill m_lengths. textEdited reports
    // typing but not setText, so ShowForm can rewrite the boxes without starting another edit. k
    // is captured by value to give each box its own length.
    for (int k = 0; k < WIZARD_LENGTH_COUNT; ++k)
        connect(m_lengths[k], &QLineEdit::textEdited, this, [this, k](const QString& text) {
            EditWizardLength(m_form, static_cast<WizardLength>(k), text.toStdString());
            ShowForm();
        });
    // ShowForm does not display the name, so storing it is enough.
    connect(m_name, &QLineEdit::textEdited, this,
            [this](const QString& text) { m_form.name = text.toStdString(); });
    connect(m_type, &QComboBox::currentIndexChanged, this, [this](int entry) {
        // A combo box reports -1 when nothing is selected, and that must not be cast to a type.
        if (entry < 0 || entry >= WIZARD_TYPE_COUNT)
            return;
        ChooseWizardType(m_form, static_cast<WizardType>(entry));
        ShowForm();
    });
    connect(m_units, &QComboBox::currentIndexChanged, this, [this](int entry) {
        if (entry < 0 || entry >= int(std::size(UNITS_OF_ENTRY)))
            return;
        // The form converts to the new units first; ShowForm then displays what has changed in the
        // boxes.
        ChooseWizardUnits(m_form, UNITS_OF_ENTRY[entry]);
        ShowForm();
    });
}

// Builds the group of pin counts. Typing in the total or the horizontal count goes to EditPinCount
// with the box it came from, and ShowForm then displays the resulting form, including the vertical
// count, which the user cannot type.
QWidget* CDlgWizQuad::BuildPinBox() {
    auto* group = new QGroupBox(tr("Number of pins"), this);
    m_total = Named(new QLineEdit(group), "total");
    m_per_horizontal_row = Named(new QLineEdit(group), "per_horizontal_row");
    m_per_vertical_row = Named(new QLineEdit(group), "per_vertical_row");
    m_per_vertical_row->setReadOnly(true);
    m_pin_one = Named(new QComboBox(group), "pin_one");
    for (const char* text : PIN_ONE_TEXTS)
        m_pin_one->addItem(tr(text));
    auto* form = new QFormLayout(group);
    form->addRow(tr("Total"), m_total);
    form->addRow(tr("Per horizontal row"), m_per_horizontal_row);
    form->addRow(tr("Per vertical row"), m_per_vertical_row);
    form->addRow(tr("Pin 1 position"), m_pin_one);

    connect(m_total, &QLineEdit::textEdited, this, [this](const QString& text) {
        EditPinCount(m_form, PinCountBox::Total, text.toStdString());
        ShowForm();
    });
    connect(m_per_horizontal_row, &QLineEdit::textEdited, this, [this](const QString& text) {
        EditPinCount(m_form, PinCountBox::PerHorizontalRow, text.toStdString());
        ShowForm();
    });
    connect(m_pin_one, &QComboBox::currentIndexChanged, this, [this](int entry) {
        // Only stored: unlike a new type or shape, this choice is not followed by a redisplay.
        if (entry >= 0 && entry < PIN_ONE_POSITION_COUNT)
            m_form.pin_one = static_cast<PinOnePosition>(entry);
    });
    return group;
}

QWidget* CDlgWizQuad::BuildPadBox() {
    auto* group = new QGroupBox(tr("Pads"), this);
    auto* form = new QFormLayout(group);
    m_shape = Named(new QComboBox(group), "shape");
    for (const char* text : SHAPE_TEXTS)
        m_shape->addItem(tr(text));
    form->addRow(tr("&Shape"), m_shape);
    // Connected after the entries are added, as the first one becomes current and would otherwise
    // call ShowForm while m_lengths is still being filled.
    connect(m_shape, &QComboBox::currentIndexChanged, this, [this](int entry) {
        if (entry < 0 || entry >= WIZARD_SHAPE_COUNT)
            return;
        ChooseWizardShape(m_form, static_cast<WizardPadShape>(entry));
        ShowForm();
    });
    for (const LengthRow& row : PAD_ROWS) {
        auto* box = Named(new QLineEdit(group), row.object_name);
        // Stored by the value of WizardLength and not by the row in the group, so the rows can be
        // reordered freely.
        m_lengths[static_cast<int>(row.box)] = box;
        form->addRow(tr(row.label), box);
    }
    return group;
}

// Builds the group for one pair of rows: three radios that say which distance is measured, each
// beside its box. The pair picks the texts, the boxes and the slots in m_radios.
QWidget* CDlgWizQuad::BuildRowBox(RowPair pair) {
    const int p = static_cast<int>(pair);
    const RowGroupTexts& texts = ROW_GROUPS[p];
    auto* group = new QGroupBox(tr(texts.title), this);
    auto* grid = new QGridLayout(group);
    auto* radios = new QButtonGroup(group);
    for (int k = 0; k < 3; ++k) {
        // For "g1" this gives "g1_radio". The string is a local variable so that the pointer from
        // c_str() stays valid during the call to Named.
        const std::string radio_name = std::string(texts.names[k]) + "_radio";
        auto* radio = Named(new QRadioButton(tr(texts.radios[k]), group), radio_name.c_str());
        auto* box = Named(new QLineEdit(group), texts.names[k]);
        radios->addButton(radio, k);
        m_radios[p][k] = radio;
        m_lengths[static_cast<int>(ROW_BOXES[p][k])] = box;
        grid->addWidget(radio, k, 0);
        grid->addWidget(box, k, 1);
        // A change of choice toggles two radios, the old one off and the new one on; only the
        // second may act, or the form would be given the distance just left.
        connect(radio, &QRadioButton::toggled, this, [this, pair, k](bool on) {
            if (!on)
                return;
            ChooseRowDistance(m_form, pair, static_cast<RowDistance>(k));
            ShowForm();
        });
    }
    return group;
}

void CDlgWizQuad::Initialize(LibraryContext& context, bool standalone, WizardSaveHook save) {
    // Kept as a pointer, so the context must outlive the dialog.
    m_context = &context;
    m_standalone = standalone;
    m_save = std::move(save);
    // Inside the editor the dialog hands back a footprint instead of saving it, and the buttons
    // say so.
    if (!standalone) {
        m_save_button->setText(tr("Done"));
        m_exit_button->setText(tr("Cancel"));
    }
    // Starts over with a fresh form, dropping anything entered before this call.
    m_form = OpeningWizardForm();
    ShowForm();
}

// Writes the whole form into the controls, then enables the ones that apply. The handlers call it
// after changing m_form, so the form leads and the widgets follow.
void CDlgWizQuad::ShowForm() {
    // Setting an index or checking a radio emits signals whose handlers change the form and call
    // ShowForm again. The blockers stay in the vector until the function returns. The text boxes
    // need none, since their handlers listen to textEdited.
    std::vector<std::unique_ptr<QSignalBlocker>> quiet;
    for (QObject* control : std::initializer_list<QObject*>{m_type, m_units, m_shape, m_pin_one})
        quiet.push_back(std::make_unique<QSignalBlocker>(control));
    for (const auto& radios : m_radios)
        for (QRadioButton* radio : radios)
            quiet.push_back(std::make_unique<QSignalBlocker>(radio));

    m_type->setCurrentIndex(static_cast<int>(m_form.type));
    // The reverse of UNITS_OF_ENTRY.
    m_units->setCurrentIndex(m_form.units == MM ? 1 : 0);
    m_shape->setCurrentIndex(static_cast<int>(m_form.shape));
    m_pin_one->setCurrentIndex(static_cast<int>(m_form.pin_one));
    ShowText(m_total, m_form.total_text);
    ShowText(m_per_horizontal_row, m_form.per_horizontal_row_text);
    ShowText(m_per_vertical_row, m_form.per_vertical_row_text);
    for (int k = 0; k < WIZARD_LENGTH_COUNT; ++k)
        ShowText(m_lengths[k], m_form.lengths[k].text);

    const WizardControls enabled = EnabledWizardControls(m_form);
    m_per_horizontal_row->setEnabled(enabled.per_horizontal_row);
    m_per_vertical_row->setEnabled(false);
    m_pin_one->setEnabled(enabled.pin_one);
    for (int k = 0; k < WIZARD_LENGTH_COUNT; ++k)
        m_lengths[k]->setEnabled(enabled.lengths[k]);
    for (int p = 0; p < 2; ++p)
        for (int k = 0; k < 3; ++k) {
            // The radio whose index equals the RowDistance is checked, so value 1 checks the
            // center-center one. Qt ignores unchecking the checked radio of an exclusive group;
            // the old one goes off when the new one is checked.
            m_radios[p][k]->setChecked(static_cast<int>(m_form.measured[p]) == k);
            m_radios[p][k]->setEnabled(enabled.row_radios[p]);
        }
    m_picture->SetType(m_form.type);
}

bool CDlgWizQuad::MakeFootprint() {
    // Read from the box again, since a text set by code emits no textEdited and would not have
    // reached the form.
    m_form.name = m_name->text().toStdString();
    // Without a context there is no prompter to pass on, so nothing is made and the result is
    // false.
    return m_context && MakeWizardFootprint(m_form, m_footprint, m_context->prompter);
}

void CDlgWizQuad::OnSave() {
    if (!MakeFootprint())
        return;
    // In the editor, closing is all that is left to do: the caller fetches the footprint once exec
    // returns.
    if (!m_standalone) {
        accept();
        return;
    }
    // In standalone use the hook does the saving and the wizard stays open for another footprint;
    // an empty hook is skipped, as calling it would throw.
    if (m_save)
        m_save(SaveFootprintRequest{m_footprint.name, m_form.units}, m_footprint, *m_context);
}

void CDlgWizQuad::OnPreview() {
    if (!MakeFootprint())
        return;
    // The preview is handed a pointer to a separate copy, so a later MakeFootprint, which works on
    // m_footprint, does not change the shape being shown.
    m_previewed.Copy(m_footprint);
    m_preview->ShowFootprint(&m_previewed);
}

std::optional<WizardResult> RunWizardInEditor(QWidget* parent, CShape& fp,
                                              LibraryContext& context) {
    CDlgWizQuad dialog(parent, context.font);
    dialog.Initialize(context, false);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // Reached only after Done, so a cancelled wizard leaves fp as it was. The copy is made while
    // the dialog, which holds the footprint, still exists.
    fp.Copy(dialog.Footprint());
    return WizardResult{dialog.GetUnits()};
}

void RunStandaloneWizard(QWidget* parent, LibraryContext& context, WizardSaveHook save) {
    CDlgWizQuad dialog(parent, context.font);
    dialog.Initialize(context, true, std::move(save));
    // Saving happens through the hook while exec runs, so its result is not needed.
    dialog.exec();
}
