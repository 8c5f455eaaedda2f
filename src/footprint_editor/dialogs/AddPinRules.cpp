// The Add/Edit Pin dialog's rules: showing and reading the form, and what OK does.

#include "footprint_editor/dialogs/AddPinRules.h"

#include "foundation/text/Names.h"
#include "foundation/text/NumberText.h"
#include "model/footprints/EditShape.h"
#include "platform/Prompter.h"
#include "ui/LengthField.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

/// The texts of this file, in the translation context of the dialog, "CDlgAddPin".
struct PinDialogText {
    Q_DECLARE_TR_FUNCTIONS(CDlgAddPin)
};

/// A text of a table, marked there for translation, translated as UTF-8.
std::string Message(const char* text) {
    return QCoreApplication::translate("CDlgAddPin", text).toStdString();
}

QString Q(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

bool IsMaskOrPaste(PinPadLayer layer) {
    return layer != PIN_TOP_COPPER && layer != PIN_INNER_COPPER && layer != PIN_BOTTOM_COPPER;
}

PinPadGroup GroupOf(PinPadLayer layer) {
    if (layer <= PIN_TOP_PASTE)
        return PIN_GROUP_TOP;
    return layer == PIN_INNER_COPPER ? PIN_GROUP_INNER : PIN_GROUP_BOTTOM;
}

constexpr int LAST_SHAPE_CODE = int(PadShape::OCTAGON);

bool HasLength(PadShape shape) {
    return shape == PadShape::RECT || shape == PadShape::RRECT || shape == PadShape::OVAL;
}

// --- The pads of a pin and of the dialog ------------------------------------------------------

pad padstack::*const PAD_OF_LAYER[PIN_PAD_LAYERS] = {
    &padstack::top,    &padstack::top_mask,    &padstack::top_paste,   &padstack::inner,
    &padstack::bottom, &padstack::bottom_mask, &padstack::bottom_paste};

constexpr PinPadLayer COPPER_OF_GROUP[PIN_PAD_GROUPS] = {PIN_TOP_COPPER, PIN_INNER_COPPER,
                                                         PIN_BOTTOM_COPPER};

PinPadValues ValuesOfPad(const pad& p) {
    PinPadValues values{p.shape, p.width, p.left_extent + p.right_extent, p.corner_radius, {}};
    if (p.left_extent != p.right_extent)
        values.left_extent = p.left_extent;
    return values;
}

pad PadOfValues(const PinPadValues& values, AreaConnection connection) {
    pad p;
    p.shape = values.shape;
    p.width = values.width;
    p.corner_radius = values.radius;
    p.left_extent = values.left_extent ? *values.left_extent : values.length / 2;
    p.right_extent = values.left_extent ? values.length - *values.left_extent : values.length / 2;
    p.area_connection = connection;
    return p;
}

/// Everything of a pin's pad stack but its name and position.
void TakePadStack(PinDialogValues& values, const padstack& ps) {
    if (ps.hole != 0)
        values.kind = PinKind::ThroughHole;
    else
        values.kind = ps.top.shape == PadShape::NONE ? PinKind::SmtBottom : PinKind::SmtTop;
    values.vertical = ps.angle == 90 || ps.angle == 270;
    values.hole = ps.hole;
    for (int layer = 0; layer < PIN_PAD_LAYERS; ++layer)
        values.pads[layer] = ValuesOfPad(ps.*PAD_OF_LAYER[layer]);
    for (int group = 0; group < PIN_PAD_GROUPS; ++group)
        values.connections[group] = (ps.*PAD_OF_LAYER[COPPER_OF_GROUP[group]]).area_connection;
}

/// The bottom pads and connection become the top ones.
void CopyTopToBottom(PinDialogValues& values) {
    values.pads[PIN_BOTTOM_COPPER] = values.pads[PIN_TOP_COPPER];
    values.pads[PIN_BOTTOM_MASK] = values.pads[PIN_TOP_MASK];
    values.pads[PIN_BOTTOM_PASTE] = values.pads[PIN_TOP_PASTE];
    values.connections[PIN_GROUP_BOTTOM] = values.connections[PIN_GROUP_TOP];
}

// --- Length boxes ---------------------------------------------------------------------------

template <class Values> auto& BoxLength(Values& values, PinBox box) {
    switch (box) {
    case BOX_HOLE:
        return values.hole;
    case BOX_SPACING:
        return values.spacing;
    case BOX_X:
        return values.x;
    case BOX_Y:
        return values.y;
    default:
        break;
    }
    auto& pad = values.pads[(box - BOX_FIRST_PAD) / 3];
    switch (PadDimension((box - BOX_FIRST_PAD) % 3)) {
    case PadDimension::Width:
        return pad.width;
    case PadDimension::Length:
        return pad.length;
    case PadDimension::Radius:
        break;
    }
    return pad.radius;
}

/// A typed length in the box's units, to the nearest nanometre; refused beyond a Length.
std::optional<Length> ParseLength(std::string_view text, Units units) {
    const std::optional<double> value = read_leading_real(text);
    if (!value)
        return std::nullopt;
    const double nm = std::round(*value * LengthFieldFactor(units));
    if (!(nm >= std::numeric_limits<Length>::min() && nm <= std::numeric_limits<Length>::max()))
        return std::nullopt;
    return Length(nm);
}

/// Reads the boxes of one form against the texts they were shown with: an untouched box gives
/// the value it was shown for, a changed one its text. Refused boxes give their old value and
/// are listed in the order they were read.
class BoxReader {
public:
    BoxReader(const PinDialogState& state, const PinForm& now) : m_state(state), m_now(now) {}

    Length operator()(PinBox box) {
        const Length before = BoxLength(m_state.values, box);
        if (m_now.boxes[box] == m_state.shown[box])
            return before;
        m_changed[box] = true;
        if (const std::optional<Length> length = ParseLength(m_now.boxes[box], m_state.form.units))
            return *length;
        if (std::find(refused.begin(), refused.end(), box) == refused.end())
            refused.push_back(box);
        return before;
    }

    PinPadValues Pad(PinPadLayer layer, int shape_index) {
        PinPadValues values;
        values.shape = ShapeOfIndex(layer, shape_index);
        values.width = (*this)(PadBox(layer, PadDimension::Width));
        values.length = (*this)(PadBox(layer, PadDimension::Length));
        values.radius = (*this)(PadBox(layer, PadDimension::Radius));
        // The pin's own two reaches stay only as long as its length does.
        if (!m_changed[PadBox(layer, PadDimension::Length)])
            values.left_extent = m_state.values.pads[layer].left_extent;
        return values;
    }

    std::vector<PinBox> refused;

private:
    const PinDialogState& m_state;
    const PinForm& m_now;
    std::array<bool, PIN_BOX_COUNT> m_changed{};
};

struct PinReading {
    PinDialogValues values;
    std::vector<PinBox> refused;
};

/// What the controls hold, as values; the boxes' texts in the units they were shown in.
PinReading ReadPinForm(const PinDialogState& state, const PinForm& now, const CShape& fp) {
    PinDialogValues values = state.values;
    BoxReader read(state, now);
    values.name = now.name;
    values.same_as = now.same_as;
    values.same_as_pin = now.same_as_pin;
    const bool copy_pin = now.same_as && now.same_as_pin && *now.same_as_pin >= 0 &&
                          *now.same_as_pin < fp.GetNumPins();
    values.same_as_top = now.same_as_top;
    if (copy_pin) {
        TakePadStack(values, fp.pins[std::size_t(*now.same_as_pin)]);
    } else {
        values.hole = read(BOX_HOLE);
        values.kind = now.kind;
        values.vertical = now.vertical;
        const bool bottom_as_top = now.same_as_top && now.kind == PinKind::ThroughHole;
        for (int layer = 0; layer < PIN_PAD_LAYERS; ++layer)
            if (!bottom_as_top || layer < PIN_BOTTOM_COPPER)
                values.pads[layer] = read.Pad(PinPadLayer(layer), now.shape_index[layer]);
        for (int group = 0; group < PIN_PAD_GROUPS; ++group)
            values.connections[group] = AreaConnection(std::clamp(now.connection[group], 0, 3));
        if (bottom_as_top)
            CopyTopToBottom(values);
    }
    values.x = read(BOX_X);
    values.y = read(BOX_Y);
    values.spacing = read(BOX_SPACING);
    // A through-hole pin shows its centre; the anchors chosen before stay for other kinds.
    if (values.kind != PinKind::ThroughHole) {
        values.x_anchor = now.x_anchor;
        values.y_anchor = now.y_anchor;
    }
    values.row_direction = now.row_direction;
    values.drag = now.drag;
    return {std::move(values), std::move(read.refused)};
}

/// Shows the values in the form's units; a refused box keeps what was typed.
void ShowPinValues(PinDialogState& state, const std::vector<PinBox>& refused) {
    const PinDialogValues& values = state.values;
    PinForm& form = state.form;
    form.kind = values.kind;
    form.vertical = values.vertical;
    for (int layer = 0; layer < PIN_PAD_LAYERS; ++layer)
        form.shape_index[layer] = IndexOfShape(PinPadLayer(layer), values.pads[layer].shape);
    for (int group = 0; group < PIN_PAD_GROUPS; ++group)
        form.connection[group] = int(values.connections[group]);
    form.same_as_top = values.same_as_top;
    const bool through_hole = values.kind == PinKind::ThroughHole;
    form.x_anchor = through_hole ? XAnchor::Center : values.x_anchor;
    form.y_anchor = through_hole ? YAnchor::Middle : values.y_anchor;
    for (int box = 0; box < PIN_BOX_COUNT; ++box) {
        state.shown[box] = PinLengthText(BoxLength(values, PinBox(box)), form.units);
        if (std::find(refused.begin(), refused.end(), PinBox(box)) == refused.end())
            form.boxes[box] = state.shown[box];
    }
}

// --- OK's checks ----------------------------------------------------------------------------

struct Refusal {
    std::string message;
    PinFocus focus;
};

PinFocus FocusBox(PinBox box) {
    return {PinFocus::Box, box};
}

std::string IllegalNameMessage() {
    return PinDialogText::tr("Pin name must consist of zero or more letters\n").toStdString() +
           PinDialogText::tr("Followed by zero or more numbers\n").toStdString() +
           PinDialogText::tr("The characters \" .,;:/!@#$%^&*(){}[]|<>?\\~'\" are illegal\n")
               .toStdString() +
           PinDialogText::tr("For example: 1, 23, A12, SOURCE are legal\n").toStdString() +
           PinDialogText::tr("while 1A, A2B3, A:3 are not\n").toStdString();
}

bool OnTop(PinKind kind) {
    return kind != PinKind::SmtBottom;
}
bool OnBottom(PinKind kind) {
    return kind != PinKind::SmtTop;
}
bool InLayerOfKind(PinPadLayer layer, PinKind kind) {
    switch (GroupOf(layer)) {
    case PIN_GROUP_TOP:
        return OnTop(kind);
    case PIN_GROUP_INNER:
        return kind == PinKind::ThroughHole;
    case PIN_GROUP_BOTTOM:
        break;
    }
    return OnBottom(kind);
}

struct RadiusCheck {
    PinPadLayer layer;
    const char* message;
};
constexpr RadiusCheck RADIUS_CHECKS[] = {
    {PIN_TOP_COPPER,
     QT_TRANSLATE_NOOP("CDlgAddPin", "Radius of top rounded-rect pad > length/2 or width/2.")},
    {PIN_TOP_MASK,
     QT_TRANSLATE_NOOP("CDlgAddPin", "Radius of top mask rounded-rect pad > length/2 or width/2.")},
    {PIN_TOP_PASTE,
     QT_TRANSLATE_NOOP("CDlgAddPin",
                       "Radius of top paste rounded-rect pad > length/2 or width/2.")},
    {PIN_INNER_COPPER,
     QT_TRANSLATE_NOOP("CDlgAddPin", "Radius of inner rounded-rect pad > length/2 or width/2.")},
    {PIN_BOTTOM_COPPER,
     QT_TRANSLATE_NOOP("CDlgAddPin", "Radius of bottom rounded-rect pad > length/2 or width/2.")},
    {PIN_BOTTOM_MASK,
     QT_TRANSLATE_NOOP("CDlgAddPin",
                       "Radius of bottom mask rounded-rect pad > length/2 or width/2.")},
    {PIN_BOTTOM_PASTE,
     QT_TRANSLATE_NOOP("CDlgAddPin",
                       "Radius of bottom paste rounded-rect pad > length/2 or width/2.")},
};

struct WidthCheck {
    PinPadLayer layer;
    const char* message;
};
constexpr WidthCheck WIDTH_CHECKS[] = {
    {PIN_TOP_COPPER, QT_TRANSLATE_NOOP("CDlgAddPin", "Illegal top pad width.")},
    {PIN_INNER_COPPER, QT_TRANSLATE_NOOP("CDlgAddPin", "Illegal inner pad width.")},
    {PIN_BOTTOM_COPPER, QT_TRANSLATE_NOOP("CDlgAddPin", "Illegal bottom pad width.")},
};

/// The pad stack's own checks: hole, copper widths, SMT copper, corner radii.
std::optional<Refusal> CheckPadStack(const PinDialogValues& v) {
    if (v.kind == PinKind::ThroughHole && v.hole <= 0)
        return Refusal{
            PinDialogText::tr("For through-hole pin, hole diameter must be > 0.").toStdString(),
            FocusBox(BOX_HOLE)};
    for (const WidthCheck& check : WIDTH_CHECKS) {
        const PinPadValues& p = v.pads[check.layer];
        if (InLayerOfKind(check.layer, v.kind) && p.shape != PadShape::NONE && p.width <= 0)
            return Refusal{Message(check.message),
                           FocusBox(PadBox(check.layer, PadDimension::Width))};
    }
    if ((v.kind == PinKind::SmtTop && v.pads[PIN_TOP_COPPER].shape == PadShape::NONE) ||
        (v.kind == PinKind::SmtBottom && v.pads[PIN_BOTTOM_COPPER].shape == PadShape::NONE))
        return Refusal{PinDialogText::tr("SMT pad shape can't be \"none\".").toStdString(), {}};
    for (const RadiusCheck& check : RADIUS_CHECKS) {
        const PinPadValues& p = v.pads[check.layer];
        if (InLayerOfKind(check.layer, v.kind) && p.shape == PadShape::RRECT &&
            (p.radius > p.length / 2 || p.radius > p.width / 2))
            return Refusal{Message(check.message),
                           FocusBox(PadBox(check.layer, PadDimension::Radius))};
    }
    return std::nullopt;
}

/// "# of pins" or "increment" as a whole number.
std::optional<int> ReadCount(const std::string& text) {
    return read_leading_int(text);
}

std::string CountRangeMessage() {
    return PinDialogText::tr("Please enter a whole number between %1 and %2.")
        .arg(std::numeric_limits<int>::min())
        .arg(std::numeric_limits<int>::max())
        .toStdString();
}

/// Whether a pin other than the edited one is named `name`.
bool NameTaken(const CShape& fp, const PinDialogState& state, std::string_view name) {
    for (int i = 0; i < fp.GetNumPins(); ++i)
        if ((state.mode != AddPinMode::Edit || i != state.pin) &&
            fp.pins[std::size_t(i)].name == name)
            return true;
    return false;
}

std::string NumberedName(const PinName& name, std::int64_t number) {
    return name.prefix + std::to_string(number);
}

/// The name checks, the shift question among them; none when OK may go on.
std::optional<Refusal> CheckNames(const CShape& fp, const PinDialogState& state,
                                  const PinDialogValues& v, const PinName& name,
                                  Prompter& prompter) {
    const PinFocus at_name{PinFocus::Name};
    if (name.number < 0) {
        if (v.pin_count > 1)
            return Refusal{
                PinDialogText::tr("To create a row of pins, the pin name must end in a number.")
                    .toStdString(),
                at_name};
        if (NameTaken(fp, state, v.name))
            return Refusal{
                PinDialogText::tr("Pin name \"%1\" is already in use").arg(Q(v.name)).toStdString(),
                at_name};
        return std::nullopt;
    }
    bool conflict = false;
    for (std::int64_t k = 0; k < v.pin_count && !conflict; ++k)
        conflict = NameTaken(fp, state, NumberedName(name, name.number + k * v.increment));
    if (!conflict)
        return std::nullopt;
    std::string question;
    if (v.pin_count == 1)
        question = PinDialogText::tr("Pin name \"%1\" conflicts with an existing pin\n"
                                     "Shift the existing pin name up?")
                       .arg(Q(v.name))
                       .toStdString();
    else
        question =
            PinDialogText::tr("Pin names \"%1%2\" through \"%3%4\" conflict with existing pins\n"
                              "Shift existing pin names up?")
                .arg(Q(name.prefix))
                .arg(name.number)
                .arg(Q(name.prefix))
                .arg(std::int64_t{name.number} + (v.pin_count - 1) * std::int64_t{v.increment})
                .toStdString();
    if (prompter.Ask(question, PromptButtons::OkCancel) == PromptAnswer::Ok)
        return std::nullopt;
    return Refusal{{}, at_name};
}

/// Every check of OK in its order, after the form has been read.
std::optional<Refusal> CheckPinDialog(const CShape& fp, const PinDialogState& state,
                                      const PinDialogValues& v, Prompter& prompter) {
    const std::optional<PinName> name = split_pin_name(v.name);
    if (!name)
        return Refusal{IllegalNameMessage(), {PinFocus::Name}};
    if (v.pin_count > 1) {
        if (v.spacing == 0)
            return Refusal{PinDialogText::tr("illegal row spacing").toStdString(),
                           FocusBox(BOX_SPACING)};
        if (name->number < 0)
            return Refusal{
                PinDialogText::tr("Pin name for a row of pins must end in a number").toStdString(),
                {PinFocus::Name}};
        // Every name of the row must be a number that the names can hold.
        const std::int64_t last =
            std::int64_t{name->number} + std::int64_t{v.pin_count - 1} * v.increment;
        if (last > std::numeric_limits<int>::max() || last < std::numeric_limits<int>::min())
            return Refusal{
                PinDialogText::tr("The pin numbers of this row are too large.").toStdString(),
                {PinFocus::Increment}};
    }
    if (std::optional<Refusal> refusal = CheckPadStack(v))
        return refusal;
    return CheckNames(fp, state, v, *name, prompter);
}

// --- OK's changes ---------------------------------------------------------------------------

padstack NewPadStack(const PinDialogValues& v) {
    padstack ps;
    ps.hole = v.kind == PinKind::ThroughHole ? v.hole : 0;
    ps.angle = v.vertical ? 90 : 0;
    for (int layer = 0; layer < PIN_PAD_LAYERS; ++layer) {
        const PinPadLayer l = PinPadLayer(layer);
        const AreaConnection connection =
            IsMaskOrPaste(l) ? AreaConnection::ProjectDefault : v.connections[GroupOf(l)];
        ps.*PAD_OF_LAYER[layer] = PadOfValues(v.pads[layer], connection);
    }
    if (v.kind == PinKind::SmtTop)
        ps.inner.shape = ps.bottom.shape = PadShape::NONE;
    else if (v.kind == PinKind::SmtBottom)
        ps.top.shape = ps.inner.shape = PadShape::NONE;
    return ps;
}

/// The pin's position from the typed X and Y and what they give of the pad: an edge of the
/// copper pad of an SMT pin's side, or the centre.
Point AnchoredPosition(const PinDialogValues& v, const padstack& ps) {
    if (v.kind == PinKind::ThroughHole)
        return {v.x, v.y};
    CShape probe;
    probe.pins.push_back(ps);
    probe.pins.back().x = probe.pins.back().y = 0;
    const Rect reach = probe.GetPadBounds(0);
    auto at = [](Length typed, Length offset) {
        return Length(std::clamp<std::int64_t>(std::int64_t{typed} - offset,
                                               std::numeric_limits<Length>::min(),
                                               std::numeric_limits<Length>::max()));
    };
    const Length dx = v.x_anchor == XAnchor::Left    ? reach.left
                      : v.x_anchor == XAnchor::Right ? reach.right
                                                     : 0;
    const Length dy = v.y_anchor == YAnchor::Top      ? reach.top
                      : v.y_anchor == YAnchor::Bottom ? reach.bottom
                                                      : 0;
    return {at(v.x, dx), at(v.y, dy)};
}

bool SwapsSides(const padstack& pin, const padstack& ps) {
    return ps.hole == 0 &&
           ((ps.top.shape == PadShape::NONE && pin.top.shape != PadShape::NONE) ||
            (ps.bottom.shape == PadShape::NONE && pin.bottom.shape != PadShape::NONE));
}

/// "Also apply to pins": the chosen pins take the new pad stack, on their own side when the
/// user asks for that.
void ApplyToOtherPins(CShape& fp, const PinDialogState& state, const std::vector<int>& chosen,
                      const padstack& ps, Prompter& prompter) {
    std::vector<int> pins;
    for (int pin : chosen)
        if (pin >= 0 && pin < fp.GetNumPins() &&
            !(state.mode == AddPinMode::Edit && pin == state.pin))
            pins.push_back(pin);
    if (pins.empty())
        return;
    bool any_top = false, any_bottom = false;
    for (int pin : pins) {
        const padstack& p = fp.pins[std::size_t(pin)];
        if (p.hole == 0) {
            any_top = any_top || p.top.shape != PadShape::NONE;
            any_bottom = any_bottom || p.bottom.shape != PadShape::NONE;
        }
    }
    bool preserve = false;
    if (any_top && any_bottom)
        preserve =
            prompter.Ask(PinDialogText::tr("You are applying new pad parameters to SMT pads\n"
                                           "on both top and bottom layers.\n\n"
                                           "Click YES to preserve the layers of these pads,\n"
                                           "or NO to set them all to the layer of the new pad")
                             .toStdString(),
                         PromptButtons::YesNo) == PromptAnswer::Yes;
    for (int pin : pins) {
        padstack& p = fp.pins[std::size_t(pin)];
        const bool swap = preserve && SwapsSides(p, ps);
        p.angle = ps.angle;
        p.hole = ps.hole;
        p.inner = ps.inner;
        p.top = swap ? ps.bottom : ps.top;
        p.top_mask = swap ? ps.bottom_mask : ps.top_mask;
        p.top_paste = swap ? ps.bottom_paste : ps.top_paste;
        p.bottom = swap ? ps.top : ps.bottom;
        p.bottom_mask = swap ? ps.top_mask : ps.bottom_mask;
        p.bottom_paste = swap ? ps.top_paste : ps.bottom_paste;
    }
}

/// Inserts the new pin or row at `index`, making room for each numbered name first.
void InsertPins(CShape& fp, int index, padstack ps, const PinDialogValues& v, const PinName& name) {
    if (v.pin_count <= 1) {
        if (name.number >= 0)
            fp.ShiftPinNames(name.prefix, name.number);
        ps.name = v.name;
        fp.pins.insert(fp.pins.begin() + index, std::move(ps));
        return;
    }
    for (int k = 0; k < v.pin_count; ++k) {
        const int number = int(std::int64_t{name.number} + std::int64_t{k} * v.increment);
        padstack pin = ps;
        pin.name = NumberedName(name, number);
        fp.ShiftPinNames(name.prefix, number);
        fp.pins.insert(fp.pins.begin() + index + k, std::move(pin));
        const std::int64_t step = v.spacing;
        Length& along = v.row_direction == RowDirection::Vertical ? ps.y : ps.x;
        along = Length(std::clamp<std::int64_t>(along + step, std::numeric_limits<Length>::min(),
                                                std::numeric_limits<Length>::max()));
    }
}

} // namespace

