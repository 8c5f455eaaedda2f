#pragma once
// The board view fixture with a selection set directly, for tests of what the keys and menus
// offer and do, and the saved project's bytes for comparing undo with the start.

#include "board_editor/BoardView.h"
#include "board_editor/BoardViewFixture.h"
#include "model/nets/NetList.h"
#include "model/parts/PartList.h"

#include <fstream>
#include <iterator>
#include <string>

class SelectionTest : public BoardViewTest {
protected:
    /// Two parts joined on the top layer by N1 (R1.2 to R2.1: four segments, bent up and
    /// across in two segments in line, the second wider) and N2 (R1.1 to R2.2: three
    /// segments bent down).
    void OpenBentTraces() {
        ASSERT_TRUE(doc->FileOpen(CORVANE_TEST_DATA "/board_editor/bent_traces.cvp"));
        prompter.messages.clear();
    }

    cnet* Net(const char* name) { return doc->NetList().FindNet(name); }
    cpart* Part(const char* ref) { return doc->PartList().FindPart(ref); }

    /// Selects `sel` of net `net` (or of part `part`) in `mode`, as a click would.
    void Select(int mode, const id& sel, cnet* net, cpart* part = nullptr) {
        view->ClearSelection();
        view->State().m_selNet = net;
        view->State().m_selPart = part;
        view->State().m_selId = sel;
        view->EnterCursorMode(mode);
    }
    void SelectSegment(const char* net, int ic, int is) {
        Select(CUR_SEG_SELECTED, id(ID_NET, ID_CONNECT, ic, ID_SEL_SEG, is), Net(net));
    }

    /// The project as saved now.
    std::string Saved() {
        const std::string folder = temp.Path().string();
        EXPECT_TRUE(doc->FileSave(folder, "saved.cvp", std::nullopt, std::nullopt, false));
        std::ifstream in(temp.Path() / "saved.cvp", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    Point Vertex(const char* net, int ic, int iv) {
        const cvertex& v = Net(net)->connect[std::size_t(ic)].vtx[std::size_t(iv)];
        return {v.x, v.y};
    }
};
