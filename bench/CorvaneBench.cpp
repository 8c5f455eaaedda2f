// How fast the real code is on a real board, headless:
//
//   corvane_bench PROJECT.cvp OUT_FOLDER JOB...
//
// opens the project as File/Open does (always, whether or not "open" is named), then runs the
// named jobs in the order given and prints one line "NAME MILLISECONDS" per named job, and
// nothing else on stdout. A refused project prints the program's own message on stderr and
// exits with 1; so does any other failure. A job is one row of JOBS below.

#include "board_editor/BoardCommandIds.h"
#include "board_editor/BoardSelection.h"
#include "board_editor/BoardView.h"
#include "foundation/geometry/Geometry.h"
#include "model/drc/DRErrorList.h"
#include "model/nets/NetInfo.h"
#include "model/nets/NetList.h"
#include "model/parts/PartList.h"
#include "model/texts/TextList.h"
#include "outputs/cam/CamJob.h"
#include "outputs/gerber/GerberLayer.h"
#include "outputs/report/ReportFile.h"
#include "platform/Error.h"
#include "platform/Log.h"
#include "platform/Prompter.h"
#include "platform/text/TextFile.h"
#include "project/CorvaneDoc.h"
#include "project/PadsNetlist.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int EXIT_REFUSED = 1;
constexpr int IMAGE_WIDTH = 1600;
constexpr int IMAGE_HEIGHT = 1000;
/// The fitted board leaves this much of the image around it (the view's own margin).
constexpr double FIT_MARGIN = 1.1;
/// paint_zoomed shows the board at one mil a pixel, as a user zoomed in to route sees it: 40 mm
/// by 25 mm of any board, however large, where it holds the most parts, so its time says
/// what a frame costs at the busiest place.
constexpr double ZOOMED_NM_PER_PIXEL = 25400;
/// What a board without anything on it is shown as: one inch around the origin.
constexpr Rect EMPTY_BOARD{-12700000, 12700000, 12700000, -12700000};

/// Answers every question as a user who reads on would, and keeps the messages: they are
/// what a refused project prints.
class BenchPrompter : public Prompter {
public:
    PromptAnswer Ask(std::string_view text, PromptButtons buttons) override {
        messages.emplace_back(text);
        return buttons == PromptButtons::Ok || buttons == PromptButtons::OkCancel
                   ? PromptAnswer::Ok
                   : PromptAnswer::No;
    }
    void Beep() override {}

    std::vector<std::string> messages;
};

/// A failure of a job; main prints it and exits with EXIT_REFUSED.
struct JobFailed {
    std::string message;
};

struct BenchContext {
    CCorvaneDoc& doc;
    BenchPrompter& prompter;
    fs::path project;
    fs::path out_folder;
};

/// The common extent of the board outlines, parts, nets and texts, as the view's Show All
/// takes it.
Rect BoardExtent(const CCorvaneDoc& doc) {
    std::optional<Rect> extent;
    for (const CPolyLine& outline : doc.BoardOutlines())
        if (outline.CountCorners() > 0)
            grow_extent(extent, outline.GetCornerExtent());
    for (const std::optional<Rect>& r :
         {doc.PartList().GetPartBoundaries(), doc.NetList().GetNetsExtent(),
          doc.TextList().GetTextBoundaries()})
        if (r)
            grow_extent(extent, *r);
    return extent.value_or(EMPTY_BOARD);
}

/// The scale at which the whole board fills the image, with the view's margin around it.
double FittedNmPerPixel(const CCorvaneDoc& doc) {
    const Rect extent = BoardExtent(doc);
    const double width = double(std::int64_t{extent.right} - extent.left);
    const double height = double(std::int64_t{extent.top} - extent.bottom);
    return std::max(1.0, std::max(width / IMAGE_WIDTH, height / IMAGE_HEIGHT) * FIT_MARGIN);
}

struct BoardPoint {
    double x = 0;
    double y = 0;
};

BoardPoint BoardCentre(const CCorvaneDoc& doc) {
    const Rect extent = BoardExtent(doc);
    return {(double(extent.left) + extent.right) / 2, (double(extent.bottom) + extent.top) / 2};
}

