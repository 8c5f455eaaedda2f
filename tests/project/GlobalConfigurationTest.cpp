// Setting up a new project: the built-in defaults, the "default.cfg" that overrides them
// (program folder first, then the user's, then a common one), and a damaged one.

#include "DocumentFixture.h"

#include <fmt/format.h>

#include <fstream>

namespace {

using GlobalConfigurationTest = DocumentTest;

std::string Config(const std::string& body) {
    return "[options]\n" + body + "\n[end]\n";
}

TEST_F(GlobalConfigurationTest, FirstFolderWithAFileWins) {
    struct Case {
        const char* name;
        bool program, user, common;
        int cam_n_x;
    };
    // The files hold 2, 3 and 4, and in the first two rows the lower-ranked files exist as well.
    // The number read therefore tells which file was taken: in the second row a 4 would mean that
    // the common file beat the user's.
    const Case cases[] = {
        {"program folder first", true, true, true, 2},
        {"then the user's", false, true, true, 3},
        {"then the common one", false, false, true, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A file left by the row before would outrank the one under test: the 2 of the first row
        // would still be read in the second.
        fs::remove_all(ProgramFolder() / "default.cfg");
        fs::remove_all(UserConfigFolder());
        fs::remove_all(CommonConfigFolder());
        if (c.program)
            WriteTextFile(ProgramFolder() / "default.cfg", Config("cam_n_x: 2"));
        if (c.user)
            WriteTextFile(UserConfigFolder() / "default.cfg", Config("cam_n_x: 3"));
        if (c.common)
            WriteTextFile(CommonConfigFolder() / "default.cfg", Config("cam_n_x: 4"));
        MakeDocument(true);
        EXPECT_EQ(doc->Options().cam_n_x, c.cam_n_x);
        EXPECT_EQ(std::count(prompter.messages.begin(), prompter.messages.end(),
                             "Unable to open global configuration file \"default.cfg\"\n"
                             "Using application defaults"),
                  0);
        prompter.messages.clear();
    }
}

// The folders are the project's, not the running program's: the benchmark and the tools
// find the user's configuration as the editor does.
TEST_F(GlobalConfigurationTest, UserAndCommonFoldersAreCorvanesWhateverTheProgramIsCalled) {
    // A file here would be taken before the two folders under test.
    fs::remove(ProgramFolder() / "default.cfg");
    // The name belongs to the process and not to this test, so it is put back at the end; later
    // tests would otherwise run under the changed name.
    QCoreApplication::setApplicationName("corvane_bench");
    const fs::path common_data = m_root / "common_data" / "Corvane";
    // The first pair is spelled out because the element type is deduced from it; the bare braces
    // of the second have none to offer.
    for (const auto& [folder, cam_n_x] : {std::pair{UserConfigFolder(), 3}, {common_data, 5}}) {
        SCOPED_TRACE(folder.string());
        // In the second round the user's file from the first would win and give 3 instead of 5.
        fs::remove_all(UserConfigFolder());
        WriteTextFile(folder / "default.cfg", Config(fmt::format("cam_n_x: {}", cam_n_x)));
        MakeDocument();
        EXPECT_EQ(doc->Options().cam_n_x, cam_n_x);
    }
    QCoreApplication::setApplicationName("Corvane");
}

TEST_F(GlobalConfigurationTest, WithoutAFileTheDefaultsStandAndTheUserIsTold) {
    fs::remove(ProgramFolder() / "default.cfg");
    MakeDocument(true);
    EXPECT_EQ(prompter.messages.back(), "Unable to open global configuration file "
                                        "\"default.cfg\"\nUsing application defaults");
    ProjectOptions expected;
    // The library folder depends on where the document was made, so it is copied to let the whole
    // struct be compared, and then checked by itself.
    expected.full_library_folder = doc->Options().full_library_folder;
    EXPECT_EQ(doc->Options(), expected);
    EXPECT_EQ(doc->Options().full_library_folder, (m_root / "lib").string());
}

TEST_F(GlobalConfigurationTest, InstalledFileHoldsTheDefaults) {
    doc = std::make_unique<CCorvaneDoc>(CORVANE_PROGRAM_FOLDER, prompter, log);
    // The message is streamed when the check fails, that is when there is one; front() on an empty
    // list is not reached.
    EXPECT_TRUE(prompter.messages.empty()) << prompter.messages.front();
    ProjectOptions expected;
    expected.full_library_folder = doc->Options().full_library_folder;
    EXPECT_EQ(doc->Options(), expected);
}

TEST_F(GlobalConfigurationTest, DamagedFileFallsBackToTheDefaults) {
    fs::remove(ProgramFolder() / "default.cfg");
    WriteTextFile(UserConfigFolder() / "default.cfg",
                  Config("cam_n_x: 9\nn_width_menu: -3\nautosave_interval: 60"));
    MakeDocument(true);
    EXPECT_EQ(doc->Options().cam_n_x, 1);
    EXPECT_EQ(doc->Options().width_menu.size(), 7u);
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0],
              fmt::format("CCorvaneDoc::InitializeNewProject()\nerror parsing [options] section "
                          "of global configuration file\nin line 3 of file \"{}\"",
                          (UserConfigFolder() / "default.cfg").string()));
    EXPECT_NE(log.Text().find("application defaults"), std::string::npos);

