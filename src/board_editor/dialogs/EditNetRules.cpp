// The rules of the Add/Edit Net dialog.

#include "board_editor/dialogs/EditNetRules.h"

#include "board_editor/dialogs/SetTraceWidthsRules.h"
#include "foundation/text/Names.h"
#include "foundation/text/Trim.h"
#include "model/QuotedText.h"
#include "model/footprints/Shape.h"
#include "model/nets/NetInfo.h"
#include "model/nets/NetPinRule.h"
#include "model/nets/NetTypes.h"
#include "model/parts/PartList.h"
#include "platform/Prompter.h"

#include <QCoreApplication>
#include <QString>

#include <algorithm>
#include <functional>

namespace {

/// The texts of this file, in the translation context "CDlgEditNet".
struct EditNetText {
    // Gives this plain struct a static tr(), so the free functions below can translate without a
    // QObject.
    Q_DECLARE_TR_FUNCTIONS(CDlgEditNet)
};

// A string_view need not end in a null character, so the length is passed along with the pointer.
QString Q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

/// Characters, not bytes, of UTF-8 text.
std::size_t CharacterCount(std::string_view text) {
    // Each UTF-8 character has exactly one byte that is not a 10xxxxxx continuation byte, so
    // counting those bytes counts characters: "Ω1" is three bytes long and gives 2.
    return static_cast<std::size_t>(std::ranges::count_if(
        text, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Both halves must match byte for byte, so a pin of "U1" is not found under "u1".
bool Lists(const net_info& record, std::string_view ref_des, std::string_view pin_name) {
    return std::ranges::any_of(record.pins, [&](const NetInfoPin& pin) {
        return pin.ref_des == ref_des && pin.pin_name == pin_name;
    });
}

/// The live record that lists the pin, the last one when several do.
std::optional<std::size_t> RecordListing(const std::vector<net_info>& records,
                                         std::string_view ref_des, std::string_view pin_name) {
    std::optional<std::size_t> found;
    for (std::size_t i = 0; i < records.size(); ++i)
        if (!records[i].deleted && Lists(records[i], ref_des, pin_name))
            found = i;
    return found;
}

// Undoes PinItem by cutting at the first '.', so "U1.3" gives "U1" and "3", and any later '.'
// stays in the pin name. An item without a '.' becomes a reference with an empty pin name.
NetInfoPin SplitPinItem(std::string_view item) {
    item = trim(item);
    const std::size_t dot = item.find('.');
    if (dot == std::string_view::npos)
        return {std::string(item), {}};
    return {std::string(item.substr(0, dot)), std::string(item.substr(dot + 1))};
}

/// Why the trimmed name cannot be written to the file and read back; none when it can.
std::optional<std::string> NameProblem(std::string_view name) {
    if (name.empty() || !IsLegalQuotedText(name))
        return EditNetText::tr("Illegal net name.").toStdString();
    // A name of exactly NET_NAME_MAX characters still passes.
    if (CharacterCount(name) > static_cast<std::size_t>(NET_NAME_MAX))
        return EditNetText::tr("Max length of net name is %1 characters")
            .arg(NET_NAME_MAX)
            .toStdString();
    return std::nullopt;
}

// Whether another live record has exactly this name. The edited record is skipped so that a net
// can keep its own name; for a new net the -1 matches no position, so all records are looked at.
// Deleted records leave their names free.
bool NameTaken(std::string_view name, const std::vector<net_info>& records,
               std::optional<int> index) {
    for (std::size_t i = 0; i < records.size(); ++i)
        if (static_cast<int>(i) != index.value_or(-1) && !records[i].deleted &&
            records[i].name == name)
            return true;
    return false;
}

/// The record's pins become the list's, and every other live record gives them up.
void MovePins(const EditNetForm& form, std::vector<net_info>& records, std::size_t edited) {
    // The items are split once up front, so the loop can compare whole pins.
    std::vector<NetInfoPin> pins;
    pins.reserve(form.pins.size());
    for (const std::string& item : form.pins)
        pins.push_back(SplitPinItem(item));
    for (std::size_t i = 0; i < records.size(); ++i) {
        net_info& other = records[i];
        if (i == edited || other.deleted)
            continue;
        // remove_if shifts the kept pins forward and returns the leftover tail, which is empty
        // when this net holds none of the pins.
        const auto taken = std::ranges::remove_if(other.pins, [&](const NetInfoPin& pin) {
            return std::ranges::find(pins, pin) != pins.end();
        });
        // A net that loses no pin keeps its modified flag as it was.
        if (taken.begin() == taken.end())
            continue;
        other.pins.erase(taken.begin(), taken.end());
        other.modified = true;
    }
    // This comes last because the search in the loop still reads the pins that are moved away
    // here.
    records[edited].pins = std::move(pins);
}

} // namespace

EditNetForm OpenEditNetForm(const std::vector<net_info>& records, std::optional<int> index,
                            bool visible) {
    EditNetForm form;
    form.visible = visible;
    if (!index) {
        form.trace = form.via_pad = form.via_hole = MilsField::Of(0);
        return form;
    }
    // A negative index turns into a huge size_t in the cast, so at() throws for it too.
    const net_info& record = records.at(static_cast<std::size_t>(*index));
    form.name = record.name;
    // A width the record lacks is shown as 0. The field keeps the exact nanometres beside the
    // text, so ReadMilsField can return them when the box was not touched.
    form.trace = MilsField::Of(record.w.value_or(0));
    form.via_pad = MilsField::Of(record.v_w.value_or(0));
    form.via_hole = MilsField::Of(record.v_h_w.value_or(0));
    for (const NetInfoPin& pin : record.pins)
        form.pins.push_back(PinItem(pin.ref_des, pin.pin_name));
    return form;
}

std::string PinItem(std::string_view ref_des, std::string_view pin_name) {
    std::string item(ref_des);
    item += '.';
    item += pin_name;
    return item;
}

// The checks go from the text alone to the part, its footprint and finally the other nets, and the
// first failure ends them. The form and records are only read: a pin the user agrees to take
// leaves its old net later, in MovePins, when ApplyEditNet runs.
std::optional<std::string> CheckPinToAdd(std::string_view typed, const EditNetForm& form,
                                         const std::vector<net_info>& records,
                                         std::optional<int> index, const CPartList& parts,
                                         Prompter& prompter) {
    const std::string_view text = trim(typed);
    const auto refuse = [&](const QString& message) -> std::optional<std::string> {
        prompter.Message(message.toStdString());
        return std::nullopt;
    };
    if (CharacterCount(text) < 3)
        return refuse(EditNetText::tr("Illegal pin"));
    // Case is ignored here, so "u1.3" is refused while the list holds "U1.3".
    if (std::ranges::any_of(form.pins, [&](const std::string& item) {
            return Q(item).compare(Q(text), Qt::CaseInsensitive) == 0;
        }))
        return refuse(EditNetText::tr("Pin already in this net"));
    // Text that got past the length check can still fail here, silently: "U.1" has only one
    // character before the dot, and "U1." has nothing after it.
    const std::size_t dot = text.find('.');
    if (dot == std::string_view::npos || CharacterCount(text.substr(0, dot)) < 2 ||
        dot + 1 >= text.size())
        return std::nullopt;
    const std::string_view ref_des = text.substr(0, dot);
    const std::string_view pin_name = text.substr(dot + 1);

    const cpart* part = parts.FindPart(ref_des);
    if (!part)
        return refuse(EditNetText::tr("Part \"%1\" does not exist").arg(Q(ref_des)));
    // The footprint checks below dereference shape, so a part without one has to be turned away
    // first.
    if (!part->shape)
        return refuse(EditNetText::tr("Part \"%1\" does not have a footprint").arg(Q(ref_des)));
    if (!split_pin_name(pin_name))
        return refuse(EditNetText::tr("Pin name must consist of zero or more letters\n"
                                      "Followed by zero or more numbers\n"
                                      "For example: 1, 23, A12, SOURCE are legal\n"
                                      "while 1A, A2B3 are not\n"));
    if (!part->shape->GetPinIndexByName(pin_name))
        return refuse(EditNetText::tr("Pin \"%1\" not found in footprint \"%2\"")
                          .arg(Q(pin_name), Q(part->shape->name)));
    // The project file holds "REF.PIN" bare and reads it back cut at NET_NAME_MAX characters.
    if (PinIdentifierTooLong(ref_des, pin_name))
        return refuse(EditNetText::tr("Pin \"%1\" is longer than %2 characters")
                          .arg(Q(text))
                          .arg(NET_NAME_MAX));
    if (NetPinProblem(ref_des, pin_name, part->shape))
        return refuse(EditNetText::tr("Illegal pin"));

    if (const std::optional<std::size_t> holder = RecordListing(records, ref_des, pin_name)) {
        if (index && *holder == static_cast<std::size_t>(*index))
            return refuse(EditNetText::tr("Pin already in this net"));
        const QString net = Q(records[*holder].name);
        // One arg() call with all four strings fills the places in a single pass, so a "%1" inside
        // a net name is not itself replaced.
        const QString question =
            EditNetText::tr("Pin %1.%2 is assigned to net \"%3\"\nRemove it from \"%4\"? ")
                .arg(Q(ref_des), Q(pin_name), net, net);
        // Anything but Ok leaves the pin where it is, and no further message follows.
        if (prompter.Ask(question.toStdString(), PromptButtons::OkCancel) != PromptAnswer::Ok)
            return std::nullopt;
    }
    return PinItem(ref_des, pin_name);
}

int InsertPinItem(EditNetForm& form, std::string item) {
    // The comparison is plain string order, not numeric: adding "U1.10" to "U1.1", "U1.2" puts it
    // before "U1.2" and returns 1. When no item is greater, the new one goes to the end.
    const auto at =
        std::ranges::find_if(form.pins, [&](const std::string& other) { return other > item; });
    // The row is taken before the insertion, which may reallocate the vector and invalidate the
    // iterator.
    const int row = static_cast<int>(at - form.pins.begin());
    form.pins.insert(at, std::move(item));
    form.pins_changed = true;
    return row;
}

void DeletePinItems(EditNetForm& form, std::vector<int> rows) {
    // Erasing from the highest row down keeps the remaining row numbers valid, and dropping
    // repeats stops one row from removing two items. Rows {1, 3, 1} become 3, 1, so A, B, C, D
    // ends as A, C.
    std::ranges::sort(rows, std::greater<>{});
    const auto [first, last] = std::ranges::unique(rows);
    rows.erase(first, last);
    for (const int row : rows)
        if (row >= 0 && row < static_cast<int>(form.pins.size()))
            form.pins.erase(form.pins.begin() + row);
    form.pins_changed = true;
}

// All checks come before the first write, which is what leaves records and index untouched on a
// refusal. A bad width is reported before a duplicate name, since the name is compared with the
// other records last.
std::optional<EditNetRefusal> ApplyEditNet(const EditNetForm& form, const EditNetTexts& texts,
                                           std::vector<net_info>& records,
                                           std::optional<int>& index) {
    const std::string name(trim(texts.name));
    if (std::optional<std::string> problem = NameProblem(name))
        return EditNetRefusal{EditNetBox::Name, std::move(*problem)};
    struct Box {
        const MilsField& field;
        const std::string& text;
        EditNetBox box;
        TraceWidthsBox width;
    };
    // The order matters twice: it decides which bad box is reported first, and widths[0] to
    // widths[2] are stored below as trace, via pad and via hole.
    const Box boxes[] = {
        {form.trace, texts.trace, EditNetBox::Trace, TraceWidthsBox::Trace},
        {form.via_pad, texts.via_pad, EditNetBox::ViaPad, TraceWidthsBox::ViaPad},
        {form.via_hole, texts.via_hole, EditNetBox::ViaHole, TraceWidthsBox::ViaHole},
    };
    Length widths[3] = {};
    for (std::size_t i = 0; i < std::size(boxes); ++i) {
        MilsReading reading =
            ReadMilsField(boxes[i].field, boxes[i].text, NegativeWidthMessage(boxes[i].width));
        if (!reading.nm)
            return EditNetRefusal{boxes[i].box, std::move(reading.message)};
        widths[i] = *reading.nm;
    }
    if (NameTaken(name, records, index))
        return EditNetRefusal{EditNetBox::Name,
                              EditNetText::tr("duplicate net name").toStdString()};

    // From here on nothing is refused. The old size is the position the appended record will get,
    // so it is read before emplace_back.
    if (!index) {
        index = static_cast<int>(records.size());
        records.emplace_back();
    }
    // The reference is taken only after the append, because growing the vector may move its
    // records.
    net_info& record = records.at(static_cast<std::size_t>(*index));
    record.apply_trace_width = form.apply_to_routed;
    record.apply_via_width = form.apply_to_routed;
    record.modified = true;
    record.name = name;
    record.visible = form.visible;
    record.w = widths[0];
    record.v_w = widths[1];
    record.v_h_w = widths[2];
    // With an untouched list the pins of all records stay as they are, and no other net is marked
    // modified.
    if (form.pins_changed)
        MovePins(form, records, static_cast<std::size_t>(*index));
    return std::nullopt;
}
