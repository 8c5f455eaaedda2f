/*
 * Holds the decisions of the Add/Edit Part dialog as functions on plain data. OpeningForm turns a
 * record into the form, EnabledControls says what may be edited, and ApplyAddPartForm takes the
 * form back: it checks the reference, value and position, settles the footprint in the cache, and
 * then writes the record. Questions and messages go through the services passed in. Records point
 * at footprints owned by the cache, so a cached shape is replaced by copying into it, which keeps
 * its address.
 */
#include "app/AddPartRules.h"

#include "foundation/text/NumberText.h"
#include "model/footprints/CutText.h"
#include "model/footprints/FootLib.h"
#include "model/footprints/Shape.h"
#include "model/nets/NetPinRule.h"
#include "model/nets/NetTypes.h"
#include "model/parts/PartList.h"
#include "platform/Prompter.h"
#include "ui/LengthField.h"

#include <QCoreApplication>
#include <QString>

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace {

/// The texts of this file, in the translation context "CDlgAddPart".
struct AddPartText {
    Q_DECLARE_TR_FUNCTIONS(CDlgAddPart)
};

std::string Say(const QString& text) {
    return text.toStdString();
}

QString Q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Strips spaces and tabs only. The result is a view into the caller's text and lives no longer
// than that.
std::string_view Trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Compares references exactly, including case. Without an `except` no record is skipped, because
// an empty optional differs from every index.
bool RefUsed(const std::vector<part_info>& records, std::string_view ref, bool count_deleted,
             std::optional<std::size_t> except = std::nullopt) {
    for (std::size_t i = 0; i < records.size(); ++i)
        if (i != except && (count_deleted || !records[i].deleted) && records[i].ref_des == ref)
            return true;
    return false;
}

// Turns a bad index into an exception. The sign is tested before the cast, which would make a
// large number of -1.
const part_info& Record(const std::vector<part_info>& records, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= records.size())
        throw std::out_of_range("part record index");
    return records[static_cast<std::size_t>(index)];
}

int CentroidAngle(const CShape* shape) {
    return shape ? shape->centroid.angle : 0;
}

// The record keeps a pointer, not a copy, so the shape has to stay in the cache as long as the
// record is used. The size and stroke width of the reference text come from the footprint as well.
void TakeFootprint(part_info& record, const CShape& shape) {
    record.shape = &shape;
    record.ref_size = shape.ref_text.size;
    record.ref_width = shape.ref_text.stroke_width;
}

/// A new footprint of the cache: a copy of `source` under `name`.
CShape& AddToCache(FootprintCache& cache, const CShape& source, const std::string& name) {
    // `name` must not be in use: assigning over an entry destroys the shape that records may still
    // point to.
    auto shape = std::make_unique<CShape>();
    shape->Copy(source);
    // Set after the copy, so that the shape's name equals its key in the cache whatever the source
    // was called.
    shape->name = name;
    return *(cache[name] = std::move(shape));
}

// When `passed` is true, `chosen` is not null; the caller dereferences it without a further test.
struct FootprintStep {
    bool passed = false;
    const CShape* chosen = nullptr;
};