/// The centre of the image-sized window at `nm_per_pixel` that holds the most parts: where a
/// user zoomed in finds the most to draw. The board is cut into cells of half a window; the
/// window is the block of two by two cells with the most parts.
BoardPoint BusiestWindowCentre(const CCorvaneDoc& doc, double nm_per_pixel) {
    const double cell_w = nm_per_pixel * IMAGE_WIDTH / 2;
    const double cell_h = nm_per_pixel * IMAGE_HEIGHT / 2;
    std::map<std::pair<std::int64_t, std::int64_t>, int> cells;
    for (const cpart& part : doc.PartList().Parts())
        ++cells[{std::int64_t(std::floor(part.x / cell_w)),
                 std::int64_t(std::floor(part.y / cell_h))}];
    if (cells.empty())
        return BoardCentre(doc);
    std::pair<std::int64_t, std::int64_t> best{};
    int most = -1;
    for (const auto& [cell, count] : cells) {
        int block = 0;
        for (std::int64_t dx = 0; dx <= 1; ++dx)
            for (std::int64_t dy = 0; dy <= 1; ++dy)
                if (const auto it = cells.find({cell.first + dx, cell.second + dy});
                    it != cells.end())
                    block += it->second;
        if (block > most) {
            most = block;
            best = cell;
        }
    }
    return {double(best.first + 1) * cell_w, double(best.second + 1) * cell_h};
}

/// Paints the board around `centre` at `nm_per_pixel` and writes the image; the time is that
/// of the painting alone.
double PaintJob(BenchContext& c, BoardPoint centre, double nm_per_pixel,
                const std::string& file_name) {
    const double centre_x = centre.x;
    const double centre_y = centre.y;
    const QRect client(0, 0, IMAGE_WIDTH, IMAGE_HEIGHT);
    CDisplayList& dlist = c.doc.BoardDisplayList();
    dlist.SetMapping(client, client, 0, 0, nm_per_pixel,
                     static_cast<int>(centre_x - nm_per_pixel * IMAGE_WIDTH / 2),
                     static_cast<int>(centre_y - nm_per_pixel * IMAGE_HEIGHT / 2));

    QImage image(IMAGE_WIDTH, IMAGE_HEIGHT, QImage::Format_RGB32);
    const auto start = std::chrono::steady_clock::now();
    dlist.DrawBoard(image, client, client);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    const fs::path out = c.out_folder / file_name;
    if (!image.save(QString::fromStdString(out.string()), "PNG"))
        throw JobFailed{fmt::format("Unable to write the image \"{}\"", out.string())};
    return took.count();
}