double PinNameKey(std::string_view name) {
    double key = 0.0;
    for (const char c : name) {
        int digit = 39;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'z')
            digit = 10 + (c - 'a');
        else if (c >= 'A' && c <= 'Z')
            digit = 10 + (c - 'A');
        key = key * 40.0 + digit;
    }
    return key;
}

std::vector<int> SortedPins(const CShape& fp) {
    std::vector<std::pair<double, int>> keyed;
    for (int i = 0; i < fp.GetNumPins(); ++i)
        keyed.emplace_back(PinNameKey(fp.pins[std::size_t(i)].name), i);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<int> pins;
    for (const auto& entry : keyed)
        pins.push_back(entry.second);
    return pins;
}

PadShape ShapeOfIndex(PinPadLayer layer, int index) {
    if (IsMaskOrPaste(layer)) {
        if (index <= 0 || index > LAST_SHAPE_CODE + 1)
            return PadShape::DEFAULT;
        return PadShape(index - 1);
    }
    return index < 0 || index > LAST_SHAPE_CODE ? PadShape::NONE : PadShape(index);
}

int IndexOfShape(PinPadLayer layer, PadShape shape) {
    const int code = int(shape);
    const bool known = code >= 0 && code <= LAST_SHAPE_CODE;
    if (IsMaskOrPaste(layer))
        return known ? code + 1 : 0;
    return known ? code : 0;
}

