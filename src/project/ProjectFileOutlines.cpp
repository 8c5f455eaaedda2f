// The document's own outline sections of the project file: "[board]" with the board outlines
// and "[solder_mask_cutouts]". Both store an outline as a head line with its corner count,
// then one "corner" line per corner with the style of the side that starts there; one reader
// places the corners of either kind.
//
//     [board]
//
//     outline: 4 0                          corners, index
//       corner: 1 228600000 -147320000 0    number, x, y (nm), side style
//     ...
//     [solder_mask_cutouts]
//
//     sm_cutout: 4 0 9                      corners, hatch style, layer
//       corner: 1 0 0 0

#include "project/CorvaneDoc.h"

#include "foundation/geometry/Geometry.h"
#include "foundation/text/KeyLine.h"
#include "foundation/text/NumberText.h"
#include "foundation/text/Trim.h"
#include "platform/Error.h"
#include "platform/Prompter.h"
#include "platform/text/TextFile.h"

#include <fmt/format.h>

namespace {

constexpr std::string_view EOF_MESSAGE = "unexpected EOF in project file";

/// Subtypes of the outlines' ids: the outline kind again, so corner ids name the kind.
constexpr int ID_BOARD_OUTLINE_SUBTYPE = 1;
constexpr int ID_SM_CUTOUT_SUBTYPE = 6;

/// How the outlines of one section are drawn and stored.
struct OutlineKind {
    std::string_view header;
    std::string_view key;
    std::string_view parse_message;
    Length line_width;
    Length selector_size;
    int id_type;
    int id_subtype;
};

constexpr OutlineKind BOARD_KIND{"[board]",
                                 "outline",
                                 "error parsing [board] section of project file",
                                 BOARD_OUTLINE_LINE_WIDTH,
                                 BOARD_OUTLINE_SELECTOR_SIZE,
                                 ID_BOARD,
                                 ID_BOARD_OUTLINE_SUBTYPE};
constexpr OutlineKind CUTOUT_KIND{"[solder_mask_cutouts]",
                                  "sm_cutout",
                                  "error parsing [solder_mask_cutouts] section of project file",
                                  SM_CUTOUT_LINE_WIDTH,
                                  SM_CUTOUT_SELECTOR_SIZE,
                                  ID_SM_CUTOUT,
                                  ID_SM_CUTOUT_SUBTYPE};

/// What the head line of one outline says.
struct OutlineHead {
    int corners = 0;
    int index = 0; ///< board outlines only; cutouts are appended
    int hatch = CPolyLine::NO_HATCH;
    int layer = LAY_BOARD_OUTLINE;
};

[[noreturn]] void ThrowBadText(const OutlineKind& kind, std::string_view detail) {
    throw CorvaneError(fmt::format("{}\n{}", kind.parse_message, detail));
}

std::string ReadLineOrThrow(TextFileReader& file) {
    std::optional<std::string> line = file.ReadLine();
    if (!line)
        throw CorvaneError(std::string(EOF_MESSAGE));
    return *line;
}

/// Moves the file past the header line; false (with the message shown) when the file has
/// none from here on.
bool FindHeader(TextFileReader& file, std::string_view header, Prompter& prompter) {
    while (std::optional<std::string> line = file.ReadLine())
        if (trim(*line) == header)
            return true;
    prompter.Message(fmt::format("Unable to find {} section in file", header));
    return false;
}

/// A count or number of the head line; the corner count's own reader refuses text that
/// is no number, this refuses what no outline can have.
int ReadCount(const OutlineKind& kind, const std::string& text, std::string_view what) {
    const Length value = my_atoi(text);
    if (value < 0)
        ThrowBadText(kind, fmt::format("{} {} is negative", what, value));
    return value;
}

OutlineHead ReadHead(const OutlineKind& kind, const KeyLine& line, std::size_t outlines_so_far) {
    OutlineHead head;
    const std::size_t params = line.params.size();
    if (&kind == &BOARD_KIND) {
        if (params < 1 || params > 2)
            ThrowBadText(kind, "an outline line needs a corner count and an index");
        head.corners = ReadCount(kind, line.params[0], "corner count");
        head.index = params == 2 ? ReadCount(kind, line.params[1], "outline index") : 0;
        // Outlines come in order; a later index that skips some would leave empty ones.
        if (static_cast<std::size_t>(head.index) > outlines_so_far)
            ThrowBadText(kind, fmt::format("outline index {} follows {} outlines", head.index,
                                           outlines_so_far));
        return head;
    }
    if (params < 3)
        ThrowBadText(kind, "a cutout line needs a corner count, a hatch style and a layer");
    head.corners = ReadCount(kind, line.params[0], "corner count");
    head.hatch = my_atoi(line.params[1]);
    head.layer = my_atoi(line.params[2]);
    if (head.hatch < CPolyLine::NO_HATCH || head.hatch > CPolyLine::DIAGONAL_EDGE)
        ThrowBadText(kind, fmt::format("hatch style {} is none of 0, 1 and 2", head.hatch));
    if (head.layer != LAY_SM_TOP && head.layer != LAY_SM_BOTTOM)
        ThrowBadText(kind, fmt::format("layer {} is no solder-mask cutout layer", head.layer));
    return head;
}

/// Reads the corner lines that follow a head line into `outline`, drawn into `dlist` (none:
/// not drawn) with the id of `index`.
void ReadCorners(TextFileReader& file, const OutlineKind& kind, const OutlineHead& head, int index,
                 CPolyLine& outline, CDisplayList* dlist) {
    SideStyle pending = SideStyle::STRAIGHT; // of the side that ends at the next corner
    for (int i = 1; i <= head.corners; ++i) {
        const std::string line_text = ReadLineOrThrow(file);
        const KeyLine line = parse_key_line(line_text);
        if (line.key != "corner" || line.params.size() < 3 || my_atoi(line.params[0]) != i)
            ThrowBadText(kind, fmt::format("corner {} of {} expected", i, head.corners));
        const Length x = my_atoi(line.params[1]);
        const Length y = my_atoi(line.params[2]);
        // A corner whose drawing would leave the range of coordinates is refused.
        const double half = std::max(kind.line_width, kind.selector_size) / 2.0;
        if (!box_fits_length(BoxD{x - half, y - half, x + half, y + half}))
            ThrowBadText(kind, fmt::format("\"{}\"\r\na length beyond the range of coordinates",
                                           trim(line_text)));
        const SideStyle style = line.params.size() == 4
                                    ? side_style_from_int(my_atoi(line.params[3]))
                                    : SideStyle::STRAIGHT;
        if (i == 1) {
            outline.AttachDisplayList(dlist);
            outline.BeginPolyline(head.layer, kind.line_width, kind.selector_size, x, y, head.hatch,
                                  id(kind.id_type, kind.id_subtype, index));
        } else {
            outline.AddCorner(x, y, pending, false);
        }
        pending = style;
    }
    if (head.corners > 0)
        outline.CloseContour(pending, dlist != nullptr);
}

void ReadOutlineSection(TextFileReader& file, const OutlineKind& kind, std::vector<CPolyLine>& list,
                        CDisplayList* dlist, Prompter& prompter) {
    if (!FindHeader(file, kind.header, prompter))
        return;
    while (true) {
        const std::uint64_t start = file.Position();
        const std::string text = ReadLineOrThrow(file);
        if (trim(text).starts_with('[')) {
            file.Seek(start);
            return;
        }
        const KeyLine line = parse_key_line(text);
        if (line.key == "corner")
            ThrowBadText(kind, "a corner line outside an outline: its corner count is wrong");
        if (line.result == KEY_LINE_EMPTY || line.key != kind.key)
            continue;
        const OutlineHead head = ReadHead(kind, line, list.size());
        const int index = &kind == &BOARD_KIND ? head.index : static_cast<int>(list.size());
        if (head.corners == 0)
            continue; // nothing to place: an outline of no corners carries nothing
        // A later outline of an index already read replaces it and those behind it.
        if (static_cast<std::size_t>(index) < list.size())
            list.erase(list.begin() + index, list.end());
        CPolyLine outline;
        ReadCorners(file, kind, head, index, outline, dlist);
        list.push_back(std::move(outline));
    }
}

void WriteCorners(TextFileWriter& file, const CPolyLine& outline) {
    for (int i = 0; i < outline.CountCorners(); ++i)
        file.WriteLine(fmt::format("  corner: {} {} {} {}", i + 1, outline.GetCornerX(i),
                                   outline.GetCornerY(i),
                                   static_cast<int>(outline.GetSideStyle(i))));
}

} // namespace

