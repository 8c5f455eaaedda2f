// The footprints a project keeps: the cache loses only those that no part uses, and takes in
// a footprint from the default library folder when a part asks for one it lacks.

#include "DocumentFixture.h"

#include "model/footprints/FootLib.h"
#include "model/parts/PartList.h"

namespace {

// Builds eight-pin shapes from a description string and checks how the document's footprint cache
// shrinks and grows. One test fills the cache directly, places parts and purges; the other writes
// a library file and looks footprints up by name, watching the returned pointer and the project's
// modified flag.
std::unique_ptr<CShape> Footprint(const std::string& name) {
    auto shape = std::make_unique<CShape>();
    EXPECT_EQ(shape->MakeFromString(name, "DIP_8_RT300"), DescriptionResult::Built);
    return shape;
}

class FootprintCacheTest : public DocumentTest {
protected:
    // The order matters: NewProject works on the document made here, and leaves it unmodified with
    // no messages pending.
    void SetUp() override {
        MakeDocument();
        NewProject();
    }
};

TEST_F(FootprintCacheTest, PurgeKeepsWhatTheBoardOrTheClipboardUses) {
    FootprintCache& cache = doc->Footprints();
    for (const char* name : {"SHARED", "CLIPPED", "UNUSED"})
        cache[name] = Footprint(name);
    const CShape* shared = cache["SHARED"].get();
    doc->PartList().AddPart(shared, "U1", "", 0, 0, 0, 0, true, false);
    doc->PartList().AddPart(shared, "U2", "", 0, 5000000, 0, 0, true, false);
    // This part is only on the clipboard, so CLIPPED survives only if the purge looks there too.
    doc->GetClipboard().parts->AddPart(cache["CLIPPED"].get(), "U9", "", 0, 0, 0, 0, true, false);

    doc->PurgeFootprintCache();
    std::vector<std::string> names;
    for (const auto& [name, shape] : cache)
        names.push_back(name);
    // Order counts as well: CLIPPED went in after SHARED but is expected first.
    EXPECT_EQ(names, (std::vector<std::string>{"CLIPPED", "SHARED"}));
}

TEST_F(FootprintCacheTest, LibraryFootprintIsTakenIntoTheCache) {
    const fs::path library = m_root / "lib";
    fs::create_directories(library);
    {
        TextFileWriter writer(library / "dip.cvl");
        ASSERT_EQ(Footprint("DIP8")->WriteFootprint(writer, prompter), FootprintWriteResult::Ok);
        writer.Commit();
    }
    // The file is called dip.cvl, so DIP8 must be found by the name inside it.
    doc->SetLibraryFolder(library.string());

    EXPECT_EQ(doc->GetFootprintPtr("NONE"), nullptr);
    EXPECT_FALSE(doc->IsProjectModified());
    EXPECT_TRUE(prompter.messages.empty());

    CShape* found = doc->GetFootprintPtr("DIP8");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->name, "DIP8");
    EXPECT_EQ(doc->Footprints().count("DIP8"), 1u);
    EXPECT_TRUE(doc->IsProjectModified());

    // With the flag cleared, a second lookup that reloaded the footprint would show up as a
    // modification or another pointer.
    doc->ProjectModified(false);
    EXPECT_EQ(doc->GetFootprintPtr("DIP8"), found);
    EXPECT_FALSE(doc->IsProjectModified());
}

} // namespace