std::string PinLengthText(Length length, Units units) {
    return length_to_text(length, units == MIL ? MIL : MM, false, false, UnitSpacing::Joined,
                          units == MIL ? 0 : 4, true);
}

PinDialogState OpenPinDialog(const CShape& fp, const AddPinRequest& request) {
    PinDialogState state;
    state.mode = request.mode;
    state.has_pins = fp.GetNumPins() > 0;
    state.form.units = request.units == MIL ? MIL : MM;
    for (int box = 0; box < PIN_BOX_COUNT; ++box)
        state.shown[box] = state.form.boxes[box] = PinLengthText(0, state.form.units);
    PinForm form = state.form;
    if (request.mode == AddPinMode::Edit) {
        state.pin = request.pin;
        const padstack& pin = fp.pins.at(std::size_t(request.pin));
        form.name = pin.name;
        form.same_as_pin = request.pin;
        form.count_choice = PinCountChoice::Neither;
        form.drag = false;
        state = RefreshPinDialog(state, form, fp);
        TakePadStack(state.values, pin);
        state.values.x = pin.x;
        state.values.y = pin.y;
        state.values.same_as_top = pin.hole != 0 && pin.bottom == pin.top &&
                                   pin.bottom_mask == pin.top_mask &&
                                   pin.bottom_paste == pin.top_paste;
        ShowPinValues(state, {});
        return state;
    }
    state.pin = fp.GetNumPins();
    form.name = std::to_string(fp.GetNumPins() + 1);
    if (state.has_pins) {
        form.same_as_pin = SortedPins(fp).front();
        form.same_as = true;
    }
    form.drag = true;
    return RefreshPinDialog(state, form, fp);
}