template <typename F> double Timed(F&& f) {
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

double SaveJob(BenchContext& c) {
    const std::size_t before = c.prompter.messages.size();
    bool saved = false;
    const double ms = Timed([&] {
        saved =
            c.doc.FileSave(c.out_folder.string(), "saved.cvp", std::nullopt, std::nullopt, false);
    });
    if (!saved)
        throw JobFailed{before < c.prompter.messages.size() ? c.prompter.messages.back()
                                                            : "File save failed"};
    return ms;
}

/// The design rule check with the project's own rules, its errors marked on the board as the
/// design-rule command marks them; the log's text goes to drc.log byte for byte.
double DrcJob(BenchContext& c) {
    const ProjectOptions& options = c.doc.Options();
    DRErrorList errors;
    errors.SetLists(&c.doc.PartList(), &c.doc.NetList(), &c.doc.BoardDisplayList());
    StringLog log;
    const double ms = Timed([&] {
        c.doc.PartList().RunDesignRuleCheck(&log, options.num_copper_layers, options.units,
                                            options.drc.bCheckUnrouted != 0, c.doc.BoardOutlines(),
                                            options.drc, errors);
    });
    const fs::path out = c.out_folder / "drc.log";
    std::ofstream file(out, std::ios::binary);
    file << log.Text();
    if (!file.flush())
        throw JobFailed{fmt::format("Unable to write the log \"{}\"", out.string())};
    return ms;
}

/// The project's CAM settings as the document hands them to its dialog.
CamSettings ProjectCamSettings(const ProjectOptions& o) {
    return CamSettings{.cam_folder = o.CAM_folder,
                       .show_zero_clearance_warning = o.bShowZeroClearanceWarning,
                       .cam_units = o.cam_units,
                       .fill_clearance = o.fill_clearance,
                       .mask_clearance = o.mask_clearance,
                       .thermal_width = o.thermal_width,
                       .pilot_diameter = o.pilot_diameter,
                       .min_silkscreen_width = o.min_silkscreen_width,
                       .board_outline_width = o.board_outline_width,
                       .hole_clearance = o.hole_clearance,
                       .annular_ring_for_pins = o.annular_ring_for_pins,
                       .annular_ring_for_vias = o.annular_ring_for_vias,
                       .shrink_paste_mask = o.shrink_paste_mask,
                       .cam_n_x = o.cam_n_x,
                       .cam_n_y = o.cam_n_y,
                       .cam_space_x = o.cam_space_x,
                       .cam_space_y = o.cam_space_y,
                       .cam_flags = o.cam_flags,
                       .cam_layers = o.cam_layers,
                       .cam_drill_file = o.cam_drill_file};
}

/// The whole CAM job with the project's own settings, into OUT_FOLDER/CAM whatever CAM_folder
/// says, replacing files without asking and without the PNG images (the renderer is another
/// program); its log goes to cam.log.
double CamJobRun(BenchContext& c) {
    const fs::path folder = fs::absolute(c.out_folder / "CAM");
    std::error_code error;
    fs::create_directories(folder, error);
    CamSettings settings = ProjectCamSettings(c.doc.Options());
    settings.cam_folder = folder.string();
    settings.cam_flags &= ~GERBER_RENDER_ALL;
    const CamJob job{.program_version = PROGRAM_VERSION,
                     .project_folder = c.doc.ProjectFolder(),
                     .program_folder = c.doc.ProgramFolder(),
                     .copper_layers = c.doc.Options().num_copper_layers,
                     .smt_connect_copper = c.doc.Options().SMT_connect_copper,
                     .board_outlines = c.doc.BoardOutlines(),
                     .sm_cutouts = c.doc.SolderMaskCutouts(),
                     .parts = c.doc.PartList(),
                     .nets = c.doc.NetList(),
                     .texts = c.doc.TextList(),
                     .board_display_list = c.doc.BoardDisplayList()};
    StringLog log;
    CamRunResult result;
    const double ms = Timed([&] {
        result = RunCamJob(job, settings, true, CamJobIo{c.prompter, log, {}});
    });
    std::ofstream(c.out_folder / "cam.log", std::ios::binary) << log.Text();
    if (result.outcome != CamOutcome::SUCCESS)
        throw JobFailed{log.Text().empty() ? "The CAM job did not run" : log.Text()};
    return ms;
}

/// The report file with the project's own report options, written to OUT_FOLDER/report.txt.
double ReportJob(BenchContext& c) {
    try {
        return Timed([&] {
            WriteReport(c.doc, c.doc.Options().report_options, c.out_folder / REPORT_FILE_NAME);
        });
    } catch (const CorvaneError& e) {
        throw JobFailed{e.what()};
    }
}

/// The PADS-PCB export of the project's parts and nets to OUT_FOLDER/board.net, as File/Export
/// netlist writes it with its first choices: the records filled, the text made and written.
double NetlistJob(BenchContext& c) {
    try {
        return Timed([&] {
            std::vector<part_info> parts;
            c.doc.PartList().FillPartInfoList(parts, nullptr);
            std::vector<net_info> nets;
            c.doc.NetList().FillNetInfoList(nets);
            TextFileWriter file(c.out_folder / "board.net");
            c.doc.ExportPADSPCBNetlist(file, NEW_EXPORT_FLAGS, parts, nets);
            file.Commit();
        });
    } catch (const CorvaneError& e) {
        throw JobFailed{e.what()};
    }
}

/// The real board view over the whole board, shown off screen and painted once.
struct ShownView {
    explicit ShownView(CCorvaneDoc& doc) : view(doc) {
        view.resize(IMAGE_WIDTH, IMAGE_HEIGHT);
        view.OnInitialUpdate();
        view.show();
        view.OnViewShowAll();
        QApplication::processEvents();
        view.repaint();
        if (!view.isVisible() || view.LastBoardPaintMs() <= 0)
            throw JobFailed{"The board view was not painted"};
    }
    CCorvaneView view;
};

/// The part whose position lies nearest the centre of the board.
cpart& PartNearestCentre(CCorvaneDoc& doc) {
    const Rect extent = BoardExtent(doc);
    const double cx = (double(extent.left) + extent.right) / 2;
    const double cy = (double(extent.bottom) + extent.top) / 2;
    cpart* nearest = nullptr;
    double best = 0;
    for (cpart& part : doc.PartList().Parts()) {
        const double d = std::hypot(part.x - cx, part.y - cy);
        if (part.shape && (!nearest || d < best)) {
            nearest = &part;
            best = d;
        }
    }
    if (!nearest)
        throw JobFailed{"The board has no part"};
    return *nearest;
}

/// The client pixel of a board point in the view.
QPoint PixelOf(const CCorvaneView& view, Point p) {
    const ViewMapping& m = view.Mapping();
    const QRect area = view.DrawingRect();
    return QPoint(area.left() + int((p.x - m.org_x) / m.nm_per_pixel),
                  area.top() + area.height() - int((p.y - m.org_y) / m.nm_per_pixel));
}

void SendClick(CCorvaneView& view, QPoint at) {
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, view.mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(&view, &event);
    }
}

