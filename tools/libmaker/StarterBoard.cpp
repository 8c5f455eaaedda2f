// The starter board, as tables: parts, nets, routes, the ground area, the text. Lengths in the
// tables are mil; the board's lower left corner is the origin.

#include "StarterBoard.h"

#include "model/nets/NetList.h"
#include "model/parts/PartList.h"
#include "model/texts/TextList.h"
#include "platform/Error.h"
#include "platform/Log.h"
#include "platform/Prompter.h"
#include "project/CorvaneDoc.h"
#include "project/DocumentHooks.h"

#include <QTemporaryDir>

#include <fmt/format.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr Length mil(double value) {
    return static_cast<Length>(value * NM_PER_MIL);
}

constexpr Point at_mil(double x, double y) {
    return {mil(x), mil(y)};
}

constexpr Length BOARD_WIDTH = mil(1600);
constexpr Length BOARD_HEIGHT = mil(1300);
/// How far the ground area stays inside the board edge.
constexpr Length AREA_INSET = mil(50);
constexpr Length POWER_TRACE_WIDTH = mil(20);
constexpr int COPPER_LAYERS = 2;
/// From pin 1 to pin 2 of the 0805 footprint, nm.
constexpr Length CHIP_0805_PITCH = 1900000;

struct PartPlan {
    std::string_view ref;
    std::string_view footprint;
    std::string_view value;
    Point at;
    int angle;
    /// Where the reference and value texts start on the board; both read left to right.
    Point ref_at;
    Point value_at;
};

/// The 555 in its astable circuit: R1 and R2 set the times with C1, C2 steadies the control
/// input, J1 brings power in and the output out.
const std::array<PartPlan, 6> PARTS{{
    {"U1", "DIP8", "NE555", at_mil(800, 500), 0, at_mil(880, 625), at_mil(1010, 400)},
    {"R1", "0805", "10k", at_mil(900, 1100), 90, at_mil(860, 1150), at_mil(690, 1040)},
    // Turned the other way, so that its pin 1 faces pin 2 of R1.
    {"R2",
     "0805",
     "47k",
     {mil(1000), mil(1100) - CHIP_0805_PITCH},
     270,
     at_mil(965, 1150),
     at_mil(1100, 1040)},
    {"C1", "0805", "10u", at_mil(900, 300), 90, at_mil(945, 270), at_mil(945, 215)},
    {"C2", "1206", "10n", at_mil(1300, 800), 90, at_mil(1350, 770), at_mil(1350, 690)},
    {"J1", "HDR1X3", "HDR", at_mil(300, 900), 90, at_mil(265, 955), at_mil(240, 600)},
}};

struct NetPlan {
    std::string_view name;
    Length trace_width; ///< 0: the project's default
    std::vector<std::string_view> pins;
};

const std::array<NetPlan, 6> NETS{{
    {"CTRL", 0, {"U1.5", "C2.1"}},
    {"DIS", 0, {"U1.7", "R1.2", "R2.1"}},
    {"GND", POWER_TRACE_WIDTH, {"U1.1", "J1.3", "C1.2", "C2.2"}},
    {"OUT", 0, {"U1.3", "J1.2"}},
    {"THR", 0, {"U1.6", "U1.2", "R2.2", "C1.1"}},
    {"VCC", POWER_TRACE_WIDTH, {"J1.1", "U1.8", "R1.1", "U1.4"}},
}};

/// One trace: from a pin through the bends to another pin, or for a stub (no `to`) to the
/// last bend, which gets a via.
struct RoutePlan {
    std::string_view net;
    std::string_view from;
    std::optional<std::string_view> to;
    int layer;
    std::vector<Point> bends;
};

const std::vector<RoutePlan>& Routes() {
    static const std::vector<RoutePlan> routes{
        {"CTRL", "U1.5", "C2.1", LAY_TOP_COPPER, {}},
        {"DIS", "U1.7", "R1.2", LAY_TOP_COPPER, {}},
        {"DIS", "R1.2", "R2.1", LAY_TOP_COPPER, {}},
        {"GND", "C1.2", std::nullopt, LAY_TOP_COPPER, {at_mil(900, 150)}},
        {"GND", "C2.2", std::nullopt, LAY_TOP_COPPER, {at_mil(1300, 600)}},
        {"OUT",
         "U1.3",
         "J1.2",
         LAY_BOTTOM_COPPER,
         {at_mil(1000, 400), at_mil(500, 400), at_mil(400, 500), at_mil(400, 800)}},
        {"THR", "R2.2", "U1.6", LAY_TOP_COPPER, {at_mil(1080, 1100), at_mil(1080, 880)}},
        {"THR", "U1.6", "U1.2", LAY_TOP_COPPER, {at_mil(1000, 700), at_mil(900, 600)}},
        {"THR", "U1.2", "C1.1", LAY_TOP_COPPER, {}},
        {"VCC", "J1.1", "U1.8", LAY_TOP_COPPER, {at_mil(700, 900)}},
        {"VCC", "U1.8", "R1.1", LAY_TOP_COPPER, {at_mil(800, 1100)}},
        {"VCC",
         "U1.8",
         "U1.4",
         LAY_BOTTOM_COPPER,
         {at_mil(800, 650), at_mil(1100, 650), at_mil(1100, 500)}},
    };
    return routes;
}

