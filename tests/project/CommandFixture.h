#pragma once
// A document with a scripted board view and shell for the project-wide commands and the
// checks, and small boards written as project files: resistors "R" with two top pads, placed
// where the test says, joined by the nets the test gives.

#include "DocumentFixture.h"
#include "ProjectFixture.h"

#include "model/nets/NetList.h"
#include "model/parts/PartList.h"

#include <fmt/format.h>

#include <functional>
#include <string>
#include <vector>

/// The board view as the document sees it: it keeps the cursor mode and the selected part
/// and counts the requests.
class ScriptedView : public BoardViewHooks {
public:
    void ClearSelection() override {
        ++clears;
        selected = nullptr;
        mode = 0;
        if (on_clear)
            on_clear();
    }
    void EnterCursorMode(int m) override { mode = m; }
    void ForceCursorMode(int m) override { mode = m; }
    bool IsDragMode() const override { return false; }
    void OnViewShowAll() override {}
    void RequestFullRepaint() override { ++full_repaints; }
    void PaintNow() override {}
    bool IsActiveView() const override { return true; }
    void RequestRepaint() override { ++repaints; }
    int CursorMode() const override { return mode; }
    cpart* SelectedPart() const override { return selected; }
    int SelectPart(cpart* part) override {
        if (part) {
            selected = part;
            mode = PART_SELECTED_MODE;
        }
        ++repaints;
        return 0;
    }
    void MoveSelectedPart(bool new_part) override { moves.push_back(new_part); }

    static constexpr int PART_SELECTED_MODE = 5;
    int mode = 0;
    cpart* selected = nullptr;
    int clears = 0;
    int repaints = 0;
    int full_repaints = 0;
    /// The moves asked for, each whether its part was just added.
    std::vector<bool> moves;
    /// Runs as the selection is cleared, to see the model at that moment.
    std::function<void()> on_clear;
};

inline constexpr Length ONE_MM = 1000000;

/// One resistor of the test boards, its origin at (x, y) mm; pin 1 lies 1 mm left of it,
/// pin 2 1 mm right.
struct TestPart {
    std::string ref;
    int x_mm = 0;
    int y_mm = 0;
};

/// A project file with the parts, the "[nets]" lines as given, and a board outline when
/// `outline`.
inline std::string TestBoard(const std::vector<TestPart>& parts, const std::string& nets,
                             bool outline = true) {
    std::string text = "[options]\n"
                       "version: 1.359\n"
                       "file_version: 1.344\n"
                       "project_name: \"checks\"\n"
                       "units: MM\n"
                       "n_copper_layers: 4\n"
                       "[footprints]\n"
                       "name: \"R\"\n"
                       "  units: NM\n"
                       "  sel_rect: -1500000 -500000 1500000 500000\n"
                       "  ref_text: 1000000 0 800000 0 100000\n"
                       "  n_pins: 2\n"
                       "    pin: \"1\" 0 -1000000 0 0\n"
                       "      top_pad: 3 800000 400000 400000 0\n"
                       "    pin: \"2\" 0 1000000 0 0\n"
                       "      top_pad: 3 800000 400000 400000 0\n"
                       "[board]\n";
    if (outline)
        text += "outline: 4 0\n"
                "  corner: 1 0 0 0\n"
                "  corner: 2 100000000 0 0\n"
                "  corner: 3 100000000 100000000 0\n"
                "  corner: 4 0 100000000 0\n";
    text += "[solder_mask_cutouts]\n[parts]\n";
    for (const TestPart& p : parts)
        text += fmt::format("part: {}\n"
                            "  ref_text: 1000000 100000 0 0 800000 1\n"
                            "  package: \"0603\"\n"
                            "  value: \"\" 0 0 0 0 0 0\n"
                            "  shape: \"R\"\n"
                            "  pos: {} {} 0 0 0\n",
                            p.ref, std::int64_t{p.x_mm} * ONE_MM, std::int64_t{p.y_mm} * ONE_MM);
    return text + "[nets]\n" + nets + "[texts]\n[end]\n";
}

/// A routed trace on top copper between the pins at (x1, y) and (x2, y) mm, as net lines.
inline std::string TopTrace(int index, int start_pin, int end_pin, int x1, int x2, int y) {
    return fmt::format("  connect: {} {} {} 1 0\n"
                       "    vtx: 1 {} {} 12 0 0 0 0\n"
                       "    seg: 1 12 254000 0 0\n"
                       "    vtx: 2 {} {} 12 0 0 0 0\n",
                       index, start_pin, end_pin, std::int64_t{x1} * ONE_MM,
                       std::int64_t{y} * ONE_MM, std::int64_t{x2} * ONE_MM,
                       std::int64_t{y} * ONE_MM);
}

class CommandTest : public ProjectFileTest {
protected:
    CommandTest() {
        doc.SetBoardView(&view);
        doc.SetShell(&shell);
    }

    /// Writes the board into the test's folder and opens it, unmodified with empty undo.
    void Open(const std::string& board) {
        const fs::path path = folder / "board.cvp";
        WriteTextFile(path, board);
        ASSERT_TRUE(doc.FileOpen(path.string())) << Messages();
        prompter.messages.clear();
        log.Clear();
    }

    /// A closed rectangle of copper on `layer` in net `net`, corners in mm.
    int AddArea(const std::string& net, int layer, int x1, int y1, int x2, int y2) {
        CNetList& nets = doc.NetList();
        cnet& n = *nets.FindNet(net);
        const int ia = nets.NewArea(n, layer, x1 * ONE_MM, y1 * ONE_MM, CPolyLine::NO_HATCH);
        nets.AddAreaCorner(n, ia, x2 * ONE_MM, y1 * ONE_MM, 0, false);
        nets.AddAreaCorner(n, ia, x2 * ONE_MM, y2 * ONE_MM, 0, false);
        nets.AddAreaCorner(n, ia, x1 * ONE_MM, y2 * ONE_MM, 0, false);
        nets.CloseArea(n, ia, 0);
        return ia;
    }

    std::vector<std::string> AreaOutlines(const std::string& net) const {
        std::vector<std::string> out;
        for (const carea& a : doc.NetList().FindNet(net)->area)
            out.push_back(Outline(*a.poly));
        return out;
    }

    ScriptedView view;
    FakeShell shell;
};
