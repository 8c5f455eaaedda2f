/*
 * Tests the rules behind the CAM dialog on plain data, without any widget. OpenCamForm turns
 * settings into texts and ticks, CheckCamForm reports a problem or nothing, and ApplyCamForm
 * writes a form back into settings for a given number of copper layers. A typical test opens a
 * form, changes one entry, and checks or applies it. EnabledCamControls works out from a form
 * which boxes can be used, and FolderToOpen decides whether a typed folder may be opened. Lengths
 * are whole nanometres in the settings and decimal text in the form.
 */
#include "app/CamRules.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>

namespace {

// Each test starts from these values, 25400 nm to the mil: 254000 is 10 mil and 12700 is half a
// mil. The 1000000 of cam_space_y has no exact value in four decimals of a mil, which the round
// trip below needs.
CamSettings Settings() {
    CamSettings s;
    s.cam_folder = "/p/CAM";
    s.cam_units = MIL;
    s.fill_clearance = 254000;
    s.hole_clearance = 381000;
    s.mask_clearance = 203200;
    s.pilot_diameter = 254000;
    s.min_silkscreen_width = 127000;
    s.thermal_width = 254000;
    s.board_outline_width = 127000;
    s.annular_ring_for_pins = 177800;
    s.annular_ring_for_vias = 127000;
    s.shrink_paste_mask = 12700;
    s.cam_n_x = 2;
    s.cam_n_y = 3;
    s.cam_space_x = 2540000;
    s.cam_space_y = 1000000;
    s.cam_flags = 0x1001;
    // Bits 8 to 11 stand for inner layers 3 to 6, which a four-layer board does not have; a round
    // trip must still return them.
    s.cam_layers = 0xF00FFF;
    s.cam_drill_file = 1;
    return s;
}

// Finds the box by its field, so the tests do not depend on the table's order. A field that is not
// in the table gives the table's size, which is no valid index.
std::size_t LengthIndex(CamField field) {
    for (std::size_t i = 0; i < CAM_LENGTH_BOXES.size(); ++i)
        if (CAM_LENGTH_BOXES[i].field == field)
            return i;
    return CAM_LENGTH_BOXES.size();
}

// Works like LengthIndex, but by control number, and has the same result for an unknown one.
std::size_t OptionIndex(int control) {
    for (std::size_t i = 0; i < CAM_OPTION_BOXES.size(); ++i)
        if (CAM_OPTION_BOXES[i].control == control)
            return i;
    return CAM_OPTION_BOXES.size();
}

TEST(CamRulesTest, LengthsAreShownInTheSettingsUnitsAndReadBackTruncated) {
    CamSettings settings = Settings();
    CamForm form = OpenCamForm(settings);
    EXPECT_EQ(form.lengths[LengthIndex(CamField::FillClearance)], "10");
    EXPECT_EQ(form.lengths[LengthIndex(CamField::ShrinkPasteMask)], "0.5");
    EXPECT_EQ(form.lengths[LengthIndex(CamField::PanelSpaceY)], "39.3701");
    EXPECT_EQ(form.panel_count_x, "2");
    EXPECT_EQ(form.panel_count_y, "3");
    EXPECT_FALSE(CheckCamForm(form));

    // A form taken back unchanged changes nothing but what four decimals round.
    CamSettings back = settings;
    // The 4 is the number of copper layers, which decides which layer bits the form may change.
    ApplyCamForm(form, 4, back);
    CamSettings expected = settings;
    expected.cam_space_y = 1000000; // 39.3701 mil is 1000000.54 nm: truncated
    EXPECT_EQ(back, expected);

    settings.cam_units = MM;
    form = OpenCamForm(settings);
    EXPECT_EQ(form.lengths[LengthIndex(CamField::FillClearance)], "0.254");
    // Spaces around the number are ignored. 0.0000019 mm is 1.9 nm and becomes 1, where rounding
    // would give 2.
    form.lengths[LengthIndex(CamField::FillClearance)] = " 0.0000019 ";
    // Exponents are accepted: 0.1 mm is 100000 nm.
    form.lengths[LengthIndex(CamField::MaskClearance)] = "1e-1";
    ApplyCamForm(form, 4, back);
    EXPECT_EQ(back.fill_clearance, 1);
    EXPECT_EQ(back.mask_clearance, 100000);
    EXPECT_EQ(back.cam_units, MM);

    // Any code but MIL shows millimetres, and comes back as it was.
    settings.cam_units = NM;
    form = OpenCamForm(settings);
    EXPECT_EQ(form.lengths[LengthIndex(CamField::FillClearance)], "0.254");
    ApplyCamForm(form, 4, back);
    EXPECT_EQ(back.cam_units, NM);
    EXPECT_EQ(back.fill_clearance, 254000);
}

TEST(CamRulesTest, TypedTextThatIsNoLengthOrDoesNotFitIsRefused) {
    struct Case {
        int units;
        CamField field;
        std::string text;
        // No message means that the text must be accepted.
        std::optional<std::string> message;
    };
    // The limit is 2147483647 / 25400 = 84546.60027..., cut after four decimals. Rounded, it would
    // read 84546.6003.
    const std::string mil_range = "Please enter a length between -84546.6002 and 84546.6002 MIL.";
    const std::string mm_range = "Please enter a length between -2147.4836 and 2147.4836 MM.";
    // The check looks at the nanometres after truncation, not at the limit printed in the message.
    // 84546.6003 mil is 2147483647.62 nm, which is cut to the largest Length and passes; 84546.61
    // mil is 2147483894 nm and is refused. In millimetres the ends are exact: -2147.483648 passes
    // and one more nanometre does not.
    const std::vector<Case> cases{
        {MIL, CamField::FillClearance, "abc", "Please enter a number."},
        {MIL, CamField::FillClearance, "", "Please enter a number."},
        {MIL, CamField::FillClearance, "10 mil", "Please enter a number."},
        {MIL, CamField::FillClearance, "inf", "Please enter a number."},
        {MIL, CamField::FillClearance, "nan", "Please enter a number."},
        {MIL, CamField::HoleClearance, "84546.6003", std::nullopt},
        {MIL, CamField::HoleClearance, "84546.61", mil_range},
        {MIL, CamField::PanelSpaceX, "1e300", mil_range},
        {MIL, CamField::PanelSpaceY, "-0.0001", std::nullopt},
        {MIL, CamField::PanelSpaceY, "-0", std::nullopt},
        {MIL, CamField::MaskClearance, "-84546.6003", std::nullopt},
        {MIL, CamField::MaskClearance, "-84546.61", mil_range},
        {MM, CamField::ThermalWidth, "2147.483647", std::nullopt},
        {MM, CamField::ThermalWidth, "2147.483648", mm_range},
        {MM, CamField::ShrinkPasteMask, "-5", std::nullopt},
        {MM, CamField::ShrinkPasteMask, "-2147.483648", std::nullopt},
        {MM, CamField::ShrinkPasteMask, "-2147.483649", mm_range},
    };
    for (const Case& c : cases) {
        CamSettings settings = Settings();
        // The units must be set before the form is opened, because they decide how the texts are
        // written, how they are read, and which range a message names.
        settings.cam_units = c.units;
        CamForm form = OpenCamForm(settings);
        form.lengths[LengthIndex(c.field)] = c.text;
        const std::optional<CamFieldProblem> problem = CheckCamForm(form);
        if (!c.message) {
            EXPECT_FALSE(problem) << c.text;
            continue;
        }
        // The next line dereferences the problem, so the test has to stop here if there is none.
        ASSERT_TRUE(problem) << c.text;
        EXPECT_EQ(*problem, (CamFieldProblem{c.field, *c.message})) << c.text;
    }

    CamSettings settings = Settings();
    settings.cam_units = MM;
    CamForm form = OpenCamForm(settings);
    form.lengths[LengthIndex(CamField::ThermalWidth)] = "2147.483647";
    ApplyCamForm(form, 4, settings);
    // The last nanometre must survive: a product that lands just below 2147483647 in floating
    // point and is then cut would give 2147483646.
    EXPECT_EQ(settings.thermal_width, std::numeric_limits<Length>::max());

    // Negative lengths that a project holds are shown and taken back as they are.
    settings.cam_units = MIL;
    settings.mask_clearance = -254000;
    settings.shrink_paste_mask = -25400;
    settings.cam_space_x = std::numeric_limits<Length>::min();
    form = OpenCamForm(settings);
    EXPECT_FALSE(CheckCamForm(form));
    CamSettings back = settings;
    ApplyCamForm(form, 4, back);
    EXPECT_EQ(back.mask_clearance, -254000);
    EXPECT_EQ(back.shrink_paste_mask, -25400);
    // The smallest Length is shown as -84546.6003 mil, which reads back as -2147483647.62 nm and
    // is cut to -2147483647. The value may therefore move up, here by 1 nm, but it must not
    // overflow.
    EXPECT_LE(back.cam_space_x, std::numeric_limits<Length>::min() + 25400);
}

TEST(CamRulesTest, PanelCountsAreWholeNumbersFromOneTo99) {
    // A number outside 1 to 99 gets the range message. Text that is not a whole number, or one too
    // large for an integer such as 99999999999, gets the other. 1.5 is refused, not rounded.
    for (const auto& [text, refused] : std::vector<std::pair<std::string, std::string>>{
             {"0", "Please enter an integer between 1 and 99."},
             {"100", "Please enter an integer between 1 and 99."},
             {"1.5", "Please enter an integer."},
             {"x", "Please enter an integer."},
             {"99999999999", "Please enter an integer."},
         }) {
        CamForm form = OpenCamForm(Settings());
        form.panel_count_y = text;
        EXPECT_EQ(CheckCamForm(form), (CamFieldProblem{CamField::PanelCountY, refused})) << text;
    }
    CamForm form = OpenCamForm(Settings());
    form.panel_count_x = " 99 ";
    form.panel_count_y = "1";
    CamSettings settings = Settings();
    ASSERT_FALSE(CheckCamForm(form));
    ApplyCamForm(form, 4, settings);
    EXPECT_EQ(settings.cam_n_x, 99);
    EXPECT_EQ(settings.cam_n_y, 1);
}

TEST(CamRulesTest, OptionBoxesStandForTheirBitsSomeInverted) {
    // Every bit the table knows, each way round.
    for (const CamOptionBox& box : CAM_OPTION_BOXES) {
        for (const bool checked : {false, true}) {
            CamSettings settings = Settings();
            settings.cam_flags = 0x100; // rendering on, so that mirroring may stay
            CamForm form = OpenCamForm(settings);
            form.options[OptionIndex(box.control)] = checked;
            ApplyCamForm(form, 4, settings);
            const bool bit = (settings.cam_flags & box.bit) != 0;
            // Unticking the rendering box must take the mirror bit 0x400 with it.
            if (box.bit == 0x100 && !checked)
                EXPECT_FALSE(settings.cam_flags & 0x400);
            // An ordinary box sets its bit when ticked, an inverted one clears it. Box 1120 is
            // inverted: ticked, it leaves 0x10 clear.
            EXPECT_EQ(bit, checked != box.set_when_clear) << box.control;
        }
    }
    CamSettings settings = Settings();
    settings.cam_flags = 0x1001;
    CamForm form = OpenCamForm(settings);
    EXPECT_TRUE(form.options[OptionIndex(2134)]);  // board outline
    EXPECT_TRUE(form.options[OptionIndex(1120)]);  // pin thermals: 0x10 clear
    EXPECT_FALSE(form.options[OptionIndex(1123)]); // 0x1000 set: no swell on cutouts
    ApplyCamForm(form, 4, settings);
    EXPECT_EQ(settings.cam_flags, 0x1001);

    // Mirroring is kept only together with rendering; bit 0x200 means nothing and goes.
    settings.cam_flags = 0x400 | 0x200 | 0x1;
    form = OpenCamForm(settings);
    // The form still shows the mirror tick although rendering is off; the bit is dropped only when
    // the form is applied.
    EXPECT_TRUE(form.options[OptionIndex(IDC_MIRROR_PNG)]);
    ApplyCamForm(form, 4, settings);
    EXPECT_EQ(settings.cam_flags, 0x1);
}

TEST(CamRulesTest, LayerBoxesOfLayersThatDoNotExistAreDisabledAndKeepTheirBits) {
    // The index of a box is its bit in cam_layers: inner layer n is at 5 + n, so inner 1 is 6 and
    // inner 14 is 19.
    const auto boxes = CamLayerBoxes();
    EXPECT_EQ(boxes[6].label, "Inner 1 copper");
    EXPECT_EQ(boxes[6].control, 1408);
    EXPECT_EQ(boxes[19].label, "Inner 14 copper");
    EXPECT_EQ(boxes[19].control, 1421);
    EXPECT_EQ(boxes[22].control, 2326);
    // Box texts are the ones users and translations know, letter for letter.
    EXPECT_EQ(boxes[22].label, "Bottom solder paste ");
    EXPECT_STREQ(CAM_OPTION_BOXES[OptionIndex(1125)].label,
                 "Plot inner cupper layers (L1-L14) as NEG.");

    CamSettings settings = Settings();
    settings.cam_layers = 0x7FFFFF;
    CamForm form = OpenCamForm(settings);
    const CamEnabled two = EnabledCamControls(form, 2, false);
    for (int bit = 6; bit <= 19; ++bit)
        EXPECT_FALSE(two.layers[static_cast<std::size_t>(bit)]) << bit;
    EXPECT_TRUE(two.layers[5]);
    EXPECT_FALSE(EnabledCamControls(form, 1, false).layers[5]);
    // Six copper layers are two outer and four inner ones, so the inner boxes 6 to 9 are enabled
    // and 10 is not.
    const CamEnabled six = EnabledCamControls(form, 6, false);
    EXPECT_TRUE(six.layers[9]);   // inner 4
    EXPECT_FALSE(six.layers[10]); // inner 5

    // Clearing every box of a six-layer board clears only the bits of its layers.
    form.layers.fill(false);
    ApplyCamForm(form, 6, settings);
    // 0x7003FF covers bits 0 to 9 and 20 to 22. What stays is 0x0FFC00, the bits of inner layers 5
    // to 14.
    EXPECT_EQ(settings.cam_layers, 0x7FFFFF & ~0x7003FF);
}

TEST(CamRulesTest, BoxesAreEnabledByTheBoxesTheyDependOn) {
    CamSettings settings = Settings();
    settings.cam_flags = 0x10 | 0x20; // no thermals at all, no pilot holes, no rendering
    CamForm form = OpenCamForm(settings);
    CamEnabled enabled = EnabledCamControls(form, 4, false);
    EXPECT_FALSE(enabled.pilot_diameter);
    EXPECT_FALSE(enabled.ninety_degree_thermals);
    EXPECT_FALSE(enabled.mirror_png);
    EXPECT_FALSE(enabled.smt_thermals);

    // The ticks are changed in the form and not in the settings, so the rules follow the boxes
    // before anything is applied. The result is a snapshot and has to be asked for again after a
    // change.
    form.options[OptionIndex(IDC_PILOT_HOLES)] = true;
    form.options[OptionIndex(IDC_VIA_THERMALS)] = true;
    form.options[OptionIndex(IDC_RENDER_PNG)] = true;
    enabled = EnabledCamControls(form, 4, true);
    EXPECT_TRUE(enabled.pilot_diameter);
    EXPECT_TRUE(enabled.ninety_degree_thermals);
    EXPECT_TRUE(enabled.mirror_png);
    EXPECT_TRUE(enabled.smt_thermals);
}

TEST(CamRulesTest, OnlyAnExistingFolderIsOpened) {
    TempFolder temp;
    std::filesystem::create_directory(temp / "CAM");
    std::ofstream(temp / "file.txt") << "x";

    EXPECT_EQ(FolderToOpen("", temp.Path().string()).message, "OutputFolderPath is not specified!");
    for (const std::string text :
         {(temp / "missing").string(), (temp / "file.txt").string(),
          std::string("https://example.com/x"), std::string("file:///etc")}) {
        const CamFolderToOpen open = FolderToOpen(text, temp.Path().string());
        EXPECT_FALSE(open.folder) << text;
        EXPECT_EQ(open.message, "Folder \"" + text + "\" doesn't exist") << text;
    }
    // The expected path is made canonical too, since the temporary folder may itself be reached
    // through a link.
    const std::string canonical = std::filesystem::canonical(temp / "CAM").string();
    // An absolute path does not use the project folder, so "/elsewhere" has no effect.
    EXPECT_EQ(FolderToOpen((temp / "CAM").string(), "/elsewhere").folder, canonical);
    // A relative folder is the project's, as the job takes it.
    EXPECT_EQ(FolderToOpen("CAM", temp.Path().string()).folder, canonical);
}

} // namespace