    // New goes on with the defaults.
    prompter.messages.clear();
    fs::create_directories(ProjectsFolder());
    EXPECT_TRUE(doc->OnFileNew());
    EXPECT_TRUE(doc->IsProjectOpen());
    EXPECT_EQ(doc->Options().cam_n_x, 1);
}

TEST_F(GlobalConfigurationTest, ADamagedFileIsNamedWithItsLineAndTheDefaultsStand) {
    using namespace std::string_literals;
    const fs::path file = ProgramFolder() / "default.cfg";
    // A byte-order mark and CR line ends are no damage.
    { std::ofstream(file, std::ios::binary) << "\xEF\xBB\xBF[options]\rcam_n_x: 7\r[end]\r"; }
    MakeDocument(true);
    EXPECT_EQ(doc->Options().cam_n_x, 7);
    EXPECT_TRUE(prompter.messages.empty()) << prompter.messages.front();
    struct Case {
        const char* name;
        // A std::string and not a char pointer, because one row has a NUL byte in the middle and a
        // pointer would end there.
        std::string bytes;
        std::string message; ///< after the reader's name, before the place
        std::size_t line;
    };
    const Case cases[] = {
        {"cut inside the section", "[options]\r\ncam_n_x: 2\r\n",
         "unexpected EOF in global configuration file", 2},
        {"no section at all", "cam_n_x: 2\r\n[end]\r\n", "Unable to find [options] section in file",
         0},
        {"a NUL byte in a value", "[options]\r\ncam_n_x: 0\0x\r\n[end]\r\n"s,
         "my_atoi() unable to convert string \"0\\0x\" to int", 2},
        {"a line the number reader refuses, in a file of CR ends and a byte-order mark",
         "\xEF\xBB\xBF[options]\r\rcam_n_x: #\r[end]\r",
         "my_atoi() unable to convert string \"#\" to int", 3},
        {"a layer line with too few values", "[options]\rlayer_info: \"top copper\" 12\r[end]\r",
         "error parsing [options] section of global configuration file", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        { std::ofstream(file, std::ios::binary) << c.bytes; }
        // The inner block has closed the stream by now, so the bytes are written out before the
        // document reads them.
        MakeDocument(true);
        const std::string place =
            c.line == 0 ? fmt::format("in file \"{}\"", file.string())
                        : fmt::format("in line {} of file \"{}\"", c.line, file.string());
        ASSERT_EQ(prompter.messages.size(), 1u);
        EXPECT_EQ(prompter.messages[0],
                  "CCorvaneDoc::InitializeNewProject()\n" + c.message + "\n" + place);
        ProjectOptions expected;
        expected.full_library_folder = doc->Options().full_library_folder;
        EXPECT_EQ(doc->Options(), expected);
        prompter.messages.clear();
    }
}

TEST_F(GlobalConfigurationTest, ProjectFileKeysMissingFromTheFileDoNotComeFromTheConfiguration) {
    WriteTextFile(ProgramFolder() / "default.cfg",
                  Config("autosave_interval: 300\nSMT_connect_copper: \"1\"\n"
                         "default_glue_width: \"1000\"\ndrc_check_unrouted: 1\ncam_n_y: 5"));
    MakeDocument();
    EXPECT_EQ(doc->Options().autosave_interval, 300);
    EXPECT_EQ(doc->Options().cam_n_y, 5);

    WriteTextFile(m_root / "p.cvp", Config("units: MIL"));
    TextFileReader reader(m_root / "p.cvp");
    // The read resets a group of keys, so the 300, the 1s and the 1000 of the configuration give
    // way to 0 and 635000. cam_n_y is outside that group and keeps the configuration's 5.
    doc->ReadOptions(reader);
    const ProjectOptions& o = doc->Options();
    EXPECT_EQ(o.autosave_interval, 0);
    EXPECT_EQ(o.SMT_connect_copper, 0);
    EXPECT_EQ(o.default_glue_width, 635000);
    EXPECT_EQ(o.drc.bCheckUnrouted, 0);
    EXPECT_EQ(o.cam_n_y, 5);
}

TEST_F(GlobalConfigurationTest, NewProjectKeepsOnlyTheSnapAnglesAndReportOptions) {
    fs::remove(ProgramFolder() / "default.cfg"); // a read would reset the report options
    MakeDocument();
    // A reference, so the checks after InitializeNewProject() see the new values and not a copy of
    // the old ones.
    ProjectOptions& o = doc->Options();
    o.snap_angle = 90;
    o.fp_snap_angle = 0;
    o.report_options = 6;
    o.cam_n_x = 8;
    o.num_copper_layers = 2;
    doc->InitializeNewProject();
    EXPECT_EQ(o.snap_angle, 90);
    EXPECT_EQ(o.fp_snap_angle, 0);
    EXPECT_EQ(o.report_options, 6);
    EXPECT_EQ(o.cam_n_x, 1);
    EXPECT_EQ(o.num_copper_layers, 4);
    // The net list has a layer count of its own, which has to follow the options back to 4.
    EXPECT_EQ(doc->NetList().GetNumCopperLayers(), 4);
}

} // namespace