/// Step of OK that finds the footprint of the typed name, taking a library footprint into
/// the cache when the tree chose one.
FootprintStep ChooseFootprint(const std::string& name, const std::string& reference,
                              const AddPartSetup& setup, std::vector<part_info>& records,
                              FootprintCache& cache, const PreviewChoice& choice,
                              const AddPartServices& services) {
    const CShape& preview = choice.preview;
    const auto cached = cache.find(name);
    // A name the cache lacks takes the preview's shape under the typed name, even if the preview
    // is called otherwise. With the preview DIP8 and the typed name MYDIP, the cache gains a copy
    // called MYDIP.
    if (cached == cache.end()) {
        if (name.empty() || preview.name == EMPTY_SHAPE_NAME) {
            services.prompter.Message(Say(AddPartText::tr("Error: No footprint selected")));
            return {};
        }
        return {true, &AddToCache(cache, preview, name)};
    }
    // From here on the typed name is in the cache. If the preview bears another name, the typed
    // one wins and the preview is ignored.
    CShape& shape = *cached->second;
    // Only the library's footprint of this very name is another version of the cached one.
    if (choice.from_local_cache || preview.name != name || preview.Compare(shape))
        return {true, &shape};
    // Counts the other parts that use this footprint; they decide whether it may be replaced
    // without asking.
    const auto users = std::ranges::count_if(records, [&](const part_info& r) {
        return r.shape && r.shape->name == name && r.ref_des != reference;
    });
    if (users == 0) {
        shape.Copy(preview);
        // The record's pointer stays the same when the shape is overwritten in place, so this flag
        // is what marks the change.
        if (setup.index)
            records[static_cast<std::size_t>(*setup.index)].shape_changed = true;
        return {true, &shape};
    }
    const std::optional<DuplicateFootprintChoice> answer =
        services.ask_duplicate ? services.ask_duplicate(DuplicateFootprintExplanation(name))
                               : std::nullopt;
    // No answer means the user backed out, and the cached footprint stays as it was.
    if (!answer)
        return {};
    // The other parts keep the cached footprint; only this part gets the library's version, under
    // the new name.
    if (!answer->replace_all)
        return {true, &AddToCache(cache, preview, answer->new_name)};
    shape.Copy(preview);
    // Matches by address, so it flags every record drawn with the overwritten shape, including the
    // one being edited.
    for (part_info& r : records)
        if (r.shape == &shape)
            r.shape_changed = true;
    return {true, &shape};
}

/// Whether the project file would read the reference back cut: longer than it holds, or
/// making a net pin "REF.PIN" of the part longer than that.
bool TooLongForTheFile(std::string_view ref, const cpart* part) {
    // Cutting shortens only a text that exceeds the limit, so a smaller size after the cut means
    // the reference is too long.
    if (cut_to_characters(ref, NET_NAME_MAX).size() < ref.size())
        return true;
    // A new part has no pins on nets yet, so the length of the reference alone counts.
    if (!part || !part->shape)
        return false;
    for (std::size_t ip = 0; ip < part->m_arrPartPins.size(); ++ip)
        if (part->m_arrPartPins[ip].net &&
            PinIdentifierTooLong(ref, part->shape->GetPinNameByIndex(static_cast<int>(ip))))
            return true;
    return false;
}

} // namespace

// Counts on from the last reference: after "IC12" it tries IC13, then IC14 if that is taken.
// Leading zeros are lost, so "R007" leads to "R8". It gives nothing for a text without a prefix or
// digits, for the number 0, and for digits too large for a long long.
std::optional<std::string> ProposedReference(std::string_view last_reference,
                                             const std::vector<part_info>& records) {
    // For a text made up of digits alone, the search returns npos, and adding 1 wraps to 0; the
    // prefix is then empty and the text is refused below.
    const auto digits_start = last_reference.find_last_not_of("0123456789") + 1;
    const std::string_view prefix = last_reference.substr(0, digits_start);
    const std::string_view digits = last_reference.substr(digits_start);
    long long number = 0;
    if (prefix.empty() || digits.empty() ||
        std::from_chars(digits.data(), digits.data() + digits.size(), number).ec != std::errc{} ||
        number <= 0)
        return std::nullopt;
    for (long long n = number + 1;; ++n) {
        std::string candidate = std::string(prefix) + std::to_string(n);
        // Deleted records count as well, so a proposal does not reuse their references, although
        // CheckReference would let the user type one.
        if (!RefUsed(records, candidate, true))
            return candidate;
    }
}

