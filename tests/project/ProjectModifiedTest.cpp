// The change report: the modified flags, the '*' of the title, the undo lists and what the
// shell is told.

#include "DocumentFixture.h"

#include "foundation/undo/UndoList.h"

namespace {

// Reports edits, undo steps and saves to a new project's document and checks what has to move
// together: the modified flag, the star at the end of the title, the two undo lists and the
// signals. The fixture records the titles and the undo/redo pairs that the document emits, so a
// test can look at the latest one or count them. The lists are filled with inert records, since
// the reports act on the lists and need no real edit behind them.
struct Recorded : UndoData {};

// Adds two items, the mark that NewEvent sets and the record itself, so a list filled once counts
// 2.
void AddRecord(CUndoList& list) {
    list.NewEvent();
    list.AddItem(
        1, std::make_unique<Recorded>(), [](int, std::unique_ptr<UndoData>, bool) {}, 1);
}

class ProjectModifiedTest : public DocumentTest {
protected:
    void SetUp() override {
        MakeDocument();
        NewProject();
        // Connected after NewProject, so titles from the set-up are not recorded and the count
        // starts at zero.
        QObject::connect(doc.get(), &CCorvaneDoc::titleChanged,
                         [this](const QString& title) { titles.push_back(title.toStdString()); });
        QObject::connect(doc.get(), &CCorvaneDoc::undoStateChanged,
                         [this](bool undo, bool redo) { undo_states.emplace_back(undo, redo); });
    }

    std::vector<std::string> titles;
    std::vector<std::pair<bool, bool>> undo_states;
};

TEST_F(ProjectModifiedTest, FirstEditStarsTheTitleOnceAndSavingRemovesTheStar) {
    EXPECT_EQ(doc->WindowTitle(), "Corvane - board.cvp");
    EXPECT_FALSE(doc->IsProjectModified());

    AddRecord(doc->UndoList());
    doc->ProjectModified(true);
    doc->ProjectModified(true);
    EXPECT_TRUE(doc->IsProjectModified());
    EXPECT_TRUE(doc->IsModifiedSinceAutosave());
    EXPECT_EQ(doc->WindowTitle(), "Corvane - board.cvp*");
    // Two reports bring two title signals, yet the second title still ends in a single star.
    ASSERT_EQ(titles.size(), 2u);
    EXPECT_EQ(titles.back(), "Corvane - board.cvp*");
    EXPECT_EQ(undo_states.back(), std::make_pair(true, false));

    ASSERT_TRUE(doc->OnFileSave());
    EXPECT_FALSE(doc->IsProjectModified());
    EXPECT_FALSE(doc->IsModifiedSinceAutosave());
    EXPECT_EQ(doc->WindowTitle(), "Corvane - board.cvp");
    EXPECT_EQ(titles.back(), "Corvane - board.cvp");
    EXPECT_EQ(doc->UndoList().ItemCount(), 0);
    EXPECT_EQ(undo_states.back(), std::make_pair(false, false));
}

TEST_F(ProjectModifiedTest, OnlyAnEditEmptiesTheRedoList) {
    AddRecord(doc->RedoList());
    // False keeps the redo list, since an undo must not destroy what a redo needs.
    doc->ProjectModified(true, false); // as undo and redo report
    EXPECT_EQ(doc->RedoList().ItemCount(), 2);
    EXPECT_EQ(undo_states.back(), std::make_pair(false, true));

    doc->ProjectModified(true, true); // an edit
    EXPECT_EQ(doc->RedoList().ItemCount(), 0);
    EXPECT_EQ(undo_states.back(), std::make_pair(false, false));
}

TEST_F(ProjectModifiedTest, MarkingSavedEmptiesBothListsWhateverClearRedoSays) {
    AddRecord(doc->UndoList());
    AddRecord(doc->RedoList());
    doc->ProjectModified(true, false);
    // A first argument of false marks the project saved, and that wins over the request to keep
    // the redo list.
    doc->ProjectModified(false, false);
    EXPECT_EQ(doc->UndoList().ItemCount(), 0);
    EXPECT_EQ(doc->RedoList().ItemCount(), 0);
    EXPECT_FALSE(doc->IsProjectModified());
    EXPECT_EQ(doc->WindowTitle(), "Corvane - board.cvp");
}

TEST_F(ProjectModifiedTest, AnAutosaveLeavesTheProjectModified) {
    doc->ProjectModified(true);
    doc->ProjectModified(false);
    doc->ProjectModified(true);
    EXPECT_TRUE(doc->IsModifiedSinceAutosave());
    EXPECT_EQ(doc->WindowTitle(), "Corvane - board.cvp*");
}

TEST_F(ProjectModifiedTest, FootprintEditorTitleCarriesItsOwnStar) {
    doc->SetFootprintEditorTitle("DIP8");
    doc->FootprintModified(true);
    doc->FootprintModified(true);
    EXPECT_EQ(doc->FootprintEditorTitle(), "Footprint Editor - DIP8*");
    // Both titles travel over the same signal and are told apart by their text alone.
    EXPECT_EQ(titles.back(), "Footprint Editor - DIP8*");
    doc->FootprintModified(false);
    EXPECT_EQ(doc->FootprintEditorTitle(), "Footprint Editor - DIP8");
    EXPECT_FALSE(doc->IsFootprintModified());
    EXPECT_EQ(doc->WindowTitle(), "Corvane - board.cvp");
}

} // namespace
