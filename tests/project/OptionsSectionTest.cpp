// The "[options]" section: every key written and read back, the forms of grid entries, the
// keys read with care, and the lines that end the read.

#include "DocumentFixture.h"

#include "model/nets/NetList.h"
#include "platform/Error.h"

#include <functional>

namespace {

class OptionsSectionTest : public DocumentTest {
protected:
    void SetUp() override { MakeDocument(); }

    /// The section as written, one string per line.
    std::vector<std::string> WrittenLines(const CCorvaneDoc& from) {
        const fs::path path = m_root / "written.cvp";
        TextFileWriter writer(path);
        // The text from WriteOptions() is used without an "[end]"; the tests that read it back add
        // one, directly or through Read().
        from.WriteOptions(writer);
        writer.Commit();
        TextFileReader reader(path);
        std::vector<std::string> lines;
        while (std::optional<std::string> line = reader.ReadLine())
            lines.push_back(*line);
        return lines;
    }

    /// Reads "[options]", the body and "[end]" into the document; returns the line after.
    std::optional<std::string> Read(const std::string& body) {
        const fs::path path = m_root / "read.cvp";
        WriteTextFile(path, "[options]\n" + body + "\n[end]\n");
        TextFileReader reader(path);
        doc->ReadOptions(reader);
        // ReadOptions() leaves the line that ended the section to the next reader, so a complete
        // read returns "[end]" here. An empty result would mean that the line was swallowed.
        return reader.ReadLine();
    }
};

/// Every option changed from its default to a value that the file holds exactly.
void ChangeEveryOption(ProjectOptions& o) {
    o.project_name = "amplifier";
    o.full_library_folder = "/libraries/main";
    o.CAM_folder = "/out/cam";
    o.ses_file_path = "/out/board.ses";
    o.netlist_file_path = "/in/board.net";
    o.SMT_connect_copper = 1;
    o.default_glue_width = 500000;
    o.dsn_flags = 3;
    o.dsn_bounds_poly = 1;
    o.dsn_signals_poly = 2;
    o.autosave_interval = 600;
    o.auto_ratline_disable = 1;
    o.auto_ratline_disable_min_pins = 40;
    o.netlist_import_flags = 0x46;
    o.units = MM;
    // The sign tells the unit an entry is shown in and the size is in nanometres: 2540000 is
    // written as 100MIL, -1000000 as 1MM. Both kinds are here because they have different forms in
    // the file.
    o.visible_grid = {{2540000, -1000000}, 1000000};
    o.placement_grid = {{-500000, 254000}, 500000};
    o.routing_grid = {{25400, 63500, -250000}, 63500};
    o.snap_angle = 90;
    o.fp_visible_grid = {{-2000000}, 2000000};
    o.fp_placement_grid = {{127000}, 127000};
    o.fp_snap_angle = 0;
    // From here the plain numbers run from 1 to 31, so two keys swapped in the writer or the
    // reader give a mismatch instead of equal values. The few that are a switch or a unit break
    // the run.
    o.fill_clearance = 1;
    o.mask_clearance = 2;
    o.thermal_width = 3;
    o.min_silkscreen_width = 4;
    o.board_outline_width = 5;
    o.hole_clearance = 6;
    o.pilot_diameter = 7;
    o.annular_ring_for_pins = 8;
    o.annular_ring_for_vias = 9;
    o.shrink_paste_mask = 10;
    o.cam_flags = 11;
    o.cam_layers = 12;
    o.cam_drill_file = 0;
    o.cam_units = MM;
    o.cam_n_x = 13;
    o.cam_n_y = 14;
    o.cam_space_x = 15;
    o.cam_space_y = 16;
    o.report_options = 17;
    o.drc = {1, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28};
    o.trace_w = 29;
    o.via_w = 30;
    o.via_hole_w = 31;
    o.width_menu = {{100, 200, 300}, {400, 500, 600}};
    o.num_copper_layers = 6;
    // The table for six copper layers comes first and then one entry is changed; the other way
    // round the defaults would wipe the change.
    o.layers = DefaultBoardLayers(6);
    o.layers[13] = {{1, 2, 3}, false};
}

TEST_F(OptionsSectionTest, EveryKeyReadsBackAsWritten) {
    // A second document writes, so the changed values found in doc can come from the file alone.
    CCorvaneDoc writer_doc(ProgramFolder(), prompter, log);
    ChangeEveryOption(writer_doc.Options());
    const std::vector<std::string> lines = WrittenLines(writer_doc);
    const fs::path path = m_root / "round.cvp";
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    WriteTextFile(path, text + "[end]\n");

    TextFileReader reader(path);
    doc->ReadOptions(reader);
    EXPECT_EQ(reader.ReadLine(), "[end]");

    ProjectOptions expected = writer_doc.Options();
    ProjectOptions read = doc->Options();
    // Read but never written.
    read.parent_folder = expected.parent_folder;
    read.library_folder = expected.library_folder;
    EXPECT_EQ(read, expected);
    EXPECT_DOUBLE_EQ(doc->ReadVersion(), PROGRAM_VERSION);

    // The options that the net list keeps too.
    EXPECT_EQ(doc->NetList().GetNumCopperLayers(), 6);
    EXPECT_TRUE(doc->NetList().GetSMTconnect());
}

TEST_F(OptionsSectionTest, LayoutOfTheSection) {
    ProjectOptions& o = doc->Options();
    // 84666.67 is cut to 84666 before it is put in mils: 84666 / 25400 = 3.33330709. Uncut it
    // would read 3.33333333. 63500 gives 2.5MIL in the same way.
    o.visible_grid.items = {2540000, 63500, -1000000, 84666.6666666582};
    o.num_copper_layers = 1;
    const std::vector<std::string> lines = WrittenLines(*doc);
    auto has = [&](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    EXPECT_EQ(lines.at(0), "[options]");
    EXPECT_EQ(lines.at(1), "");
    EXPECT_EQ(lines.at(2), "version: 1.359");
    EXPECT_EQ(lines.at(3), "file_version: 1.344");
    for (const char* line :
         {"SMT_connect_copper: \"0\"", "autosave_interval: 0", "units: MIL",
          "visible_grid_spacing: 5080000.000000", "  visible_grid_item: 100MIL",
          "  visible_grid_item: 2.5MIL", "  visible_grid_item: 1MM",
          "  visible_grid_item: 3.33330709MIL", "  width_menu_item: 1 152400 609600 381000",
          "  layer_info: \"top copper\" 12 0 255 0 1"})
        EXPECT_TRUE(has(line)) << line;
    const auto layer_lines = std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
        return l.starts_with("  layer_info:");
    });
    // Twelve lines for the layers that are not copper and one for each copper layer: 12 + 1 here,
    // 12 + 16 = 28 further down.
    EXPECT_EQ(layer_lines, 13);

