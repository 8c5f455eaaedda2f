// The Add/Edit Part dialog's rules without a screen: the proposed reference, the refused
// references and values, the position boxes in both units, and OK's footprint steps over a
// small library folder, with the duplicate-name question answered from the test.

#include "app/AddPartRules.h"

#include "foundation/text/NumberText.h"

#include "model/footprints/FootLib.h"
#include "model/footprints/Shape.h"
#include "model/nets/NetTypes.h"
#include "model/parts/PartList.h"
#include "platform/Log.h"
#include "support/ScriptedPrompter.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// Sets only the reference and the deleted flag; the tests fill in whatever else they rely on.
part_info Record(std::string ref, bool deleted = false) {
    part_info record;
    record.ref_des = std::move(ref);
    record.deleted = deleted;
    return record;
}

// After R12 the number 13 is in use, and 14 counts as used although its record is deleted, so R15
// is proposed. Only the digits at the end are counted up, which turns C0x9 into C0x10. A name
// without letters, without a number or with the number 0 gives no proposal.
TEST(AddPartRules, ProposesTheNextFreeNumberAfterTheLastReference) {
    const std::vector<part_info> records{Record("R13"), Record("R14", true), Record("C1")};
    struct Row {
        const char* last;
        std::optional<std::string> proposed;
    };
    const Row rows[] = {
        {"R12", "R15"},      {"C0x9", "C0x10"},    {"12", std::nullopt},
        {"R", std::nullopt}, {"R0", std::nullopt}, {"", std::nullopt},
    };
    for (const Row& row : rows)
        EXPECT_EQ(ProposedReference(row.last, records), row.proposed) << row.last;
}

// The index names the record being edited, and none means a new part. That record is left out of
// the duplicate search, so R1 may keep its name at index 0 while R2 is refused there. An empty
// message means accepted; the trimmed reference is returned in either case. Unlike in the
// proposal, a deleted record does not hold its reference here.
TEST(AddPartRules, ReferencesAreTrimmedAndRefusedWithTheirMessages) {
    const std::vector<part_info> records{Record("R1"), Record("R2"), Record("R3", true)};
    struct Row {
        const char* typed;
        std::optional<int> index;
        const char* reference;
        const char* message;
    };
    const Row rows[] = {
        {"  R9 ", std::nullopt, "R9", ""},
        {"", std::nullopt, "", "Illegal reference designator"},
        {"   ", 0, "", "Illegal reference designator"},
        {"R 9", std::nullopt, "R 9", "Illegal reference designator \"R 9\""},
        {"R.9", std::nullopt, "R.9", "Illegal reference designator \"R.9\""},
        {"R2", std::nullopt, "R2", "Duplicate reference: R2 already used"},
        {"R2", 0, "R2", "Duplicate reference: R2 already used"},
        {"R1", 0, "R1", ""},            // its own reference
        {"R3", std::nullopt, "R3", ""}, // a deleted record's
        {"r1", std::nullopt, "r1", ""}, // case counts
    };
    for (const Row& row : rows) {
        const ReferenceCheck check = CheckReference(row.typed, records, row.index);
        EXPECT_EQ(check.reference, row.reference) << row.typed;
        EXPECT_EQ(check.message, row.message) << row.typed;
    }
}