// Has three cases: a new part, several parts and one existing part. Throws out_of_range when the
// setup's index has no record.
AddPartForm OpeningForm(const std::vector<part_info>& records, const AddPartSetup& setup,
                        Units units, const AddPartMemory& memory) {
    AddPartForm form;
    if (!setup.index) {
        // The last footprint is offered only together with a proposed reference; otherwise both
        // boxes open empty.
        if (const auto proposed = ProposedReference(memory.last_reference, records)) {
            form.reference = *proposed;
            form.footprint = memory.last_footprint;
        }
        // A new part opens in MIL whatever units the caller passes.
        form.units = MIL;
        form.placement = setup.standalone ? Placement::DragToPosition : Placement::OffBoard;
        form.x = ShowPosition(0, MIL);
        form.y = ShowPosition(0, MIL);
        return form;
    }
    const part_info& record = Record(records, *setup.index);
    form.units = units;
    // Only a placeholder reference and zero positions are shown; the other texts stay blank
    // because the parts may differ in them.
    if (setup.several) {
        form.reference = Say(AddPartText::tr("multiple"));
        form.x = ShowPosition(0, units);
        form.y = ShowPosition(0, units);
        return form;
    }
    form.reference = record.ref_des;
    form.package = record.package;
    form.value = record.value;
    form.value_visible = record.value_vis;
    if (record.shape)
        form.footprint = record.shape->name;
    form.x = ShowPosition(record.x, units);
    form.y = ShowPosition(record.y, units);
    form.side = record.side == 1 ? 1 : 0;
    // The angle shown allows for the footprint's centroid angle and the side. Dividing by 90 gives
    // the list index, so 180 selects item 2; ApplyAddPartForm converts back with
    // internal_part_angle.
    form.angle_index =
        reported_part_angle(record.angle, CentroidAngle(record.shape), record.side == 1) / 90;
    form.placement = Placement::Set;
    return form;
}

// Starts from the defaults of AddPartControls and changes only what the setup rules out.
AddPartControls EnabledControls(const AddPartSetup& setup, Placement placement) {
    AddPartControls c;
    if (setup.several && setup.index) {
        c.reference = false;
        c.footprint = (setup.field_mask & PART_FIELD_FOOTPRINT) != 0;
        c.package = (setup.field_mask & PART_FIELD_PACKAGE) != 0;
        c.value = (setup.field_mask & PART_FIELD_VALUE) != 0;
        c.value_visible = c.drag_to_position = c.off_board = c.set = c.position = false;
        return c;
    }
    // An existing part can be neither dragged nor put off-board from here, and a new one from the
    // part list cannot be dragged.
    if (setup.index)
        c.drag_to_position = c.off_board = false;
    else if (!setup.standalone)
        c.drag_to_position = false;
    c.position = placement == Placement::Set;
    return c;
}

std::string PositionText(Length length, Units units) {
    return number_to_text(static_cast<double>(length) / LengthFieldFactor(units));
}

// Text and shown text start out equal, which is how ReadPosition recognizes an untouched box.
PositionBox ShowPosition(Length length, Units units) {
    std::string text = PositionText(length, units);
    return {length, text, text};
}

// The shown text may be rounded, so an unedited box returns its stored length instead of being
// parsed. Opening a part and pressing OK therefore does not shift it.
LengthReading ReadPosition(const PositionBox& box, Units units) {
    if (box.text == box.shown)
        return {box.length, {}};
    return ReadLengthText(box.text, units);
}

// Reads the box in the old units and shows the same length in the new ones. Text that cannot be
// read gives nothing and moves the reason to `message`, which may be null.
std::optional<PositionBox> ChangeUnits(const PositionBox& box, Units from, Units to,
                                       std::string* message) {
    LengthReading reading = ReadPosition(box, from);
    if (!reading.length) {
        if (message)
            *message = std::move(reading.message);
        return std::nullopt;
    }
    return ShowPosition(*reading.length, to);
}

