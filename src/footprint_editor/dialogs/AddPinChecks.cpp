// OK's checks of the Add/Edit Pin dialog, in their order: the name, the row, the pad stack,
// and the names already in use, whose pins the user may shift up.

#include "footprint_editor/dialogs/AddPinRulesInternal.h"

#include "foundation/text/Names.h"
#include "platform/Prompter.h"

#include <limits>

namespace add_pin_rules {

namespace {

/// A text of a table, marked there for translation, translated as UTF-8.
std::string Message(const char* text) {
    // The context must be the one given in QT_TRANSLATE_NOOP in the tables below, or the lookup
    // finds nothing and the source text comes back.
    return QCoreApplication::translate("CDlgAddPin", text).toStdString();
}

// The length is passed along because a string_view need not end in a zero byte.
QString Q(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

std::string IllegalNameMessage() {
    return PinDialogText::tr("Pin name must consist of zero or more letters\n").toStdString() +
           PinDialogText::tr("Followed by zero or more numbers\n").toStdString() +
           PinDialogText::tr("The characters \" .,;:/!@#$%^&*(){}[]|<>?\\~'\" are illegal\n")
               .toStdString() +
           PinDialogText::tr("For example: 1, 23, A12, SOURCE are legal\n").toStdString() +
           PinDialogText::tr("while 1A, A2B3, A:3 are not\n").toStdString();
}

// Tells whether a pin of this kind has a pad in the layer. Values left in the pads of other layers
// are thus skipped by the width and radius checks and do not hold up OK. The bottom group leaves
// the switch and is answered by the last line.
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

/// A check of the pad of one layer, and the message that refuses it.
struct PadCheck {
    PinPadLayer layer;
    const char* message;
};
// The order of the entries is the order of checking, so with several bad radii the message is
// about the first one listed.
constexpr PadCheck RADIUS_CHECKS[] = {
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

// Mask and paste are not listed, so their widths are not refused here.
constexpr PadCheck WIDTH_CHECKS[] = {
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
    // A pad of shape NONE has no size, so whatever its width box holds is accepted.
    for (const PadCheck& check : WIDTH_CHECKS) {
        const PinPadValues& p = v.pads[check.layer];
        if (InLayerOfKind(check.layer, v.kind) && p.shape != PadShape::NONE && p.width <= 0)
            return Refusal{Message(check.message),
                           FocusBox(PadBox(check.layer, PadDimension::Width))};
    }
    // An SMT pin needs copper on its own side; the opposite side is not looked at. A through-hole
    // pin may have shape NONE in its layers. This refusal names no box to go to.
    if ((v.kind == PinKind::SmtTop && v.pads[PIN_TOP_COPPER].shape == PadShape::NONE) ||
        (v.kind == PinKind::SmtBottom && v.pads[PIN_BOTTOM_COPPER].shape == PadShape::NONE))
        return Refusal{PinDialogText::tr("SMT pad shape can't be \"none\".").toStdString(), {}};
    // Both halves are compared, so the shorter side sets the limit: a pad 100 long and 60 wide
    // takes a radius of 30 and is refused with 31.
    for (const PadCheck& check : RADIUS_CHECKS) {
        const PinPadValues& p = v.pads[check.layer];
        if (InLayerOfKind(check.layer, v.kind) && p.shape == PadShape::RRECT &&
            (p.radius > p.length / 2 || p.radius > p.width / 2))
            return Refusal{Message(check.message),
                           FocusBox(PadBox(check.layer, PadDimension::Radius))};
    }
    return std::nullopt;
}

/// Whether a pin other than the edited one is named `name`.
bool NameTaken(const CShape& fp, const PinDialogState& state, std::string_view name) {
    // In Edit mode state.pin is the pin being replaced, so keeping its own name is no conflict. In
    // the other modes it is just the place of insertion, and the pin there counts like the rest.
    // Names are compared exactly, upper and lower case being different.
    for (int i = 0; i < fp.GetNumPins(); ++i)
        if ((state.mode != AddPinMode::Edit || i != state.pin) &&
            fp.pins[std::size_t(i)].name == name)
            return true;
    return false;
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
        // Without a number there is nothing to count up, so a name in use is refused outright
        // instead of leading to the shift question.
        if (NameTaken(fp, state, v.name))
            return Refusal{
                PinDialogText::tr("Pin name \"%1\" is already in use").arg(Q(v.name)).toStdString(),
                at_name};
        return std::nullopt;
    }
    bool conflict = false;
    // One taken name is enough to ask, so the search ends at the first. The counter is 64 bits
    // wide to keep the product and the sum from overflowing int.
    for (std::int64_t k = 0; k < v.pin_count && !conflict; ++k)
        conflict = NameTaken(fp, state, NumberedName(name, name.number + k * v.increment));
    if (!conflict)
        return std::nullopt;
    std::string question;
    // A row is described by its first and last names: A5 with a count of 3 and an increment of 2
    // reads "A5" through "A9", even if just one name in between is taken.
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
    // Ok changes no names here; it lets the acceptance go on, and InsertPins does the shifting.
    if (prompter.Ask(question, PromptButtons::OkCancel) == PromptAnswer::Ok)
        return std::nullopt;
    // The empty message tells AcceptPinDialog to show nothing, as the user has already seen the
    // question.
    return Refusal{{}, at_name};
}

} // namespace

PinFocus FocusBox(PinBox box) {
    return {PinFocus::Box, box};
}

// The number is written in plain decimal, without leading zeros. It is taken in 64 bits so that
// CheckNames can pass its sum without narrowing it.
std::string NumberedName(const PinName& name, std::int64_t number) {
    return name.prefix + std::to_string(number);
}

// The first check that fails decides the message and the focus. The names in use come last because
// that check may ask a question, which would be wasted if a later check then refused the form.
std::optional<Refusal> CheckPinDialog(const CShape& fp, const PinDialogState& state,
                                      const PinDialogValues& v, Prompter& prompter) {
    const std::optional<PinName> name = split_pin_name(v.name);
    if (!name)
        return Refusal{IllegalNameMessage(), {PinFocus::Name}};
    if (v.pin_count > 1) {
        // With a spacing of 0 the pins of the row would lie on top of each other. A negative
        // spacing is allowed and runs the row the other way.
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
        // The numbers rise or fall steadily, so testing the last is enough. From 2147483640 with a
        // count of 5, an increment of 1 ends at 2147483644 and passes; an increment of 2 ends at
        // 2147483648, one more than int can hold, and is refused.
        if (last > std::numeric_limits<int>::max() || last < std::numeric_limits<int>::min())
            return Refusal{
                PinDialogText::tr("The pin numbers of this row are too large.").toStdString(),
                {PinFocus::Increment}};
    }
    if (std::optional<Refusal> refusal = CheckPadStack(v))
        return refusal;
    return CheckNames(fp, state, v, *name, prompter);
}

} // namespace add_pin_rules