/// Answers every question with Yes and keeps every message, which the maker then reports as
/// a failure: a board made cleanly tells nothing.
class MakerPrompter : public Prompter {
public:
    PromptAnswer Ask(std::string_view text, PromptButtons buttons) override {
        if (buttons == PromptButtons::YesNo || buttons == PromptButtons::YesNoCancel)
            return PromptAnswer::Yes;
        messages += std::string(text) + "\n";
        return PromptAnswer::Ok;
    }
    void Beep() override {}

    std::string messages;
};

/// The new-project dialog answered with the board's name, a folder of its own and a library
/// in the default place beside the program folder.
class MakerShell : public ShellHooks {
public:
    MakerShell(std::string name, std::string folder)
        : m_name(std::move(name)), m_folder(std::move(folder)) {}

    bool IsFootprintEditorActive() const override { return false; }
    void OnFootprintFileNew() override {}
    void OnFootprintFileImport() override {}
    void OnFootprintFileSaveAs() override {}
    bool RunNewProjectDialog(NewProjectChoice& choice, ProjectOptions& options) override {
        choice.project_name = m_name;
        choice.project_folder = m_folder;
        options.num_copper_layers = COPPER_LAYERS;
        return true;
    }
    void AddToRecentFileList(const std::string&) override {}
    std::optional<std::string> MostRecentFile() const override { return std::nullopt; }
    std::string ProjectRootFolder() const override { return m_folder; }
    std::string LibraryRootFolder() const override { return "../lib/"; }
    void ShowLogWindow() override {}
    // The maker runs no board command: nothing here opens the footprint editor.
    void OpenFootprintEditor() override {}

private:
    std::string m_name;
    std::string m_folder;
};

struct PinName {
    std::string_view ref;
    std::string_view pin;
};

PinName SplitPin(std::string_view ref_pin) {
    const std::size_t dot = ref_pin.find('.');
    return {ref_pin.substr(0, dot), ref_pin.substr(dot + 1)};
}

void PlaceParts(CCorvaneDoc& doc) {
    for (const PartPlan& plan : PARTS) {
        const CShape* shape = doc.GetFootprintPtr(plan.footprint);
        if (!shape)
            throw CorvaneError(fmt::format("No footprint \"{}\" in the library folder \"{}\"",
                                           plan.footprint, doc.Options().full_library_folder));
        CPartList& parts = doc.PartList();
        cpart* part = parts.AddPart(shape, plan.ref, plan.footprint, plan.at.x, plan.at.y, 0,
                                    plan.angle, true, false);
        // Text angles count from the part's own, which turns them with it.
        const int upright = (360 - plan.angle) % 360;
        const TextPlacement& r = shape->ref_text;
        const TextPlacement& v = shape->value_text;
        parts.MoveRefText(*part, plan.ref_at.x, plan.ref_at.y, upright, r.size, r.stroke_width);
        parts.SetValue(*part, plan.value, 0, 0, upright, v.size, v.stroke_width, true);
        parts.MoveValue(*part, plan.value_at.x, plan.value_at.y, upright, v.size, v.stroke_width);
    }
}

void MakeNets(CCorvaneDoc& doc) {
    CNetList& nets = doc.NetList();
    for (const NetPlan& plan : NETS) {
        cnet* net =
            nets.AddNet(plan.name, static_cast<int>(plan.pins.size()), plan.trace_width, 0, 0);
        for (std::string_view ref_pin : plan.pins) {
            const PinName p = SplitPin(ref_pin);
            nets.AddPinToNet(*net, p.ref, p.pin, false);
        }
    }
}

