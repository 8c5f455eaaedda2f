// Folders of any name: a project whose folder, program folder, library folder, netlist and
// router paths hold characters of any script saves, reopens and saves again with every path as
// it was, through File/New, the netlist import, autosave, group files and "default.cfg"; and
// the paths of older files read as they always did.

#include "DocumentFixture.h"

#include <fstream>
#include <iterator>

namespace {

std::string Bytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

/// The paths of the options, and the name the project takes from its file.
struct Paths {
    std::string project_name, full_library_folder, CAM_folder, ses_file_path, netlist_file_path;
    bool operator==(const Paths&) const = default;
};

Paths PathsOf(const CCorvaneDoc& doc) {
    const ProjectOptions& o = doc.Options();
    return {o.project_name, o.full_library_folder, o.CAM_folder, o.ses_file_path,
            o.netlist_file_path};
}

void PrintTo(const Paths& p, std::ostream* out) {
    *out << p.project_name << " | " << p.full_library_folder << " | " << p.CAM_folder << " | "
         << p.ses_file_path << " | " << p.netlist_file_path;
}

struct Folder {
    const char* test_name;
    const char* name; ///< of the folder that holds everything, and of the project
};

void PrintTo(const Folder& folder, std::ostream* out) {
    *out << folder.test_name;
}

const Folder FOLDERS[] = {
    {"Cyrillic", "\u0414\u043c\u0438\u0442\u0440\u0438\u0439"},
    {"Japanese", "\u57fa\u677f \u8a2d\u8a08"},
    {"Euro", "\u20ac 2024"},
    {"Latin1", "caf\u00e9"},
};

class AnyFolder : public DocumentTest, public ::testing::WithParamInterface<Folder> {
protected:
    void SetUp() override {
        UseFolderNamed(GetParam().name);
        shell.name = GetParam().name;
        MakeDocument();
    }

    fs::path BoardFile() const {
        return ProjectsFolder() / (std::string(GetParam().name) + ".cvp");
    }

    /// File/Import netlist of a netlist of one part in the test's folder.
    void ImportNetlist() {
        const fs::path netlist = m_root / "netlists" / "in.net";
        fs::create_directories(m_root / "lib"); // where the part's footprint is looked for
        WriteTextFile(netlist, "*PADS-PCB*\n*PART*\nR9 R 0603\n*NET*\n*END*\n");
        doc->Dialogs().import_netlist_file = [netlist](const std::string&, int flags) {
            return std::optional<NetlistFileChoice>({netlist.string(), flags});
        };
        doc->OnFileImportNetlist();
        ASSERT_EQ(doc->Options().netlist_file_path, netlist.string()) << prompter.messages.size();
    }
};

TEST_P(AnyFolder, ProjectSavesReopensAndSavesAgainWithEveryPathAsItWas) {
    // File/New writes the project at once, with the library folder of the program folder.
    NewProject();
    EXPECT_EQ(doc->Options().full_library_folder, (m_root / "lib").string());
    ASSERT_TRUE(fs::exists(BoardFile()));

    ImportNetlist();
    doc->Options().CAM_folder = (m_root / "CAM").string();
    doc->Options().ses_file_path = (m_root / "router" / "board.ses").string();
    const Paths paths = PathsOf(*doc);
    EXPECT_EQ(paths.project_name, GetParam().name);
    ASSERT_TRUE(doc->OnFileSave());
    const std::string saved = Bytes(BoardFile());

    ASSERT_TRUE(doc->FileOpen(BoardFile().string()));
    EXPECT_EQ(PathsOf(*doc), paths);
    ASSERT_TRUE(doc->OnFileSave());
    EXPECT_EQ(Bytes(BoardFile()), saved);

    // An autosave copy and a group file are project files too.
    doc->ProjectModified(true);
    ASSERT_TRUE(doc->AutoSave());
    const fs::path copy =
        ProjectsFolder() / "Autosave" / (std::string(GetParam().name) + ".cvp.001");
    EXPECT_EQ(Bytes(copy), saved);
    TextFileWriter group(m_root / "group.cvp");
    EXPECT_NO_THROW(doc->WriteGroupFile(group));
    EXPECT_NO_THROW(group.Commit());
    EXPECT_TRUE(prompter.messages.empty()) << prompter.messages.front();
}

TEST_P(AnyFolder, GlobalConfigurationNamesFoldersOfAnyName) {
    const std::string library = (m_root / "libraries").string();
    WriteTextFile(ProgramFolder() / "default.cfg",
                  "[options]\nlibrary_folder: \"" + PathToFileText(library) +
                      "\"\nparent_folder: \"" + PathToFileText(m_root.string()) + "\"\n[end]\n");
    MakeDocument();
    EXPECT_EQ(doc->Options().library_folder, library);
    EXPECT_EQ(doc->Options().full_library_folder, library);
    EXPECT_EQ(doc->Options().parent_folder, m_root.string());
}

INSTANTIATE_TEST_SUITE_P(Scripts, AnyFolder, ::testing::ValuesIn(FOLDERS),
                         [](const auto& info) { return std::string(info.param.test_name); });

using OlderFile = DocumentTest;

TEST_F(OlderFile, ItsLatin1PathsReadAsEverAndAreWrittenBackTheSame) {
    // Each line as every earlier version wrote it, one byte a character, and the value it
    // holds: also where the bytes would pass for UTF-8 ("\xC3\xA9" is two characters here).
    struct Line {
        std::string stored;
        std::string value;
    };
    const Line lines[] = {
        {"project_name: \"caf\xE9\"", "caf\u00e9"},
        {"full_library_folder: \"/home/Ren\xE9/lib \xB5m\"", "/home/Ren\u00e9/lib \u00b5m"},
        {"CAM_folder: \"/x/\xC3\xA9\"", "/x/\u00c3\u00a9"},
        {"ses_file_path: \"/r/\xEF\xBB.ses\"", "/r/\u00ef\u00bb.ses"},
        {"netlist_file_path: \"/n/\xBD.net\"", "/n/\u00bd.net"},
    };
    std::string file = "[options]\n";
    for (const Line& line : lines)
        file += line.stored + "\n";
    file += "[footprints]\n[board]\n[solder_mask_cutouts]\n[parts]\n[nets]\n[texts]\n[end]\n";
    fs::create_directories(ProjectsFolder());
    const fs::path path = ProjectsFolder() / "old.cvp";
    std::ofstream(path, std::ios::binary) << file;

    MakeDocument();
    ASSERT_TRUE(doc->FileOpen(path.string()));
    EXPECT_EQ(PathsOf(*doc), (Paths{lines[0].value, lines[1].value, lines[2].value, lines[3].value,
                                    lines[4].value}));
    ASSERT_TRUE(doc->OnFileSave());
    const std::string saved = Bytes(path);
    for (const Line& line : lines)
        EXPECT_NE(saved.find(line.stored + "\r\n"), std::string::npos) << line.stored;
}

} // namespace
