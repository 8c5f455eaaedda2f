// The part list dialog's rules without a screen: the order of the rows under every sort code,
// the codes that heading clicks pick, the refusals of Edit and the fields that several parts
// take from the edited one.

#include "app/PartListRules.h"

#include "app/AddPartRules.h"
#include "model/footprints/Shape.h"
#include "model/parts/PartList.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

struct Fixture {
    Fixture() {
        a.name = "SO8";
        b.name = "0603";
        // ref, package, footprint, value
        Add("R2", "0603", &b, "10k");
        Add("R10", "0603", nullptr, "1k");
        Add("C1", "", &a, "100n");
        Add("r1", "SO", nullptr, "10k");
        Add("U1", "SO", &a, "NE555", true);
        Add("Ä1", "SO", &b, "z");
    }
    void Add(const char* ref, const char* package, const CShape* shape, const char* value,
             bool deleted = false) {
        part_info& r = records.emplace_back();
        r.ref_des = ref;
        r.package = package;
        r.shape = shape;
        r.value = value;
        r.deleted = deleted;
    }
    CShape a;
    CShape b;
    std::vector<part_info> records;
};

TEST(PartListRules, EverySortCodeOrdersByCodeUnitsAndKeepsTiesInRecordOrder) {
    const Fixture f;
    struct Row {
        int code;
        std::vector<int> order;
    };
    const Row rows[] = {
        // "C1" < "R10" < "R2" < "r1" < "Ä1"; the deleted U1 never shows.
        {SORT_REF_UP, {2, 1, 0, 3, 5}},
        {SORT_REF_DOWN, {5, 3, 0, 1, 2}},
        {SORT_PACKAGE_UP, {2, 0, 1, 3, 5}},
        {SORT_PACKAGE_DOWN, {3, 5, 0, 1, 2}},
        // No footprint sorts as the empty name, ahead of "0603" and "SO8".
        {SORT_FOOTPRINT_UP, {1, 3, 0, 5, 2}},
        {SORT_FOOTPRINT_DOWN, {2, 0, 5, 1, 3}},
        {SORT_VALUE_UP, {2, 0, 3, 1, 5}},
        {SORT_VALUE_DOWN, {5, 1, 0, 3, 2}},
    };
    for (const Row& row : rows)
        EXPECT_THAT(SortedPartRows(f.records, row.code), ElementsAreArray(row.order))
            << "code " << row.code;
}

TEST(PartListRules, ManyRowsWithoutFootprintSortAsAStrictOrder) {
    // Mixed rows with and without footprint: a comparison that called every row without one
    // equal to all others would let the sort's order depend on where they stand.
    Fixture f;
    for (int i = 0; i < 200; ++i)
        f.Add(("P" + std::to_string(i)).c_str(), "", i % 3 ? nullptr : (i % 2 ? &f.a : &f.b), "");
    const std::vector<int> order = SortedPartRows(f.records, SORT_FOOTPRINT_UP);
    for (std::size_t i = 1; i < order.size(); ++i) {
        const auto name = [&](int index) {
            const CShape* shape = f.records[static_cast<std::size_t>(index)].shape;
            return shape ? shape->name : std::string();
        };
        ASSERT_LE(name(order[i - 1]), name(order[i]));
        if (name(order[i - 1]) == name(order[i]))
            ASSERT_LT(order[i - 1], order[i]);
    }
}

TEST(PartListRules, HeadingClicksPickTheSortCode) {
    struct Click {
        PartColumn column;
        int code;
    };
    // From the opening order: Reference flips, the others go ascending then descending.
    const Click clicks[] = {
        {PartColumn::Reference, SORT_REF_DOWN},       {PartColumn::Reference, SORT_REF_UP},
        {PartColumn::Package, SORT_PACKAGE_UP},       {PartColumn::Value, SORT_VALUE_UP},
        {PartColumn::Value, SORT_VALUE_DOWN},         {PartColumn::Value, SORT_VALUE_UP},
        {PartColumn::ValueVisible, SORT_VALUE_UP},    {PartColumn::Footprint, SORT_FOOTPRINT_UP},
        {PartColumn::Footprint, SORT_FOOTPRINT_DOWN}, {PartColumn::Reference, SORT_REF_UP},
    };
    int code = SORT_REF_UP;
    for (const Click& click : clicks) {
        code = NextPartSortCode(code, click.column);
        EXPECT_EQ(code, click.code);
    }
}

TEST(PartListRules, EditRefusalsAndTheFieldsSeveralPartsTake) {
    EXPECT_EQ(EditRefusal(0, 7), "You have no part selected");
    EXPECT_EQ(EditRefusal(3, 0),
              "To edit multiple parts, please select Footprint, Package or Value");
    EXPECT_EQ(EditRefusal(1, 0), "");
    EXPECT_EQ(EditRefusal(3, MultiEditMask(false, false, true)), "");
    EXPECT_EQ(MultiEditMask(true, true, true), 7);

    Fixture f;
    f.records[0].ref_size = 1000;
    f.records[0].ref_width = 100;
    CopyEditedFields(f.records, 0, {0, 2, 3}, PART_FIELD_FOOTPRINT | PART_FIELD_VALUE);
    for (const int i : {2, 3}) {
        EXPECT_EQ(f.records[i].shape, &f.b);
        EXPECT_EQ(f.records[i].ref_size, 1000);
        EXPECT_EQ(f.records[i].ref_width, 100);
        EXPECT_EQ(f.records[i].value, "10k");
    }
    EXPECT_EQ(f.records[2].package, "");
    EXPECT_EQ(f.records[3].package, "SO");
    EXPECT_EQ(f.records[1].value, "1k"); // not selected
}

} // namespace