PinControls EnabledPinControls(const PinDialogState& state) {
    const PinForm& form = state.form;
    PinControls c;
    c.pin_count_choice = state.mode == AddPinMode::Add;
    c.pin_count = c.row = form.count_choice == PinCountChoice::Row;
    c.same_as = state.mode == AddPinMode::Edit || state.has_pins;
    c.same_as_list = c.same_as && form.same_as;
    const bool free = !form.same_as;
    const bool through_hole = form.kind == PinKind::ThroughHole;
    c.kind = free;
    c.hole = free && through_hole;
    c.same_as_top = free && through_hole;
    const std::array<bool, PIN_PAD_GROUPS> group{free && OnTop(form.kind), free && through_hole,
                                                 free && OnBottom(form.kind) &&
                                                     !(through_hole && form.same_as_top)};
    c.connection = group;
    for (int layer = 0; layer < PIN_PAD_LAYERS; ++layer) {
        const PinPadLayer l = PinPadLayer(layer);
        const bool on = group[GroupOf(l)];
        const PadShape shape = ShapeOfIndex(l, form.shape_index[layer]);
        c.shape[layer] = on;
        c.boxes[PadBox(l, PadDimension::Width)] =
            on && shape != PadShape::NONE && shape != PadShape::DEFAULT;
        c.boxes[PadBox(l, PadDimension::Length)] = on && HasLength(shape);
        c.boxes[PadBox(l, PadDimension::Radius)] = on && shape == PadShape::RRECT;
    }
    c.boxes[BOX_HOLE] = c.hole;
    c.boxes[BOX_SPACING] = c.row;
    c.position = c.boxes[BOX_X] = c.boxes[BOX_Y] = !form.drag;
    c.anchors = !form.drag && !through_hole;
    return c;
}

