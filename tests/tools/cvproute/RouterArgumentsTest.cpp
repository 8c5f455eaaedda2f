// The router tool's command line and the text forms of its design file.

#include "RouterArguments.h"
#include "SpecctraText.h"

#include "platform/Error.h"

#include <gtest/gtest.h>

namespace {

using Mode = RouterCommand::Mode;

// Each row is parsed and compared field by field. The -F digits do not map in order: -F1 gives 8,
// -F2 gives 12, -F3 gives 4, and no -F at all gives 0.
TEST(RouterArguments, ReadsEveryOptionTheDocumentPasses) {
    struct Case {
        std::vector<std::string> args;
        Mode mode;
        int from_to;
        bool verbose, info;
        int bounds, signals;
        std::string project, session;
    };
    // The polygon numbers of -U count from one on the command line and from zero in the command,
    // so -U2,3 becomes 1 and 2, the same 0 that a missing -U leaves being the first polygon. After
    // "--" a leading hyphen no longer marks an option, which is how "-t.cvp" passes as a file.
    const Case cases[] = {
        {{"/p.cvp"}, Mode::Design, 0, false, false, 0, 0, "/p.cvp", ""},
        {{"-F3", "-V", "-I", "/p.cvp"}, Mode::Design, 4, true, true, 0, 0, "/p.cvp", ""},
        {{"-F1", "-U2,3", "/a b.cvp"}, Mode::Design, 8, false, false, 1, 2, "/a b.cvp", ""},
        {{"-F2", "/p.cvp"}, Mode::Design, 12, false, false, 0, 0, "/p.cvp", ""},
        {{"-B", "-V", "/t.cvp", "/s.ses"}, Mode::Merge, 0, true, false, 0, 0, "/t.cvp", "/s.ses"},
        {{"-B", "--", "-t.cvp", "/s.ses"}, Mode::Merge, 0, false, false, 0, 0, "-t.cvp", "/s.ses"},
    };
    for (const Case& row : cases) {
        const RouterCommand c = ParseRouterArguments(row.args);
        EXPECT_EQ(c.mode, row.mode) << row.args.back();
        EXPECT_EQ(c.from_to, row.from_to) << row.args.back();
        EXPECT_EQ(c.verbose, row.verbose) << row.args.back();
        EXPECT_EQ(c.info_only, row.info) << row.args.back();
        EXPECT_EQ(c.bounds_poly, row.bounds) << row.args.back();
        EXPECT_EQ(c.signals_poly, row.signals) << row.args.back();
        EXPECT_EQ(c.project, row.project);
        EXPECT_EQ(c.session, row.session);
    }
    // Only the first entry spells out its type, because the element type of the range is deduced
    // from it and a nested braced list has none. The refused lines include a polygon number below
    // one, a -U with one number, two files without -B, one file with it, and -I together with -B.
    for (const std::vector<std::string>& bad : {std::vector<std::string>{},
                                                {"-X", "/p.cvp"},
                                                {"-U0,1", "/p.cvp"},
                                                {"-U1", "/p.cvp"},
                                                {"/a.cvp", "/b.cvp"},
                                                {"-B", "/t.cvp"},
                                                {"-B", "-I", "/t.cvp", "/s.ses"}})
        EXPECT_THROW(ParseRouterArguments(bad), CorvaneError) << bad.size();
}

TEST(SpecctraText, NamesAreQuotedWhereTheyNeedItAndLengthsAreMil) {
    EXPECT_EQ(SpecctraName("GND"), "GND");
    EXPECT_EQ(SpecctraName("V+ 5"), "\"V+ 5\"");
    EXPECT_EQ(SpecctraName("Net(1)"), "\"Net(1)\"");
    EXPECT_EQ(SpecctraName(""), "\"\"");
    EXPECT_EQ(SpecctraName("a-b"), "a-b");
    // A hyphen joins part and pin here, so a part name containing one is quoted, while the same
    // character in a plain name above is not.
    EXPECT_EQ(SpecctraPinRef("R-1", "2"), "\"R-1\"-2");
    EXPECT_EQ(SpecctraPinRef("U 1", "A 1"), "\"U 1\"-\"A 1\"");
    EXPECT_THROW(SpecctraName("say \"hi\""), CorvaneError);
    // One mil is 25400 units and the text keeps at most two decimals without trailing zeros:
    // 1000000 / 25400 = 39.37007... is written as 39.37.
    EXPECT_EQ(SpecctraMil(25400), "1");
    EXPECT_EQ(SpecctraMil(254), "0.01");
    EXPECT_EQ(SpecctraMil(127), "0.01"); // half a unit rounds away from zero
    EXPECT_EQ(SpecctraMil(126), "0");
    EXPECT_EQ(SpecctraMil(-38100), "-1.5");
    EXPECT_EQ(SpecctraMil(1000000), "39.37");
}

} // namespace
