// Long random sequences of board commands on the edit board, seeded so that a failure can be
// replayed: every command run through the view by id after selecting an item; the edited
// board saved and opened again to the same file; then all of it undone back to the file as
// it was read, byte for byte, and redone to the file as it was before the undoing. Each topic
// adds its commands as rows of the table of command makers.

#include "EditBoardFixture.h"

#include "board_editor/BoardCommandIds.h"
#include "model/footprints/Shape.h"
#include "model/nets/NetList.h"

#include <fmt/format.h>

#include <fstream>
#include <functional>
#include <random>

namespace {

using Random = std::mt19937;

int Pick(Random& random, std::size_t count) {
    return static_cast<int>(random() % count);
}

/// One command of the table: selects what it works on, sets up the answers of its dialogs
/// and questions, and returns the command id with what it chose; none when the board has
/// nothing it can work on.
struct CommandMaker {
    const char* name;
    std::function<std::optional<std::pair<int, std::string>>(EditBoardTest&, Random&)> make;
};

cpart* RandomPart(EditBoardTest& t, Random& random) {
    CPartList& parts = t.doc->PartList();
    if (parts.GetNumParts() == 0)
        return nullptr;
    return &*std::next(parts.Parts().begin(), Pick(random, parts.GetNumParts()));
}

/// A part command on a random part; its question gets one of `answers`.
CommandMaker PartRow(const char* name, int command, std::vector<PromptAnswer> answers = {}) {
    return {name,
            [=](EditBoardTest& t, Random& random) -> std::optional<std::pair<int, std::string>> {
                // Deleting stops at a few parts, so that the other commands keep finding
                // something to work on.
                if (command == ID_PART_DELETE && t.doc->PartList().GetNumParts() <= 4)
                    return std::nullopt;
                cpart* part = RandomPart(t, random);
                if (!part)
                    return std::nullopt;
                t.SelectPart(part->ref_des);
                if (!answers.empty())
                    t.prompter.Script({answers[std::size_t(Pick(random, answers.size()))]});
                return std::pair(command, part->ref_des);
            }};
}

/// A command on a random part's reference text or value; the dialogs answer at random.
CommandMaker PartTextRow(const char* name, int command, bool value) {
    return {name,
            [=](EditBoardTest& t, Random& random) -> std::optional<std::pair<int, std::string>> {
                cpart* part = RandomPart(t, random);
                if (!part || !part->shape)
                    return std::nullopt;
                t.SelectPartText(part->ref_des, value);
                const Length height = 254000 * (2 + Pick(random, 40));
                const bool set = Pick(random, 2) == 0;
                const bool visible = Pick(random, 4) != 0;
                t.view->Dialogs().part_text = [=](const PartTextValues& start, bool, const PartTextFits&,
                                                                Prompter&) {
                    PartTextValues v = start;
                    v.height = height;
                    v.width = 127000;
                    v.set_width = set;
                    v.visible = visible;
                    return std::optional(v);
                };
                return std::pair(command, part->ref_des);
            }};
}

/// A pad command on a random pin that is on a net (`on_net`) or on none.
CommandMaker PadRow(const char* name, int command, bool on_net) {
    return {
        name, [=](EditBoardTest& t, Random& random) -> std::optional<std::pair<int, std::string>> {
            std::vector<std::pair<std::string, int>> pins;
            for (const cpart& p : t.doc->PartList().Parts())
                for (std::size_t i = 0; p.shape && i < p.m_arrPartPins.size(); ++i)
                    if ((p.m_arrPartPins[i].net != nullptr) == on_net)
                        pins.emplace_back(p.ref_des, static_cast<int>(i));
            if (pins.empty())
                return std::nullopt;
            const auto& [ref, pin] = pins[std::size_t(Pick(random, pins.size()))];
            t.SelectPad(ref, pin);
            const auto& nets = t.doc->NetList().Nets();
            // An existing net, or a new one.
            const std::string net = Pick(random, 3) == 0 || nets.empty()
                                        ? fmt::format("N{}", random() % 1000)
                                        : std::next(nets.begin(), Pick(random, nets.size()))->first;
            t.view->Dialogs().assign_net = [net](const CNetList&) {
                return std::optional<std::string>(net);
            };
            return std::pair(command, fmt::format("{}.{} {}", ref, pin + 1, net));
        }};
}

CommandMaker TextRow(const char* name, int command) {
    return {name,
            [=](EditBoardTest& t, Random& random) -> std::optional<std::pair<int, std::string>> {
                CTextList& texts = t.doc->TextList();
                if (command == ID_NONE_ADD_TEXT)
                    t.view->ClearSelection();
                else if (texts.GetNumTexts() <= (command == ID_TEXT_DELETE ? 2u : 0u))
                    return std::nullopt;
                else
                    t.SelectText(std::size_t(Pick(random, texts.GetNumTexts())));
                const Length x = 254000 * Pick(random, 200);
                const int angle = 90 * Pick(random, 4);
                const int layer = Pick(random, 2) == 0 ? 7 : 12;
                t.view->Dialogs().add_text = [=](const AddTextSetup& setup, Prompter&) {
                    AddTextValues v = setup.values;
                    if (setup.new_text)
                        v.str = fmt::format("T{}", x);
                    v.x = x;
                    v.angle = angle;
                    v.layer = layer;
                    v.height = 1016000;
                    v.width = 127000;
                    v.drag = false;
                    return std::optional(v);
                };
                return std::pair(command, fmt::format("x {}", x));
            }};
}

/// A segment of a random routed or unrouted connection, selected as a click selects it; the
/// dialogs answer with a width or a layer chosen by the random generator.
CommandMaker TraceRow(const char* name, int command) {
    return {name,
            [=](EditBoardTest& t, Random& random) -> std::optional<std::pair<int, std::string>> {
                std::vector<cnet*> nets;
                for (const auto& [net_name, net] : t.doc->NetList().Nets())
                    if (!net->connect.empty())
                        nets.push_back(net.get());
                if (nets.empty())
                    return std::nullopt;
                cnet* net = nets[std::size_t(Pick(random, nets.size()))];
                const int ic = Pick(random, net->connect.size());
                const cconnect& c = net->connect[std::size_t(ic)];
                const int is = Pick(random, c.seg.size());
                const bool ratline = c.seg[std::size_t(is)].IsRatline();
                t.view->ClearSelection();
                BoardViewState& s = t.view->State();
                s.m_selNet = net;
                s.m_selId = id(ID_NET, ID_CONNECT, ic, ID_SEL_SEG, is);
                t.view->EnterCursorMode(ratline ? CUR_RAT_SELECTED : CUR_SEG_SELECTED);
                const Length width = 127000 * (1 + Pick(random, 8));
                const int layer = 12 + Pick(random, 2);
                t.view->Dialogs().segment_width = [=](const SegmentWidthInput&) {
                    SegmentWidthChoice choice;
                    choice.trace_w = width;
                    choice.via_w = 0;
                    choice.via_hole_w = 0;
                    choice.modify = WidthModify::TraceOnly;
                    choice.scope = WidthScope::Segment;
                    return std::optional(choice);
                };
                t.view->Dialogs().change_layer = [=](const ChangeLayerInput& input) {
                    return std::optional(ChangeLayerChoice{layer, input.target});
                };
                return std::pair(
                    command, fmt::format("{} c{} s{} w{} L{}", net->name, ic, is, width, layer));
            }};
}

/// A corner of the board outline moved through its position dialog.
CommandMaker BoardCornerRow(const char* name, int command) {
    return {
        name, [=](EditBoardTest& t, Random& random) -> std::optional<std::pair<int, std::string>> {
            const std::vector<CPolyLine>& outlines = t.doc->BoardOutlines();
            if (outlines.empty() || outlines[0].CountCorners() == 0)
                return std::nullopt;
            const int corner = Pick(random, outlines[0].CountCorners());
            t.view->ClearSelection();
            t.view->State().m_selId = id(ID_BOARD, 1, 0, ID_SEL_CORNER, corner);
            t.view->EnterCursorMode(CUR_BOARD_CORNER_SELECTED);
            const Point p{254000 * Pick(random, 200), 254000 * Pick(random, 200)};
            t.view->Dialogs().edit_corner = [=](const CornerRequest&) { return std::optional(p); };
            return std::pair(command, fmt::format("corner {} to {} {}", corner, p.x, p.y));
        }};
}

/// The origin moved to a typed point.
CommandMaker OriginRow(const char* name, int command) {
    return {name,
            [=](EditBoardTest& t, Random& random) -> std::optional<std::pair<int, std::string>> {
                t.view->ClearSelection();
                const Length x = 254000 * (Pick(random, 21) - 10);
                const Length y = 254000 * (Pick(random, 21) - 10);
                t.view->Dialogs().move_origin = [=](Units, Prompter&) {
                    return std::optional(MoveOriginChoice{false, x, y, MIL});
                };
                return std::pair(command, fmt::format("origin to {} {}", x, y));
            }};
}

/// The board commands of every topic; each topic adds its own rows.
const std::vector<CommandMaker>& CommandMakers() {
    static const std::vector<CommandMaker> makers{
        PartRow("part rotate cw", ID_PART_ROTATE_CW),
        PartRow("part rotate ccw", ID_PART_ROTATE_CCW),
        PartRow("part change side", ID_PART_CHANGE_SIDE),
        PartRow("part glue", ID_PART_GLUE),
        PartRow("part unglue", ID_PART_UNGLUE),
        PartRow("part optimize ratlines", ID_PART_OPTIMIZE_RATLINES),
        // Either answer takes the part's pins out of the netlist: no file could keep them.
        PartRow("part delete", ID_PART_DELETE, {PromptAnswer::Yes, PromptAnswer::No}),
        PartTextRow("ref rotate cw", ID_REF_TEXT_ROTATE_CW, false),
        PartTextRow("ref rotate ccw", ID_REF_TEXT_ROTATE_CCW, false),
        PartTextRow("ref properties", ID_REF_TEXT_EDIT_PROPERTIES, false),
        PartTextRow("value rotate cw", ID_VALUE_ROTATE_CW, true),
        PartTextRow("value rotate ccw", ID_VALUE_ROTATE_CCW, true),
        PartTextRow("value properties", ID_VALUE_EDIT_PROPERTIES, true),
        PadRow("pad detach", ID_PAD_DETACH_FROM_NET, true),
        PadRow("pad attach", ID_PAD_ATTACH_TO_NET, false),
        TextRow("text add", ID_NONE_ADD_TEXT),
        TextRow("text properties", ID_TEXT_EDIT_PROPERTIES),
        TextRow("text delete", ID_TEXT_DELETE),
        TraceRow("segment set width", ID_SEGMENT_SET_WIDTH),
        TraceRow("segment change layer", ID_SEGMENT_CHANGE_LAYER),
        TraceRow("segment unroute", ID_SEGMENT_UNROUTE_SEGMENT),
        TraceRow("segment unroute trace", ID_SEGMENT_UNROUTE_TRACE),
        TraceRow("segment delete connection", ID_SEGMENT_DELETE_CONNECTION),
        TraceRow("ratline lock", ID_RATLINE_LOCK_CONNECTION),
        TraceRow("ratline unlock", ID_RATLINE_UNLOCK_CONNECTION),
        BoardCornerRow("board corner set position", ID_BOARD_CORNER_SET_POSITION),
        OriginRow("move origin", ID_TOOLS_MOVE_ORIGIN),
    };
    return makers;
}

} // namespace