void CCorvaneDoc::ReadBoardOutline(TextFileReader& file, std::vector<CPolyLine>* list) {
    ReadOutlineSection(file, BOARD_KIND, list ? *list : m_board_outline,
                       list ? nullptr : m_dlist.get(), m_prompter);
}

void CCorvaneDoc::ReadSolderMaskCutouts(TextFileReader& file, std::vector<CPolyLine>* list) {
    ReadOutlineSection(file, CUTOUT_KIND, list ? *list : m_sm_cutout,
                       list ? nullptr : m_dlist.get(), m_prompter);
}

// Outlines without corners are left out, and the others numbered in order, so that what is
// written always reads back.
void CCorvaneDoc::WriteBoardOutline(TextFileWriter& file,
                                    const std::vector<CPolyLine>* list) const {
    file.WriteLine(BOARD_KIND.header);
    int index = 0;
    for (const CPolyLine& outline : list ? *list : m_board_outline) {
        if (outline.CountCorners() == 0)
            continue;
        file.WriteLine("");
        file.WriteLine(fmt::format("outline: {} {}", outline.CountCorners(), index++));
        WriteCorners(file, outline);
    }
    file.WriteLine("");
}

void CCorvaneDoc::WriteSolderMaskCutouts(TextFileWriter& file,
                                         const std::vector<CPolyLine>* list) const {
    file.WriteLine(CUTOUT_KIND.header);
    file.WriteLine("");
    for (const CPolyLine& cutout : list ? *list : m_sm_cutout) {
        if (cutout.CountCorners() == 0)
            continue;
        file.WriteLine(fmt::format("sm_cutout: {} {} {}", cutout.CountCorners(), cutout.GetHatch(),
                                   cutout.GetLayerNumber()));
        WriteCorners(file, cutout);
        file.WriteLine("");
    }
    file.WriteLine("");
}