// The project file reads a reference back cut at 39 characters, and a net pin "REF.PIN" too.
TEST(AddPartRules, AReferenceTheProjectFileWouldCutIsRefused) {
    CShape shape;
    shape.name = "SO8";
    // Two names of different length, so that the test can tell whether the length of the connected
    // pin is what counts.
    for (const char* pin : {"1", "12"})
        shape.pins.push_back(padstack{.name = pin});
    cnet net;
    cpart u1;
    u1.ref_des = "U1";
    u1.shape = &shape;
    u1.m_arrPartPins.resize(2);
    u1.m_arrPartPins[1].net = &net; // pin "12" is on a net, pin "1" on none
    std::vector<part_info> records{Record("U1"), Record("R1")};
    // Only U1 gets a part and with it a connected pin; R1 has none, so only the length of the
    // reference itself limits it.
    records[0].part = &u1;
    // 36 characters, the dot and "12" make exactly 39. With one more Q the pin text has 40
    // characters and U1 is refused, although the reference alone, at 37, would be short enough.
    const std::string ref36(36, 'Q');
    const std::string ref39(39, 'Q');
    struct Row {
        std::string typed;
        std::optional<int> index;
        std::string message;
    };
    const Row rows[] = {
        {ref39, std::nullopt, ""},
        {ref39 + "Q", std::nullopt, "Reference designator \"" + ref39 + "Q\" too long"},
        {ref39, 1, ""}, // a part on no net
        {ref36, 0, ""}, // "...Q.12" is 39 characters
        {ref36 + "Q", 0, "Reference designator \"" + ref36 + "Q\" too long"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(CheckReference(row.typed, records, row.index).message, row.message)
            << row.typed << " " << row.index.value_or(-1);
}

TEST(AddPartRules, UntouchedPositionBoxesKeepTheirNanometresInEitherUnit) {
    // Half a mil shows as such, and is kept when the box is not touched.
    PositionBox box = ShowPosition(12700, MIL);
    // A mil is 25400 nm, so 12700 nm is 0.5 mil, or 0.0127 mm below.
    EXPECT_EQ(box.shown, "0.5");
    EXPECT_EQ(ReadPosition(box, MIL).length, 12700);
    EXPECT_EQ(ShowPosition(12700, MM).shown, "0.0127");

    // A length that four decimals cannot show comes back exact through both units.
    box = ShowPosition(123457, MIL);
    EXPECT_EQ(box.shown, "4.8605");
    std::optional<PositionBox> mm = ChangeUnits(box, MIL, MM, nullptr);
    ASSERT_TRUE(mm);
    EXPECT_EQ(mm->shown, "0.1235");
    // Read from its text, 0.1235 mm would be 123500 nm. Getting 123457 back shows that the stored
    // length is used as long as the text is still the one shown.
    EXPECT_EQ(ReadPosition(*mm, MM).length, 123457);

    // Typed text is read in the box's units.
    box.text = "100";
    mm = ChangeUnits(box, MIL, MM, nullptr);
    ASSERT_TRUE(mm);
    // The text now differs from the shown 4.8605, so it is parsed: 100 mil is 2540000 nm, or 2.54
    // mm.
    EXPECT_EQ(mm->shown, "2.54");
    EXPECT_EQ(mm->length, 2540000);
    box.text = "-1.5";
    EXPECT_EQ(ReadPosition(box, MM).length, -1500000);

    // Beyond the range of lengths: refused, never narrowed.
    box.text = "1000000";
    std::string message;
    // 1000000 mil is 25400000000 nm, far above the 32-bit maximum of 2147483647.
    EXPECT_FALSE(ChangeUnits(box, MIL, MM, &message));
    EXPECT_FALSE(message.empty());
    // In millimetres this is -3000000000 nm, below the 32-bit minimum.
    box.text = "-3000";
    EXPECT_FALSE(ReadPosition(box, MM).length);
}

// The braces of a setup hold the index of the edited record (none for a new part), a flag that
// makes a new part start as DragToPosition when true and OffBoard when false, whether several
// parts are edited at once, and the fields that such an edit may change.
TEST(AddPartRules, OpeningFormsAndTheControlsTheyOffer) {
    std::vector<part_info> records{Record("R1"), Record("R2")};
    records[1].value = "1k";
    records[1].package = "0603";
    records[1].value_vis = true;
    records[1].x = 12700;
    records[1].side = 1;
    records[1].angle = 90;
    // The last reference is R1 and R2 is in use, so the new part is offered R3.
    AddPartMemory memory{"R1", "R 0603", false};

    const AddPartForm added = OpeningForm(records, {std::nullopt, true, false, 0}, MM, memory);
    EXPECT_EQ(added.reference, "R3");
    EXPECT_EQ(added.footprint, "R 0603");
    // The new part opens in mils although MM is passed in, while the edited record below shows its
    // 12700 nm in millimetres.
    EXPECT_EQ(added.units, MIL);
    EXPECT_EQ(added.x.shown, "0");
    EXPECT_EQ(added.placement, Placement::DragToPosition);
    EXPECT_EQ(OpeningForm(records, {std::nullopt, false, false, 0}, MM, memory).placement,
              Placement::OffBoard);

    const AddPartForm edited = OpeningForm(records, {1, true, false, 0}, MM, memory);
    EXPECT_EQ(edited.reference, "R2");
    EXPECT_EQ(edited.value, "1k");
    EXPECT_TRUE(edited.value_visible);
    EXPECT_EQ(edited.footprint, ""); // a record without footprint
    EXPECT_EQ(edited.x.shown, "0.0127");
    EXPECT_EQ(edited.side, 1);
    // The form keeps the angle as a number of quarter turns, hence the division by 90. The middle
    // argument is the footprint's centroid angle, 0 here because the record has no footprint.
    EXPECT_EQ(edited.angle_index, reported_part_angle(90, 0, true) / 90);
    EXPECT_EQ(edited.placement, Placement::Set);

    const AddPartSetup several{1, false, true, PART_FIELD_VALUE};
    const AddPartForm multiple = OpeningForm(records, several, MM, memory);
    // With several parts the form shows a placeholder instead of the reference, and it leaves the
    // value empty even though record 1 has one.
    EXPECT_EQ(multiple.reference, "multiple");
    EXPECT_EQ(multiple.value, "");
    // Two records make 0 and 1 the valid indices, so 2 is the first one refused.
    EXPECT_THROW(OpeningForm(records, {2, true, false, 0}, MM, memory), std::out_of_range);

    // The flags are positional and only the fourth, the value, is on; a new member placed before
    // it would shift the meaning of this line.
    AddPartControls only_value{false, false, false, true, false, false, false, false, false};
    EXPECT_EQ(EnabledControls(several, Placement::Set), only_value);
    // Starts from the default and switches off what each case withdraws. The same object is
    // carried on to the OffBoard case, which therefore lacks both the position boxes and the drag
    // choice.
    AddPartControls new_part;
    new_part.position = false;
    EXPECT_EQ(EnabledControls({std::nullopt, true, false, 0}, Placement::DragToPosition), new_part);
    new_part.drag_to_position = false;
    EXPECT_EQ(EnabledControls({std::nullopt, false, false, 0}, Placement::OffBoard), new_part);
    AddPartControls existing;
    existing.drag_to_position = existing.off_board = false;
    EXPECT_EQ(EnabledControls({0, true, false, 0}, Placement::Set), existing);
}

/// A library folder holding the test library, a cache, the records of two parts that use
/// the cached "NM_SMD", and a duplicate-name question answered from `duplicate_answer`.
class AddPartOk : public ::testing::Test {
protected:
    // The order matters: the library file must be in the folder before it is indexed, and Cache()
    // needs the index to find its footprint. Both records point at the one cached shape, as parts
    // sharing a footprint do. The tests count from here: two records and one cached footprint.
    AddPartOk() {
        std::filesystem::copy_file(CORVANE_TEST_DATA "/footprints/library.cvl",
                                   (temp / "library.cvl"));
        folder.IndexAllLibs(temp.Path().string(), log, prompter);
        CShape& cached = Cache("NM_SMD");
        for (const char* ref : {"U1", "U2"}) {
            part_info& record = records.emplace_back(Record(ref));
            record.shape = &cached;
            record.package = "SOT";
        }
        preview.Clear();
    }

    // The search result is used unchecked, so the name must be one that the test library contains.
    int FootprintIndex(const char* name) const {
        return folder.SearchFileForFootprint(name)->footprint;
    }

    // The cache owns the shape and the returned reference points into it. Calling this again for
    // the same name destroys the earlier shape, to which records may still point.
    CShape& Cache(const char* name) {
        auto shape = std::make_unique<CShape>();
        EXPECT_TRUE(ReadLibraryFootprint(*shape, folder, 0, FootprintIndex(name), prompter));
        return *(cache[name] = std::move(shape));
    }

    /// The tree chose library footprint `name`.
    void Choose(const char* name) {
        // A failed ASSERT returns only from this helper, so the calling test goes on after it.
        // Library 0 is the one file in the folder.
        ASSERT_TRUE(ReadLibraryFootprint(preview, folder, 0, FootprintIndex(name), prompter));
    }

    // The form is opened as for a new part in mils and then overwritten, so a test states only
    // what differs. It starts as DragToPosition; tests that need another placement set it
    // themselves.
    AddPartForm NewPart(const char* ref, const char* footprint) {
        AddPartForm form = OpeningForm(records, {std::nullopt, true, false, 0}, MIL, memory);
        form.reference = ref;
        form.footprint = footprint;
        return form;
    }

    // Presses OK: the records, the cache and the memory of the fixture are changed in place, so
    // later calls in a test build on earlier ones. The callback keeps each explanation in asked
    // and replies with duplicate_answer, which lets a test check both whether the question came
    // and what the reply led to.
    AddPartResult Ok(const AddPartForm& form, const AddPartSetup& setup) {
        const AddPartServices services{prompter, [this](const std::string& explanation) {
                                           asked.push_back(explanation);
                                           return duplicate_answer;
                                       }};
        return ApplyAddPartForm(form, setup, records, cache, {preview, from_cache}, memory,
                                services);
    }

    TempFolder temp;
    ScriptedPrompter prompter;
    StringLog log;
    CFootLibFolder folder;
    // Owns the shapes that the records refer to by plain pointer. It is declared before the
    // records, so it is destroyed after them.
    FootprintCache cache;
    CShape preview;
    // Whether preview was picked from the cache instead of a library; Ok() passes it on together
    // with preview.
    bool from_cache = false;
    AddPartMemory memory;
    std::vector<part_info> records;
    // No value stands for Cancel in the duplicate-name question.
    std::optional<DuplicateFootprintChoice> duplicate_answer;
    std::vector<std::string> asked;
};

TEST_F(AddPartOk, ANewPartTakesTheLibraryFootprintIntoTheCache) {
    // MM_UNITS is not cached yet, so the only source for it is the preview filled here.
    Choose("MM_UNITS");
    AddPartForm form = NewPart(" R7 ", "MM_UNITS");
    form.value = "4k7";
    form.placement = Placement::OffBoard;
    const AddPartResult result = Ok(form, {std::nullopt, true, false, 0});
    ASSERT_TRUE(result.accepted) << ::testing::PrintToString(prompter.messages);
    ASSERT_EQ(records.size(), 3u);
    const part_info& added = records.back();
    ASSERT_TRUE(cache.contains("MM_UNITS"));
    // The record must point at the cache's own object; a pointer to preview would change with the
    // next choice in the tree.
    EXPECT_EQ(added.shape, cache["MM_UNITS"].get());
    EXPECT_EQ(added.shape->name, "MM_UNITS");
    EXPECT_EQ(added.ref_des, "R7");
    EXPECT_EQ(added.value, "4k7");
    // The form gives no text size, so the record takes it from the footprint.
    EXPECT_EQ(added.ref_size, added.shape->ref_text.size);
    EXPECT_TRUE(added.bOffBoard);
    // OK fills in only the record; no part has been attached to it yet.
    EXPECT_EQ(added.part, nullptr);
    EXPECT_EQ(memory.last_reference, "R7");
    EXPECT_EQ(memory.last_footprint, "MM_UNITS");
    EXPECT_TRUE(prompter.messages.empty());
}

// Each row has one fault, so the focus and the message can be traced to it. Nothing is chosen in
// the tree: NM_SMD is found in the cache and passes the footprint step, while NOT_THERE is in
// neither place.
TEST_F(AddPartOk, RefusalsTellTheirMessageAndChangeNothing) {
    struct Row {
        const char* ref;
        const char* value;
        const char* footprint;
        const char* x;
        AddPartField focus;
        const char* message;
    };
    // Must outlive the rows, which keep only a pointer to its characters.
    const std::string too_long(PART_VALUE_MAX + 1, 'x');
    const Row rows[] = {
        {"U1", "", "NM_SMD", "0", AddPartField::Reference, "Duplicate reference: U1 already used"},
        {"U3", "a@b", "NM_SMD", "0", AddPartField::Value, "Value cannot contain \"@\""},
        {"U3", too_long.c_str(), "NM_SMD", "0", AddPartField::Value,
         "Value is too long: a value may have at most 1000 characters"},
        {"U3", "", "NOT_THERE", "0", AddPartField::Footprint, "Error: No footprint selected"},
        {"U3", "", "", "0", AddPartField::Footprint, "Error: No footprint selected"},
        {"U3", "", "NM_SMD", "99999999", AddPartField::X, ""},
        {"U3", "", "NM_SMD", "84546", AddPartField::X,
         "At this position the part would reach beyond the range of coordinates."},
    };
    for (const Row& row : rows) {
        prompter.messages.clear();
        AddPartForm form = NewPart(row.ref, row.footprint);
        form.value = row.value;
        // Set is the placement for which the position boxes are enabled, so the rows with a bad x
        // need it. 84546 mil is 2147468400 nm, a valid length by itself, but only 15247 nm remain
        // to the 32-bit maximum and the pads reach further than that. 99999999 mil is already too
        // large as a length.
        form.placement = Placement::Set;
        form.x.text = row.x;
        const AddPartResult result = Ok(form, {std::nullopt, false, false, 0});
        EXPECT_FALSE(result.accepted) << row.ref;
        EXPECT_EQ(result.focus, row.focus) << row.ref;
        ASSERT_EQ(prompter.messages.size(), 1u) << row.ref;
        // An empty message in a row means that some message must appear but its wording is not
        // fixed here.
        if (*row.message)
            EXPECT_EQ(prompter.messages[0], row.message);
        // Both counts are those the constructor left, so a refusal has added neither a record nor
        // a cached footprint.
        EXPECT_EQ(records.size(), 2u);
        EXPECT_EQ(cache.size(), 1u);
    }
}

TEST_F(AddPartOk, AnotherVersionOfACachedFootprintAsksBeforeItReplacesIt) {
    Choose("NM_SMD");
    preview.author = "someone else"; // the library's version differs from the cached one
    // Kept through all three answers to tell a shape overwritten in place from one exchanged for a
    // new object.
    const CShape* cached = cache["NM_SMD"].get();

    duplicate_answer = std::nullopt; // Cancel keeps the dialog open
    EXPECT_FALSE(Ok(NewPart("U3", "NM_SMD"), {std::nullopt, true, false, 0}).accepted);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_THAT(asked[0], HasSubstr("A footprint named \"NM_SMD\"\r\nis already in use"));
    EXPECT_NE(cached->author, "someone else");

    // Not replacing stores the library's version under the new name. The cached NM_SMD, and with
    // it U1 and U2, stays as it was.
    duplicate_answer = DuplicateFootprintChoice{false, "NM_SMD_2"};
    ASSERT_TRUE(Ok(NewPart("U3", "NM_SMD"), {std::nullopt, true, false, 0}).accepted);
    EXPECT_EQ(records.back().shape, cache["NM_SMD_2"].get());
    EXPECT_EQ(records.back().shape->name, "NM_SMD_2");
    EXPECT_EQ(records.back().shape->author, "someone else");
    EXPECT_NE(cached->author, "someone else");

    duplicate_answer = DuplicateFootprintChoice{true, ""};
    ASSERT_TRUE(Ok(NewPart("U4", "NM_SMD"), {std::nullopt, true, false, 0}).accepted);
    // The cached object keeps its address and takes the new content, so the pointers held by U1
    // and U2 stay valid and show the replaced footprint. Their records are marked as changed for
    // that reason.
    EXPECT_EQ(records.back().shape, cached);
    EXPECT_EQ(cached->author, "someone else");
    EXPECT_TRUE(records[0].shape_changed);
    EXPECT_TRUE(records[1].shape_changed);
    EXPECT_FALSE(records[2].shape_changed); // it uses NM_SMD_2
    // One question for each of the three calls, the cancelled one included.
    EXPECT_EQ(asked.size(), 3u);
}

TEST_F(AddPartOk, TheCacheItselfOrAnIdenticalOrOtherLibraryFootprintAsksNothing) {
    // Identical to the cached one.
    Choose("NM_SMD");
    ASSERT_TRUE(Ok(NewPart("U3", "NM_SMD"), {std::nullopt, true, false, 0}).accepted);
    // Chosen in the local cache, however it differs.
    preview.author = "changed";
    // With this set the differing author raises no question, unlike in the test above, where the
    // same kind of difference came from a library.
    from_cache = true;
    ASSERT_TRUE(Ok(NewPart("U4", "NM_SMD"), {std::nullopt, true, false, 0}).accepted);
    // A cached name typed while the tree shows another footprint: the cached one is used
    // and keeps its content and name.
    from_cache = false;
    Choose("MM_UNITS");
    ASSERT_TRUE(Ok(NewPart("U5", "NM_SMD"), {std::nullopt, true, false, 0}).accepted);
    EXPECT_EQ(cache["NM_SMD"]->name, "NM_SMD");
    // The edit was made to preview alone, and choosing from the cache does not write it back.
    EXPECT_NE(cache["NM_SMD"]->author, "changed");
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(records.back().shape, cache["NM_SMD"].get());
}

TEST_F(AddPartOk, EditingAPartFewerPinsAskAndTheOldNameComesBack) {
    Choose("MM_UNITS"); // 2 pins against NM_SMD's 3
    AddPartForm form = OpeningForm(records, {0, true, false, 0}, MIL, memory);
    form.footprint = "MM_UNITS";
    // Answers are scripted before the call that asks, since Ok() returns only after the question
    // has been dealt with.
    prompter.Script({PromptAnswer::No});
    AddPartResult result = Ok(form, {0, true, false, 0});
    EXPECT_FALSE(result.accepted);
    // The refused form hands back the name of the footprint still in use, so the box can show it
    // again.
    EXPECT_EQ(result.footprint_text, "NM_SMD");
    EXPECT_THAT(prompter.messages,
                ElementsAre("Warning: MM_UNITS has fewer pins than NM_SMD\nDo you really want "
                            "to replace it ? "));

    prompter.Script({PromptAnswer::Yes});
    form.side = 1;
    form.angle_index = 1;
    // 0.5 mil, which is the 12700 nm expected below; angle index 1 stands for 90 degrees.
    form.x.text = "0.5";
    result = Ok(form, {0, true, false, 0});
    ASSERT_TRUE(result.accepted);
    EXPECT_EQ(records[0].shape, cache["MM_UNITS"].get());
    EXPECT_EQ(records[0].x, 12700);
    EXPECT_EQ(records[0].side, 1);
    // The record stores the internal angle, so the 90 degrees of the form are converted with the
    // new footprint's centroid angle and the side before comparing.
    EXPECT_EQ(records[0].angle, internal_part_angle(90, records[0].shape->centroid.angle, true));
    EXPECT_EQ(records.size(), 2u);
}

// The false flag in the setup is what sets this apart from the edit above, where a changed
// footprint brought no question about the package.
TEST_F(AddPartOk, FromThePartListANewPackageFootprintMayGoToTheWholePackage) {
    records.push_back(Record("U9", true));
    records.back().package = "SO8";
    Choose("MIL_ALL_PADS");
    AddPartForm form = OpeningForm(records, {0, false, false, 0}, MIL, memory);
    form.footprint = "MIL_ALL_PADS";
    // Record 0 moves from SOT to SO8 and so joins the deleted U9 in that package. U2 stays in SOT,
    // which is why its footprint must not change.
    form.package = "SO8";
    prompter.Script({PromptAnswer::Yes});
    ASSERT_TRUE(Ok(form, {0, false, false, 0}).accepted);
    EXPECT_THAT(prompter.messages, ElementsAre("Do you want to assign footprint "
                                               "\"MIL_ALL_PADS\"\nto all instances of package "
                                               "\"SO8\" ?"));
    const CShape* chosen = cache["MIL_ALL_PADS"].get();
    EXPECT_EQ(records[0].shape, chosen);
    EXPECT_EQ(records[2].shape, chosen); // deleted records too
    EXPECT_NE(records[1].shape, chosen);

    // Several parts with only the value: neither footprint nor package, no question.
    prompter.messages.clear();
    AddPartForm several = OpeningForm(records, {1, false, true, PART_FIELD_VALUE}, MIL, memory);
    // Only the value is in the field mask, so the placeholder reference and the other boxes of the
    // form must not reach the record.
    several.value = "NE555";
    ASSERT_TRUE(Ok(several, {1, false, true, PART_FIELD_VALUE}).accepted);
    EXPECT_EQ(records[1].value, "NE555");
    EXPECT_EQ(records[1].ref_des, "U2");
    EXPECT_EQ(records[1].package, "SOT");
    EXPECT_EQ(records[1].shape, cache["NM_SMD"].get());
    EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(AddPartOk, AFootprintThatCannotBeReadIsToldAndLeavesNoneChosen) {
    // Looked up while the library is still intact; the index in memory goes on naming the
    // footprint after the file is overwritten.
    const int index = FootprintIndex("NM_SMD");
    // The file changes after it was indexed: the offset no longer starts that footprint.
    std::ofstream((temp / "library.cvl"), std::ios::trunc) << "garbage\n";
    EXPECT_FALSE(ReadLibraryFootprint(preview, folder, 0, index, prompter));
    EXPECT_EQ(prompter.messages.size(), 1u);
    // The failed read leaves the empty shape behind, so no earlier or half-read footprint can be
    // taken by the next OK.
    EXPECT_EQ(preview.name, EMPTY_SHAPE_NAME);

    prompter.messages.clear();
    // OTHER is neither cached nor the name of the emptied preview. NM_SMD would not do here,
    // because the cache still holds it and OK would accept it.
    EXPECT_FALSE(Ok(NewPart("U3", "OTHER"), {std::nullopt, true, false, 0}).accepted);
    EXPECT_THAT(prompter.messages, ElementsAre("Error: No footprint selected"));
}

} // namespace