int NetPin(const CNetList& nets, const cnet& net, std::string_view ref_pin) {
    const PinName p = SplitPin(ref_pin);
    const std::optional<int> index = nets.FindNetPinIndex(net, p.ref, p.pin);
    if (!index)
        throw CorvaneError(fmt::format("Pin {} is not in net {}", ref_pin, net.name));
    return *index;
}

void LayRoute(CCorvaneDoc& doc, const RoutePlan& route) {
    CNetList& nets = doc.NetList();
    cnet& net = *nets.FindNet(route.net);
    const Length width = nets.ResolveNetWidths(net).trace_w;
    ConnectionData data;
    data.start_pin = NetPin(nets, net, route.from);
    data.vtx.push_back({});
    for (const Point& bend : route.bends) {
        data.seg.push_back({route.layer, width});
        data.vtx.push_back({bend.x, bend.y});
    }
    if (route.to) {
        data.end_pin = NetPin(nets, net, *route.to);
        const PinName p = SplitPin(*route.to);
        const Point end = doc.PartList().GetPinPointByName(*doc.PartList().FindPart(p.ref), p.pin);
        data.seg.push_back({route.layer, width});
        data.vtx.push_back({end.x, end.y});
    } else {
        data.vtx.back().force_via = true;
    }
    if (!nets.InstallConnection(net, data))
        throw CorvaneError(
            fmt::format("The route of {} from {} cannot be laid", route.net, route.from));
}

void AddGroundArea(CCorvaneDoc& doc) {
    CNetList& nets = doc.NetList();
    cnet& gnd = *nets.FindNet("GND");
    const Length left = AREA_INSET, bottom = AREA_INSET;
    const Length right = BOARD_WIDTH - AREA_INSET, top = BOARD_HEIGHT - AREA_INSET;
    const int ia = nets.NewArea(gnd, LAY_BOTTOM_COPPER, left, bottom, CPolyLine::DIAGONAL_EDGE);
    for (const Point& corner : {Point{right, bottom}, Point{right, top}, Point{left, top}})
        nets.AddAreaCorner(gnd, ia, corner.x, corner.y, 0, false);
    nets.CloseArea(gnd, ia, 0);
}

void AddBoardOutline(CCorvaneDoc& doc) {
    CPolyLine& outline = doc.BoardOutlines().emplace_back();
    outline.BeginPolyline(LAY_BOARD_OUTLINE, BOARD_OUTLINE_LINE_WIDTH, BOARD_OUTLINE_SELECTOR_SIZE,
                          0, 0, CPolyLine::NO_HATCH);
    outline.AddCorner(BOARD_WIDTH, 0, SideStyle::STRAIGHT, false);
    outline.AddCorner(BOARD_WIDTH, BOARD_HEIGHT, SideStyle::STRAIGHT, false);
    outline.AddCorner(0, BOARD_HEIGHT, SideStyle::STRAIGHT, false);
    outline.CloseContour(SideStyle::STRAIGHT, false);
}

void BuildBoard(CCorvaneDoc& doc) {
    AddBoardOutline(doc);
    PlaceParts(doc);
    MakeNets(doc);
    for (const RoutePlan& route : Routes())
        LayRoute(doc, route);
    AddGroundArea(doc);
    doc.NetList().OptimizeAllNets(false, 0, false);
    doc.TextList().AddText(mil(100), mil(90), 0, false, false, LAY_SILK_TOP, mil(40), mil(5),
                           "Corvane starter board");
    doc.ProjectModified(true);
}

} // namespace

void WriteStarterBoard(const fs::path& program_folder, const fs::path& project_file) {
    // New writes the empty project at once: into a folder of its own, so that the board's
    // file is written only once it is whole, and keeps no backup of an older board.
    QTemporaryDir new_project_folder;
    if (!new_project_folder.isValid())
        throw CorvaneError("No temporary folder for the new project");
    MakerPrompter prompter;
    StringLog log;
    MakerShell shell(project_file.stem().string(), new_project_folder.path().toStdString());
    CCorvaneDoc doc(program_folder, prompter, log);
    doc.SetShell(&shell);
    if (!doc.OnFileNew())
        throw CorvaneError("The new project could not be made:\n" + prompter.messages);
    BuildBoard(doc);
    // No folder of this machine goes into the file: without one, the board's footprints are
    // looked up in the default library folder beside the program of whoever opens it.
    doc.Options().full_library_folder.clear();
    const fs::path target = fs::absolute(project_file);
    if (!doc.FileSave(target.parent_path().string(), target.filename().string(), std::nullopt,
                      std::nullopt, false) ||
        !prompter.messages.empty())
        throw CorvaneError("The starter board was not made cleanly:\n" + prompter.messages);
}