PinDialogState RefreshPinDialog(const PinDialogState& state, const PinForm& now, const CShape& fp) {
    PinReading reading = ReadPinForm(state, now, fp);
    PinDialogState next = state;
    next.form = now;
    next.form.units = state.form.units;
    next.values = std::move(reading.values);
    ShowPinValues(next, reading.refused);
    return next;
}

PinDialogState SwitchPinUnits(const PinDialogState& state, const PinForm& now, Units units,
                              const CShape& fp) {
    PinReading reading = ReadPinForm(state, now, fp);
    PinDialogState next = state;
    next.form = now;
    next.form.units = units == MIL ? MIL : MM;
    next.values = std::move(reading.values);
    ShowPinValues(next, reading.refused);
    return next;
}

PinDialogState ChoosePinCount(const PinDialogState& state, const PinForm& now, bool row) {
    PinDialogState next = state;
    next.form = now;
    next.form.count_choice = row ? PinCountChoice::Row : PinCountChoice::Single;
    next.form.pin_count = next.form.increment = "1";
    return next;
}

PinDialogState ChoosePlacement(const PinDialogState& state, const PinForm& now, bool drag) {
    PinDialogState next = state;
    next.form = now;
    next.form.drag = next.values.drag = drag;
    return next;
}

PinForm CopyTopPadTexts(PinForm form) {
    constexpr std::pair<PinPadLayer, PinPadLayer> PAIRS[] = {{PIN_TOP_COPPER, PIN_BOTTOM_COPPER},
                                                             {PIN_TOP_MASK, PIN_BOTTOM_MASK},
                                                             {PIN_TOP_PASTE, PIN_BOTTOM_PASTE}};
    for (const auto& [top, bottom] : PAIRS)
        for (PadDimension d : {PadDimension::Width, PadDimension::Length, PadDimension::Radius})
            form.boxes[PadBox(bottom, d)] = form.boxes[PadBox(top, d)];
    return form;
}

