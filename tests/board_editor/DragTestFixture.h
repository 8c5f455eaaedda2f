#pragma once
// A board view for the tests of drags, outline drawing and outline commands: clicks and the
// right button reach the cursor mode's row as the view's pointer handlers pass them on, the
// project is compared as a save writes it, and the dialogs answer from the test.

#include "board_editor/BoardViewFixture.h"

#include "board_editor/BoardCommandIds.h"
#include "board_editor/ModeTable.h"

#include <QTest>

#include <cmath>

class DragTest : public BoardViewTest {
protected:
    /// The project as a save would write it.
    std::string Saved() {
        TextFileWriter file(temp.Path() / "unused.cvp");
        doc->WriteProject(file);
        return file.Bytes();
    }

    /// Opens the board of outlines: two_parts with board outlines 0 (4 corners), 1 (3) and
    /// 2 (4), solder-mask cutouts 0 (4 corners, top) and 1 (3, bottom), and on net N1 one
    /// copper area on the top copper, about 2 to 20 by 15 to 28 mm, with a cutout of 3 corners
    /// (8,18), (14,18), (14,24); its corner 2 lies at (18, 28), so side 1 is slanted. Net N2 joins
    /// R1.1 and R2.2.
    void OpenOutlines() {
        ASSERT_TRUE(doc->FileOpen(CORVANE_TEST_DATA "/board_editor/outlines.cvp"));
        prompter.messages.clear();
    }

    static constexpr Length Mm(double mm) { return Length(mm * 1000000); }

    /// The left button released at (x, y) mm, snapped already.
    void Click(double x_mm, double y_mm) {
        view->State().m_lastCursorPoint = {Mm(x_mm), Mm(y_mm)};
        const ModeRow* row = FindModeRow(view->CursorMode());
        ASSERT_NE(row, nullptr) << "mode " << view->CursorMode();
        ASSERT_NE(row->left_click, nullptr);
        row->left_click(*view);
    }

    /// The client pixel of a board point (mm).
    QPoint Px(double x_mm, double y_mm) const {
        const ViewMapping& m = view->Mapping();
        const QRect area = view->DrawingRect();
        const double x = area.left() + (x_mm * 1e6 - m.org_x) / m.nm_per_pixel;
        const double y = area.top() + area.height() - (y_mm * 1e6 - m.org_y) / m.nm_per_pixel;
        return QPoint(int(std::lround(x)), int(std::lround(y)));
    }

    /// The pointer moved to (x, y) mm and clicked there, through the view's own events.
    void MouseClick(double x_mm, double y_mm, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseMove(view.get(), Px(x_mm, y_mm));
        QTest::mouseClick(view.get(), button, {}, Px(x_mm, y_mm));
    }

    void RightButton() {
        const ModeRow* row = FindModeRow(view->CursorMode());
        ASSERT_NE(row, nullptr) << "mode " << view->CursorMode();
        if (row->right_button)
            row->right_button(*view);
    }

    /// Selects the copper area corner of net `net` at (x, y) mm.
    void SelectAreaCornerAt(const char* net, double x_mm, double y_mm) {
        view->State().m_selNet = doc->NetList().FindNet(net);
        view->SelectAreaCorner(Mm(x_mm), Mm(y_mm));
        ASSERT_EQ(view->CursorMode(), CUR_AREA_CORNER_SELECTED);
    }

    /// Selects corner or side `ii` of a board outline (type ID_BOARD) or cutout and enters the
    /// selection mode.
    void SelectOutlineItem(int type, int index, int ii, int mode) {
        view->State().m_selId = id(type, type == ID_BOARD ? 1 : 6, index, ID_SEL_CORNER, ii);
        view->EnterCursorMode(mode);
    }

    void Undo() { doc->OnEditUndo(); }
    void Redo() { doc->OnEditRedo(); }

    cnet& Net(const char* name) { return *doc->NetList().FindNet(name); }
    CPolyLine& Area(const char* net, int ia = 0) { return *Net(net).area.at(ia).poly; }
};