class EditSequenceTest : public EditBoardTest {};

TEST_F(EditSequenceTest, RandomCommandsAreUndoneToTheFileAndRedoneToTheEdit) {
    constexpr int STEPS = 120;
    for (unsigned seed = 1; seed <= 5; ++seed) {
        OpenEditBoard();
        const std::string original = Saved();
        Random random(seed);
        std::string commands;
        int run = 0;
        for (int step = 0; step < STEPS; ++step) {
            const CommandMaker& maker =
                CommandMakers()[std::size_t(Pick(random, CommandMakers().size()))];
            const auto command = maker.make(*this, random);
            if (!command)
                continue;
            commands += fmt::format("  {}: {} ({})\n", step, maker.name, command->second);
            ASSERT_TRUE(view->RunCommand(command->first)) << maker.name;
            ++run;
        }
        const std::string edited = Saved();
        ASSERT_GT(run, STEPS / 2) << commands;
        {
            // What the commands leave saves to a file that opens again and saves the same.
            const std::filesystem::path path = temp.Path() / "edited.cvp";
            std::ofstream(path, std::ios::binary) << edited;
            CCorvaneDoc reopened(temp.Path() / "bin", prompter, log);
            ASSERT_TRUE(reopened.FileOpen(path.string()))
                << "seed " << seed << ": " << prompter.messages.back() << "\n"
                << commands;
            TextFileWriter again(temp.Path() / "unused.cvp");
            reopened.WriteProject(again);
            // The board, from the footprints on; the options are their own file section.
            const auto board = [](const std::string& file) {
                return file.substr(file.find("[footprints]"));
            };
            ASSERT_EQ(board(again.Bytes()), board(edited)) << "seed " << seed << ", reopened:\n"
                                                           << commands;
        }
        ASSERT_NE(edited, original);
        EXPECT_GT(doc->UndoList().ItemCount(), run);
        while (doc->UndoList().ItemCount() > 0)
            doc->OnEditUndo();
        ASSERT_EQ(Saved(), original) << "seed " << seed << ", after undoing:\n" << commands;
        while (doc->RedoList().ItemCount() > 0)
            doc->OnEditRedo();
        ASSERT_EQ(Saved(), edited) << "seed " << seed << ", after redoing:\n" << commands;
    }
}