PinAcceptance AcceptPinDialog(CEditShape& fp, const PinDialogState& state, const PinForm& now,
                              Prompter& prompter) {
    PinReading reading = ReadPinForm(state, now, fp);
    if (!reading.refused.empty()) {
        prompter.Message(LengthRangeMessage(state.form.units));
        return {std::nullopt, FocusBox(reading.refused.front())};
    }
    PinDialogValues v = std::move(reading.values);
    if (now.count_choice != PinCountChoice::Single) {
        const std::optional<int> count = ReadCount(now.pin_count);
        if (!count) {
            prompter.Message(CountRangeMessage());
            return {std::nullopt, {PinFocus::PinCount}};
        }
        const std::optional<int> increment = ReadCount(now.increment);
        if (!increment) {
            prompter.Message(CountRangeMessage());
            return {std::nullopt, {PinFocus::Increment}};
        }
        v.pin_count = *count;
        v.increment = *increment;
    } else {
        v.pin_count = 1;
    }
    if (std::optional<Refusal> refusal = CheckPinDialog(fp, state, v, prompter)) {
        if (!refusal->message.empty())
            prompter.Message(refusal->message);
        return {std::nullopt, refusal->focus};
    }
    const PinName name = *split_pin_name(v.name);

    fp.Undraw();
    padstack ps = NewPadStack(v);
    const Point at = AnchoredPosition(v, ps);
    ps.x = at.x;
    ps.y = at.y;
    ApplyToOtherPins(fp, state, now.also_apply, ps, prompter);
    int index = std::clamp(state.pin, 0, fp.GetNumPins());
    if (state.mode == AddPinMode::Edit && index < fp.GetNumPins())
        fp.pins.erase(fp.pins.begin() + index);
    index = std::min(index, fp.GetNumPins());
    InsertPins(fp, index, std::move(ps), v, name);
    // A count of 0 or less still inserts the one pin typed.
    const int inserted = state.mode == AddPinMode::Edit ? 1 : std::max(v.pin_count, 1);
    return {AddPinResult{index, inserted, v.drag}, {}};
}