// Reports the first rule the reference breaks; an empty message means it passed. Blanks at the
// ends are dropped, so " U1 " becomes "U1", but a space inside is refused, as is a dot, which
// separates part and pin in "REF.PIN". The part's own record and deleted ones do not count as
// duplicates.
ReferenceCheck CheckReference(std::string_view typed, const std::vector<part_info>& records,
                              std::optional<int> index) {
    ReferenceCheck check{std::string(Trimmed(typed)), {}};
    const std::string& ref = check.reference;
    if (ref.empty())
        check.message = Say(AddPartText::tr("Illegal reference designator"));
    else if (ref.find_first_of(". ") != std::string::npos)
        check.message = Say(AddPartText::tr("Illegal reference designator \"%1\"").arg(Q(ref)));
    else if (RefUsed(records, ref, false,
                     index ? std::optional<std::size_t>(static_cast<std::size_t>(*index))
                           : std::nullopt))
        check.message = Say(AddPartText::tr("Duplicate reference: %1 already used").arg(Q(ref)));
    else if (TooLongForTheFile(ref,
                               index ? records.at(static_cast<std::size_t>(*index)).part : nullptr))
        check.message = Say(AddPartText::tr("Reference designator \"%1\" too long").arg(Q(ref)));
    return check;
}

// Applies the form in a fixed order: first the checks that can refuse it without touching
// anything, then the footprint, and last the remaining fields of the record. When several parts
// are edited, only fields in the mask are written.
AddPartResult ApplyAddPartForm(const AddPartForm& form, const AddPartSetup& setup,
                               std::vector<part_info>& records, FootprintCache& cache,
                               const PreviewChoice& choice, AddPartMemory& memory,
                               const AddPartServices& services) {
    // Called only for its bounds check, so a bad index throws before anything is changed.
    if (setup.index)
        Record(records, *setup.index);
    else if (setup.several)
        throw std::out_of_range("several parts without a record");
    Prompter& prompter = services.prompter;
    const auto refuse = [&](const std::string& message, AddPartField focus) {
        prompter.Message(message);
        return AddPartResult{false, focus, std::nullopt};
    };

    // 1. Reference.
    ReferenceCheck ref{form.reference, {}};
    // For several parts the reference is only the placeholder from OpeningForm and is neither
    // checked nor stored.
    if (!setup.several) {
        ref = CheckReference(form.reference, records, setup.index);
        if (!ref.message.empty())
            return refuse(ref.message, AddPartField::Reference);
    }
    // 2. Value.
    if (form.value.find('@') != std::string::npos)
        return refuse(Say(AddPartText::tr("Value cannot contain \"@\"")), AddPartField::Value);
    if (part_value_too_long(form.value))
        return refuse(Say(AddPartText::tr("Value is too long: a value may have at most %1 "
                                          "characters")
                              .arg(PART_VALUE_MAX)),
                      AddPartField::Value);
    // The position is read before anything changes, so that a refused box leaves the records
    // and the cache as they were.
    Length x = 0;
    Length y = 0;
    if (!setup.several) {
        const LengthReading read_x = ReadPosition(form.x, form.units);
        if (!read_x.length)
            return refuse(read_x.message, AddPartField::X);
        const LengthReading read_y = ReadPosition(form.y, form.units);
        if (!read_y.length)
            return refuse(read_y.message, AddPartField::Y);
        x = *read_x.length;
        y = *read_y.length;
    }

    // 3. Footprint.
    const bool several = setup.several;
    const CShape* chosen = nullptr;
    bool footprint_changed = false;
    // For a new part this is the place that emplace_back will fill: with five records, index 5.
    std::size_t index = setup.index ? static_cast<std::size_t>(*setup.index) : records.size();
    if (!several || (setup.field_mask & PART_FIELD_FOOTPRINT)) {
        const FootprintStep step =
            ChooseFootprint(form.footprint, ref.reference, setup, records, cache, choice, services);
        // ChooseFootprint has already shown its message or asked its question, so nothing more is
        // said here.
        if (!step.passed)
            return {false, AddPartField::Footprint, std::nullopt};
        chosen = step.chosen;
        // Set where it stands, the part must keep every point of its footprint a Length.
        if (!several && form.placement == Placement::Set &&
            !footprint_fits_at(*chosen, {{x, y},
                                         form.side,
                                         internal_part_angle(form.angle_index * 90,
                                                             CentroidAngle(chosen),
                                                             form.side == 1)}))
            return refuse(Say(AddPartText::tr("At this position the part would reach beyond "
                                              "the range of coordinates.")),
                          AddPartField::X);
        if (setup.index) {
            const CShape* old = records[index].shape;
            // Asks only when pins would be lost: going from 14 pins to 8 asks, from 8 to 14 does
            // not.
            if (old && chosen->GetNumPins() < old->GetNumPins() &&
                prompter.Ask(
                    Say(AddPartText::tr("Warning: %1 has fewer pins than %2\nDo you really want to "
                                        "replace it ? ")
                            .arg(Q(form.footprint), Q(old->name))),
                    PromptButtons::YesNo) != PromptAnswer::Yes)
                return {false, AddPartField::Footprint, old->name};
        } else {
            records.emplace_back();
            // Remembered only for new parts, so that the next one is offered the following number
            // and the same footprint.
            memory.last_reference = ref.reference;
            memory.last_footprint = chosen->name;
        }
        part_info& record = records[index];
        // Compares addresses, so a footprint overwritten in place does not count here;
        // ChooseFootprint marks that case with shape_changed.
        footprint_changed = record.shape != chosen;
        TakeFootprint(record, *chosen);
    }
    // Taken anew because emplace_back may have moved the records. The index is valid here: a new
    // part always goes through the footprint step, which adds its record.
    part_info& record = records[index];

    // 4. Package, 5. value.
    bool package_changed = false;
    // The comparison also decides about the question below, which is asked only if the package or
    // footprint really changed.
    if ((!several || (setup.field_mask & PART_FIELD_PACKAGE)) && form.package != record.package) {
        record.package = form.package;
        package_changed = true;
    }
    if (!several || (setup.field_mask & PART_FIELD_VALUE)) {
        record.value = form.value;
        if (!several)
            record.value_vis = form.value_visible;
    }

    // 6. From the part list, a new footprint or package may go to every part of the package.
    if (!setup.standalone && chosen && !form.package.empty() &&
        (package_changed || footprint_changed) &&
        prompter.Ask(
            Say(AddPartText::tr("Do you want to assign footprint \"%1\"\nto all instances of "
                                "package \"%2\" ?")
                    .arg(Q(chosen->name), Q(form.package))),
            PromptButtons::YesNo) == PromptAnswer::Yes)
        for (part_info& r : records)
            if (r.package == form.package)
                TakeFootprint(r, *chosen);

    // 7. Placement of one part.
    if (!several) {
        // Everything that could refuse the form lies behind, so the fields of a single part are
        // written without further tests.
        record.ref_des = ref.reference;
        record.x = x;
        record.y = y;
        record.side = form.side;
        // Uses record.shape, which the footprint step has already set, because the stored angle
        // depends on the centroid angle of the new footprint.
        record.angle =
            internal_part_angle(form.angle_index * 90, CentroidAngle(record.shape), form.side == 1);
        // OK on a record marked deleted brings the part back.
        record.deleted = false;
        record.bOffBoard = form.placement == Placement::OffBoard;
    }
    return {true, AddPartField::None, std::nullopt};
}

// Reads one footprint from its library file, starting at the offset the folder's index holds for
// it. On failure it shows the reader's message, or a general one if there is none, and returns
// false.
bool ReadLibraryFootprint(CShape& preview, const CFootLibFolder& folder, int library, int footprint,
                          Prompter& prompter) {
    const std::string& name = folder.GetFootprintName(library, footprint);
    const std::string& path = folder.GetFullPath(library);
    const FootprintRead read =
        preview.MakeFromFile(path, folder.GetFootprintOffset(library, footprint), name, prompter);
    if (read == FootprintReadResult::Ok)
        return true;
    prompter.Message(
        read.message.empty()
            ? Say(AddPartText::tr("Unable to read footprint \"%1\" from library \"%2\"")
                      .arg(Q(name), Q(path)))
            : read.message);
    // Leaves no half-read shape behind: ChooseFootprint refuses an empty preview, so it cannot get
    // into the cache.
    preview.Clear();
    return false;
}