    o.num_copper_layers = 16;
    const std::vector<std::string> all = WrittenLines(*doc);
    EXPECT_EQ(std::count_if(all.begin(), all.end(),
                            [](const std::string& l) { return l.starts_with("  layer_info:"); }),
              28);
}

TEST_F(OptionsSectionTest, KeysReadWithCare) {
    struct Case {
        const char* body;
        std::function<bool(const CCorvaneDoc&)> holds;
    };
    // The rows mix three outcomes: the value is taken, the value is put right, or the line is
    // passed over and the default stands. "units: mm" is of the last kind, as the unit key wants
    // capitals, while a grid entry takes mm and MM alike.
    const Case cases[] = {
        {"units: mm", [](const CCorvaneDoc& d) { return d.Options().units == MIL; }},
        {"units: MM", [](const CCorvaneDoc& d) { return d.Options().units == MM; }},
        {"visible_grid_item: 1mm\nvisible_grid_item: 1MM",
         [](const CCorvaneDoc& d) {
             return d.Options().visible_grid.items == std::vector<double>{-1e6, -1e6};
         }},
        {"visible_grid_item: 3 100MIL\nvisible_grid_item: 100MIL\nvisible_grid_item: 25.4",
         [](const CCorvaneDoc& d) {
             // The number before 100MIL is an index and is dropped. An entry without a unit is
             // kept as it stands, fraction included.
             return d.Options().visible_grid.items == std::vector<double>{2540000, 2540000, 25.4};
         }},
        {"routing_grid_item: 16.66665354MIL\nrouting_grid_item: 3.33330709MIL\n"
         "routing_grid_item: 0.33333333mm",
         [](const CCorvaneDoc& d) {
             // Reading rounds to the nearest nanometre: 16.66665354 * 25400 = 423332.9999, which
             // becomes 423333. Cutting here as well could lose a nanometre at a reopen.
             return d.Options().routing_grid.items == std::vector<double>{423333, 84666, -333333};
         }},
        {"visible_grid_spacing: 0\nrouting_grid_spacing: -25400",
         [](const CCorvaneDoc& d) {
             // Spacings of zero or less are refused and the defaults stand.
             return d.Options().visible_grid.spacing == 5080000 &&
                    d.Options().routing_grid.spacing == 254000;
         }},
        {"version: 1.2 3\nproject_name: a b",
         [](const CCorvaneDoc& d) {
             // One value too many spoils the line, so neither key is set.
             return d.ReadVersion() == PROGRAM_VERSION && d.Options().project_name.empty();
         }},
        {"version: 1.2\nproject_name: a",
         [](const CCorvaneDoc& d) {
             return d.ReadVersion() == 1.2 && d.Options().project_name == "a";
         }},
        {"n_width_menu: 0", [](const CCorvaneDoc& d) { return d.Options().width_menu.empty(); }},
        {"n_width_menu: 1\n  width_menu_item: 1 10 20 30",
         [](const CCorvaneDoc& d) {
             return d.Options().width_menu == std::vector<WidthMenuItem>{{10, 20, 30}};
         }},
        {"layer_info: \"inner 9\" 5 1 2 3 0",
         [](const CCorvaneDoc& d) {
             // The file's layer 5 is matched by its name and becomes layer 22 of the program; the
             // colour and the visibility go to 22 and not to 5.
             return d.FileLayers()[5] == 22 && d.GetLayerColor(22) == Rgb{1, 2, 3} &&
                    !d.GetLayerVisible(22);
         }},
        {"layer_info: \"top copper\" 40 1 2 300 1\nlayer_info: \"top copper\" -1 1 2 3 1",
         [](const CCorvaneDoc& d) {
             // 40 and -1 are outside the layer map, which stays as it was, yet the colour is still
             // set by name. The second line comes last, so its 3 replaces what the 300 of the
             // first gave.
             return d.FileLayers() == identity_layer_map() && d.GetLayerColor(12) == Rgb{1, 2, 3};
         }},
        {"visible_grid_item: 100MIL\nplacement_grid_item: 10MIL\nfp_snap_angle: 30\nsnap_angle: 90",
         [](const CCorvaneDoc& d) {
             // Without footprint grid entries in the text, the two fp_ grids take over the
             // board's. The 30 is not kept as a footprint snap angle; 90 stands instead.
             const ProjectOptions& o = d.Options();
             return o.fp_visible_grid == o.visible_grid &&
                    o.fp_placement_grid == o.placement_grid && o.fp_snap_angle == 90;
         }},
        {"autosave_interval: 300\nSMT_connect_copper: \"1\"\nnot_a_key: 12\n// comment",
         [](const CCorvaneDoc& d) {
             return d.Options().autosave_interval == 300 && d.Options().SMT_connect_copper == 1;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        MakeDocument();
        EXPECT_EQ(Read(c.body), "[end]");
        EXPECT_TRUE(c.holds(*doc));
        EXPECT_TRUE(prompter.messages.empty());
    }
}

TEST_F(OptionsSectionTest, GridEntriesSavedAndReopenedStayTheSame) {
    // Entries of a third or a sixth of a unit, which the file cannot hold exactly: the first
    // save cuts them to whole nanometres, and from then on every reopen and save keeps them.
    ProjectOptions& o = doc->Options();
    // A save cuts toward zero and does not round: 211666.67 becomes 211666, -333333.5 becomes
    // -333333 and 16.3 becomes 16.
    o.routing_grid.items = {423333.333333164, 84666.6666666582, 211666.6666666582, -333333.5,
                            16.3};
    std::vector<std::string> saved = WrittenLines(*doc);
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        // The header is dropped since Read() puts its own in front; a second one would end up
        // inside the section.
        std::string body;
        for (const std::string& line : saved)
            if (line != "[options]")
                body += line + "\n";
        Read(body);
        EXPECT_EQ(doc->Options().routing_grid.items,
                  (std::vector<double>{423333, 84666, 211666, -333333, 16}));
        const std::vector<std::string> again = WrittenLines(*doc);
        EXPECT_EQ(again, saved);
        saved = again;
    }
}

TEST_F(OptionsSectionTest, EachReadStartsFromTheResetValues) {
    doc->Options().autosave_interval = 300;
    doc->Options().default_glue_width = 1;
    doc->Options().report_options = 5;
    doc->Options().cam_n_x = 3;
    // This leaves the file's layer 5 mapped to 22. The empty section after it has to bring the map
    // back to identity, or the layer numbers of one file would be applied to the next.
    Read("layer_info: \"inner 9\" 5 1 2 3 0");
    Read("");
    const ProjectOptions& o = doc->Options();
    EXPECT_EQ(o.autosave_interval, 0);
    EXPECT_EQ(o.default_glue_width, 635000);
    EXPECT_EQ(o.report_options, 0);
    EXPECT_EQ(o.cam_n_x, 3); // other keys keep what they had
    EXPECT_EQ(doc->FileLayers(), identity_layer_map());
}

TEST_F(OptionsSectionTest, UnknownLayerIsToldAndLeftMappedToItself) {
    EXPECT_EQ(Read("layer_info: \"nowhere\" 3 1 2 3 1"), "[end]");
    EXPECT_EQ(prompter.messages,
              std::vector<std::string>{"Warning: layer \"nowhere\" not supported"});
    EXPECT_EQ(doc->FileLayers()[3], 3);
}

TEST_F(OptionsSectionTest, BadTextEndsTheRead) {
    const std::string parse = "error parsing [options] section of project file";
    // After n_width_menu as many entries as it names must follow directly, numbered 1, 2 and so
    // on, so a comment line between them is an error too. 0 and 17 copper layers lie just outside
    // the range. Unlike an extra value after project_name, a missing value is not passed over.
    const std::pair<const char*, std::string> cases[] = {
        {"n_width_menu: -1", parse},
        {"n_width_menu: 2000000000", parse},
        {"n_width_menu: 2\n  width_menu_item: 1 1 2 3\n// between\n  width_menu_item: 2 1 2 3",
         parse},
        {"n_width_menu: 2\n  width_menu_item: 1 1 2 3\n  width_menu_item: 3 1 2 3", parse},
        {"n_width_menu: 1\n  width_menu_item: 1 1 2", parse},
        {"n_copper_layers: 17", parse},
        {"n_copper_layers: 0", parse},
        {"layer_info: \"top copper\" 12 1 2", parse},
        {"fill_clearance:", parse},
    };
    for (const auto& [body, message] : cases) {
        SCOPED_TRACE(body);
        try {
            Read(body);
            ADD_FAILURE() << "no error";
        } catch (const CorvaneError& e) {
            // One side is a std::string, so the text is compared; two char pointers would be
            // compared as addresses, which is why other tests use EXPECT_STREQ.
            EXPECT_EQ(e.what(), message);
        }
    }
}

TEST_F(OptionsSectionTest, EndOfFileInsideTheSection) {
    // The file ends once between two keys and once where a width entry is due; both places must
    // notice it.
    for (const char* text : {"[options]\nunits: MM\n", "[options]\nn_width_menu: 2\n"}) {
        SCOPED_TRACE(text);
        WriteTextFile(m_root / "short.cvp", text);
        TextFileReader reader(m_root / "short.cvp");
        try {
            doc->ReadOptions(reader);
            ADD_FAILURE() << "no error";
        } catch (const CorvaneError& e) {
            EXPECT_STREQ(e.what(), "unexpected EOF in project file");
        }
    }
    // MM comes from the first text: neither the error nor the reset in the second read brings back
    // MIL.
    EXPECT_EQ(doc->Options().units, MM); // what was read stays
}

TEST_F(OptionsSectionTest, NewerFileVersionAsksToGoOn) {
    EXPECT_NO_THROW(Read("file_version: 1.359"));
    EXPECT_TRUE(prompter.messages.empty());

    prompter.Script({PromptAnswer::Ok});
    EXPECT_EQ(Read("file_version: 1.360\ncam_n_x: 4"), "[end]");
    EXPECT_EQ(doc->Options().cam_n_x, 4);
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_TRUE(prompter.messages[0].starts_with("Warning: the file version is 1.360\n\nYou are "
                                                 "running an earlier Corvane version 1.359"));

    // The question comes when file_version is read, before cam_n_x: after Cancel the 5 is not
    // reached and the 4 stays.
    prompter.Script({PromptAnswer::Cancel});
    try {
        Read("file_version: 1.360\ncam_n_x: 5");
        ADD_FAILURE() << "no error";
    } catch (const CorvaneError& e) {
        EXPECT_STREQ(e.what(), "Reading project file failed: Cancelled by user");
    }
    EXPECT_EQ(doc->Options().cam_n_x, 4);
}

TEST_F(OptionsSectionTest, FileWithoutTheSection) {
    WriteTextFile(m_root / "none.cvp", "[parts]\n");
    TextFileReader reader(m_root / "none.cvp");
    // No exception here: a missing section gives a message, where a file that breaks off inside
    // the section throws.
    doc->ReadOptions(reader);
    EXPECT_EQ(prompter.messages,
              std::vector<std::string>{"Unable to find [options] section in file"});
}

TEST_F(OptionsSectionTest, LayerTablesRefuseNumbersOutsideThem) {
    // The board's table runs from 0 to 31, so -1 and 32 are the first numbers beyond each end.
    // Setters change nothing there, and getters answer with the unused colour or with hidden.
    for (int layer : {-1, 32, 1000}) {
        EXPECT_FALSE(doc->SetLayerColor(layer, {1, 2, 3}));
        EXPECT_EQ(doc->GetLayerColor(layer), UNUSED_LAYER_COLOR);
        doc->SetLayerVisible(layer, true);
        EXPECT_FALSE(doc->GetLayerVisible(layer));
        EXPECT_FALSE(doc->SetFootprintLayerColor(layer, {1, 2, 3}));
        EXPECT_FALSE(doc->GetFootprintLayerVisible(layer));
    }
    EXPECT_TRUE(doc->SetLayerColor(31, {1, 2, 3}));
    EXPECT_EQ(doc->GetLayerColor(31), (Rgb{1, 2, 3}));
    EXPECT_EQ(doc->GetFootprintLayerColor(4), (Rgb{255, 255, 0}));
    EXPECT_TRUE(doc->GetFootprintLayerVisible(14));
    EXPECT_FALSE(doc->GetFootprintLayerVisible(15));
}

} // namespace