constexpr int REPEATS = 20;

/// A selection click on the part nearest the centre: the hit test, the selection, its
/// highlight and status text; the mean of REPEATS clicks from nothing selected.
double ClickJob(BenchContext& c) {
    ShownView shown(c.doc);
    CCorvaneView& view = shown.view;
    cpart& part = PartNearestCentre(c.doc);
    const QPoint at = PixelOf(view, {part.x, part.y});
    double total = 0;
    for (int k = 0; k < REPEATS; ++k) {
        view.ClearSelection();
        total += Timed([&] { SendClick(view, at); });
        if (view.CursorMode() == CUR_NONE_SELECTED)
            throw JobFailed{fmt::format("The click at the centre selected nothing")};
    }
    return total / REPEATS;
}

/// A selection click on the part nearest the centre as a user makes it: the click and the
/// repaint of the view that shows its highlight; the mean of REPEATS clicks from nothing
/// selected, each clearing shown before the click.
double ClickPaintJob(BenchContext& c) {
    ShownView shown(c.doc);
    CCorvaneView& view = shown.view;
    cpart& part = PartNearestCentre(c.doc);
    const QPoint at = PixelOf(view, {part.x, part.y});
    double total = 0;
    for (int k = 0; k < REPEATS; ++k) {
        view.ClearSelection();
        view.repaint();
        total += Timed([&] {
            SendClick(view, at);
            view.repaint();
        });
        if (view.CursorMode() == CUR_NONE_SELECTED)
            throw JobFailed{fmt::format("The click at the centre selected nothing")};
    }
    return total / REPEATS;
}

/// One frame of dragging that part: the pointer moves one placement-grid step, the drag
/// image with the part's ratlines follows and the view shows the frame; the mean of REPEATS.
double DragFrameJob(BenchContext& c) {
    ShownView shown(c.doc);
    CCorvaneView& view = shown.view;
    cpart& part = PartNearestCentre(c.doc);
    c.doc.PartList().StartDraggingPart(part, true);
    view.EnterCursorMode(CUR_DRAG_PART);
    view.repaint(); // the start of the drag paints the board without the part, once
    const double grid = view.SnapGridOfMode(CUR_DRAG_PART);
    double total = 0;
    for (int k = 1; k <= REPEATS; ++k) {
        const Point to{Length(part.x + k * grid), part.y};
        total += Timed([&] {
            view.SnapToGridAndAngle(to, Qt::NoModifier);
            view.repaint();
        });
    }
    c.doc.PartList().CancelDraggingPart(part);
    view.ClearSelection();
    return total / REPEATS;
}

constexpr std::size_t GROUP_PARTS = 500;

/// Selects the group a rubber band around the GROUP_PARTS parts nearest the board's centre
/// takes: those parts (and any other inside), their traces, texts and outline sides.
void SelectCentreGroup(CCorvaneView& view, CCorvaneDoc& doc) {
    const Rect extent = BoardExtent(doc);
    const double cx = (double(extent.left) + extent.right) / 2;
    const double cy = (double(extent.bottom) + extent.top) / 2;
    std::vector<const cpart*> parts;
    for (const cpart& part : doc.PartList().Parts())
        if (part.shape)
            parts.push_back(&part);
    if (parts.empty())
        throw JobFailed{"The board has no part"};
    const auto distance = [&](const cpart* p) { return std::hypot(p->x - cx, p->y - cy); };
    std::sort(parts.begin(), parts.end(),
              [&](const cpart* a, const cpart* b) { return distance(a) < distance(b); });
    parts.resize(std::min(parts.size(), GROUP_PARTS));
    Rect box{parts[0]->x, parts[0]->y, parts[0]->x, parts[0]->y};
    for (const cpart* p : parts)
        if (const std::optional<Rect> r = doc.PartList().GetPartBoundingRect(*p)) {
            box.left = std::min(box.left, r->left);
            box.right = std::max(box.right, r->right);
            box.bottom = std::min(box.bottom, r->bottom);
            box.top = std::max(box.top, r->top);
        }
    BoardSelection(view).SelectItemsInRect(box, false);
    if (view.CursorMode() != CUR_GROUP_SELECTED)
        throw JobFailed{"The rubber band selected nothing"};
}

