#include "PlotImagerArguments.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Args = std::vector<std::string>;

TEST(PlotImagerArgumentsTest, ReadsTheResolutionTheMirrorAndBothFilesAsGiven) {
    struct Case {
        Args args;
        std::optional<PlotImagerArguments> parsed;
    };
    const std::vector<Case> cases{
        {{"-r", "600", "a b/top.grb", "a b/top.png"},
         PlotImagerArguments{600, false, "a b/top.grb", "a b/top.png"}},
        {{"-r600", "--mirror", "say \"x\".grb", "-out.png"},
         PlotImagerArguments{600, true, "say \"x\".grb", "-out.png"}},
        {{"-r", "600", "only.grb"}, std::nullopt},
        {{"-r", "600", "a.grb", "a.png", "extra"}, std::nullopt},
        {{"600", "a.grb", "a.png"}, std::nullopt},
        {{"-r", "0", "a.grb", "a.png"}, std::nullopt},
        {{"-r", "6x", "a.grb", "a.png"}, std::nullopt},
        {{"-r", "600", "--mirror", "", "a.png"}, std::nullopt},
        {{}, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<PlotImagerArguments> parsed = ParsePlotImagerArguments(c.args);
        ASSERT_EQ(parsed.has_value(), c.parsed.has_value()) << testing::PrintToString(c.args);
        if (!parsed)
            continue;
        EXPECT_EQ(parsed->dots_per_inch, c.parsed->dots_per_inch);
        EXPECT_EQ(parsed->mirror, c.parsed->mirror);
        EXPECT_EQ(parsed->gerber_file, c.parsed->gerber_file);
        EXPECT_EQ(parsed->png_file, c.parsed->png_file);
    }
}

TEST(PlotImagerArgumentsTest, GerbvMirrorsLeftToRightAndNeverTakesTheFileForAnOption) {
    const PlotImagerArguments args{300, true, "--weird.grb", "x.png"};
    const Args gerbv = GerbvArguments(args, "x.part.png");
    EXPECT_EQ(gerbv,
              (Args{"--export=png", "--dpi=300", "--background=#FFFFFF", "--foreground=#000000FF",
                    "--border=0", "--output=x.part.png", "--mirror=Y", "--", "--weird.grb"}));
}

} // namespace
