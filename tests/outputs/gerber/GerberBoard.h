#pragma once
// A small board for the Gerber writer's tests, with no display list: the texts' tiny test font
// ("A" an L, "B" a diagonal), a part list, a net list, a text list, a board outline and
// solder-mask cutouts, and the writer's settings. Write() returns a layer file's body with
// "\n" line ends.

#include "outputs/gerber/GerberLayer.h"

#include "foundation/outlines/PolyLine.h"
#include "model/footprints/Shape.h"
#include "model/nets/NetList.h"
#include "model/parts/PartList.h"
#include "model/texts/TestFont.h"
#include "model/texts/TextList.h"
#include "platform/text/TextFile.h"
#include "support/ScriptedPrompter.h"

#include <memory>
#include <string>
#include <vector>

/// A closed outline of straight sides (or the given styles, side by side) on `layer`.
inline CPolyLine make_outline(int layer, const std::vector<Point>& corners,
                              const std::vector<SideStyle>& styles = {}) {
    CPolyLine poly;
    const auto style = [&](std::size_t side) {
        return side < styles.size() ? styles[side] : SideStyle::STRAIGHT;
    };
    poly.BeginPolyline(layer, 0, 0, corners[0].x, corners[0].y, CPolyLine::NO_HATCH);
    for (std::size_t i = 1; i < corners.size(); ++i)
        poly.AddCorner(corners[i].x, corners[i].y, style(i - 1), false);
    poly.CloseContour(style(corners.size() - 1), false);
    return poly;
}

/// A footprint of one surface pin at the origin carrying `top` on its top side.
inline std::unique_ptr<CShape> one_pad_footprint(const pad& top, Length hole = 0) {
    auto fp = std::make_unique<CShape>();
    fp->name = "ONE";
    padstack& ps = fp->pins.emplace_back();
    ps.name = "1";
    ps.hole = hole;
    ps.top = top;
    if (hole > 0) {
        ps.bottom = top;
        ps.inner = top;
    }
    return fp;
}

struct GerberBoard {
    TestFont font;
    ScriptedPrompter prompter;
    /// Before the lists: the parts point at them to the end.
    std::vector<std::unique_ptr<CShape>> footprints;
    CPartList parts{nullptr, font.font.get(), prompter};
    CNetList nets{nullptr, &parts};
    CTextList texts{nullptr, font.font.get()};
    std::vector<CPolyLine> outlines;
    std::vector<CPolyLine> cutouts;

    int cam_flags = 0;
    Length fill_clearance = 254000;
    Length mask_clearance = 100000;
    Length min_silkscreen_width = 127000;
    Length thermal_width = 254000;
    Length board_outline_width = 127000;
    Length pilot_diameter = 254000;
    int n_x = 1, n_y = 1;
    Length space_x = 0, space_y = 0;

    /// A 2 by 1 inch board with its lower left corner at the origin.
    GerberBoard() {
        parts.SetNetList(&nets);
        parts.SetNumCopperLayers(4);
        nets.SetNumCopperLayers(4);
        nets.SetDefaultWidths(254000, 600000, 300000);
        outlines.push_back(make_outline(
            LAY_BOARD_OUTLINE, {{0, 0}, {50800000, 0}, {50800000, 25400000}, {0, 25400000}}));
    }

    const CShape* Keep(std::unique_ptr<CShape> fp) {
        footprints.push_back(std::move(fp));
        return footprints.back().get();
    }

    cpart& AddPart(const CShape* fp, const std::string& ref, Point at, int side = 0,
                   int angle = 0) {
        return *parts.AddPart(fp, ref, "PKG", at.x, at.y, side, angle, true, false);
    }

    GerberLayerArgs Args(TextFileWriter& file, int layer) {
        GerberLayerArgs a{file};
        a.cam_flags = cam_flags;
        a.layer = layer;
        a.fill_clearance = fill_clearance;
        a.mask_clearance = mask_clearance;
        a.pilot_diameter = pilot_diameter;
        a.min_silkscreen_width = min_silkscreen_width;
        a.thermal_width = thermal_width;
        a.board_outline_width = board_outline_width;
        a.hole_clearance = 381000;
        a.cam_n_x = n_x;
        a.cam_n_y = n_y;
        a.cam_space_x = space_x;
        a.cam_space_y = space_y;
        a.board_outlines = &outlines;
        a.sm_cutouts = &cutouts;
        a.part_list = &parts;
        a.net_list = &nets;
        a.text_list = &texts;
        return a;
    }

    /// The layer's body as WriteGerberLayer stores it, CR LF turned back into "\n".
    std::string Write(int layer) {
        TextFileWriter file("unused.grb");
        WriteGerberLayer(Args(file, layer));
        std::string out;
        for (char c : file.Bytes())
            if (c != '\r')
                out.push_back(c);
        return out;
    }
};