/// Copies the centre group and pastes it once beside the board (the references renumbered,
/// the nets renamed), with its undo event and ratlines; the clipboard copy and the repaint
/// (the paint job's figure) are not timed.
double GroupPasteJob(BenchContext& c) {
    ShownView shown(c.doc);
    CCorvaneView& view = shown.view;
    SelectCentreGroup(view, c.doc);
    view.RunCommand(ID_GROUP_COPY);
    const Rect extent = BoardExtent(c.doc);
    view.Dialogs().paste_group = [&](std::vector<PasteNetRow>, const PasteOffsetLimits&, Units,
                                     Prompter&) {
        PasteGroupOptions options;
        options.position = PastePosition::Offset;
        options.dx = Length(std::min<std::int64_t>(std::int64_t(extent.right) - extent.left,
                                                   100 * std::int64_t(NM_PER_MM)));
        return std::optional(options);
    };
    const double ms = Timed([&] { view.RunCommand(ID_EDIT_PASTE); });
    if (view.CursorMode() != CUR_GROUP_SELECTED)
        throw JobFailed{"The paste left no group"};
    return ms;
}

/// One Group/Rotate CW of the centre group with its undo event, the repaint aside; the mean
/// of four turns, which bring it back.
double GroupRotateJob(BenchContext& c) {
    ShownView shown(c.doc);
    CCorvaneView& view = shown.view;
    SelectCentreGroup(view, c.doc);
    double total = 0;
    for (int k = 0; k < 4; ++k)
        total += Timed([&] { view.RunCommand(ID_GROUP_ROTATE_CW); });
    return total / 4;
}

struct Job {
    std::string_view name;
    std::function<double(BenchContext&)> run; ///< milliseconds
};

/// "open" is timed by main, since every run opens the project first.
const std::vector<Job> JOBS{
    {"open", nullptr},
    {"save", SaveJob},
    {"paint",
     [](BenchContext& c) {
         return PaintJob(c, BoardCentre(c.doc), FittedNmPerPixel(c.doc), "paint.png");
     }},
    {"paint_zoomed",
     [](BenchContext& c) {
         return PaintJob(c, BusiestWindowCentre(c.doc, ZOOMED_NM_PER_PIXEL), ZOOMED_NM_PER_PIXEL,
                         "paint_zoomed.png");
     }},
    {"drc", DrcJob},
    {"cam", CamJobRun},
    {"report", ReportJob},
    {"netlist", NetlistJob},
    {"click", ClickJob},
    {"click_paint", ClickPaintJob},
    {"drag_frame", DragFrameJob},
    {"group_paste", GroupPasteJob},
    {"group_rotate", GroupRotateJob},
};

const Job* FindJob(std::string_view name) {
    for (const Job& job : JOBS)
        if (job.name == name)
            return &job;
    return nullptr;
}

int Refuse(const std::string& message) {
    std::cerr << message << '\n';
    return EXIT_REFUSED;
}

int Run(int argc, char** argv) {
    if (argc < 3)
        return Refuse("usage: corvane_bench PROJECT.cvp OUT_FOLDER JOB...");
    std::vector<const Job*> jobs;
    for (int i = 3; i < argc; ++i) {
        const Job* job = FindJob(argv[i]);
        if (!job)
            return Refuse(fmt::format("unknown job \"{}\"", argv[i]));
        jobs.push_back(job);
    }
    const fs::path out_folder = argv[2];
    std::error_code error;
    fs::create_directories(out_folder, error);
    if (!fs::is_directory(out_folder, error))
        return Refuse(fmt::format("Unable to make the folder \"{}\"", out_folder.string()));

    BenchPrompter prompter;
    StringLog log;
    const fs::path program_folder = fs::absolute(argv[0]).parent_path();
    CCorvaneDoc doc(program_folder, prompter, log);
    prompter.messages.clear(); // what start-up said is no part of the project
    BenchContext context{doc, prompter, argv[1], out_folder};

    bool opened = false;
    const double open_ms = Timed([&] { opened = doc.FileOpen(context.project.string()); });
    if (!opened) {
        std::string message;
        for (const std::string& m : prompter.messages)
            message += m + "\n";
        return Refuse(message.empty() ? "The project cannot be opened" : message);
    }
    for (const Job* job : jobs) {
        const double ms = job->run ? job->run(context) : open_ms;
        std::cout << fmt::format("{} {:.3f}\n", job->name, ms) << std::flush;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // Headless: painting and the board view need an application, but no screen.
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    int qt_argc = 1;
    QApplication app(qt_argc, argv);
    try {
        return Run(argc, argv);
    } catch (const JobFailed& e) {
        return Refuse(e.message);
    } catch (const std::exception& e) {
        return Refuse(e.what());
    } catch (...) {
        return Refuse("corvane_bench failed");
    }
}
