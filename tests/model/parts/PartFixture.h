#pragma once
// A small board for the part list's tests: a display list of scale 1 (world units are
// nanometres, so element coordinates compare exactly), four copper layers, the texts' tiny
// test font and one footprint "FP" with
//   pin "1": through hole 800000 at (-1000000, 0); round top pad 1500000, square bottom pad
//            1500000, octagon inner pad 1200000;
//   pin "2": surface pin at (1000000, 500000), a rectangle pad on top only reaching 300000
//            toward -x and 700000 toward +x, 400000 wide;
//   an outline of three corners whose middle side is a clockwise arc; one footprint text "A";
//   reference and value text 22000 high (1000 nm per font unit), stroke 2000, at (0, 1500000)
//   and (0, -1500000), drawn only for the letters of the test font ("A" and "B"); centroid (100000,
//   200000); an adhesive spot at (300000, -400000).

#include "model/footprints/Shape.h"
#include "model/parts/PartList.h"
#include "model/texts/TestFont.h"
#include "model/texts/TextList.h"

#include "foundation/display/DisplayList.h"
#include "support/ScriptedPrompter.h"

#include <memory>

inline std::unique_ptr<CShape> make_test_footprint() {
    auto fp = std::make_unique<CShape>();
    fp->name = "FP";
    fp->sel_rect = {-2000000, 1000000, 2000000, -1000000};
    fp->ref_text = {22000, 0, 1500000, 0, 2000};
    fp->value_text = {22000, 0, -1500000, 0, 2000};
    fp->centroid = {CentroidType::Set, 100000, 200000, 0};
    fp->adhesive_spots.push_back({GluePosition::Set, 0, 300000, -400000});

    padstack& th = fp->pins.emplace_back();
    th.name = "1";
    th.hole = 800000;
    th.x = -1000000;
    th.top = {PadShape::ROUND, 0, 0, 1500000};
    th.bottom = {PadShape::SQUARE, 0, 0, 1500000};
    th.inner = {PadShape::OCTAGON, 0, 0, 1200000};

    padstack& smt = fp->pins.emplace_back();
    smt.name = "2";
    smt.x = 1000000;
    smt.y = 500000;
    smt.top = {PadShape::RECT, 300000, 700000, 400000};

    CPolyLine& outline = fp->outlines.emplace_back();
    outline.BeginPolyline(0, 10000, 0, -2000000, -1000000, CPolyLine::NO_HATCH);
    outline.AddCorner(2000000, -1000000, SideStyle::STRAIGHT, false);
    outline.AddCorner(0, 1000000, SideStyle::ARC_CW, false);
    outline.CloseContour(SideStyle::STRAIGHT, false);

    fp->texts->AddText(0, 0, 0, false, false, FOOTPRINT_TEXT_LAYER, 22000, 2000, "A", false);
    return fp;
}

/// A board part list with its display list and the test footprint.
struct PartBoard {
    TestFont font;
    ScriptedPrompter prompter;
    CDisplayList dlist{1};
    std::unique_ptr<CShape> fp = make_test_footprint();
    CPartList plist{&dlist, font.font.get(), prompter};

    PartBoard() { plist.SetNumCopperLayers(4); }

    cpart& Add(std::string_view ref, Point at, int side = 0, int angle = 0) {
        cpart* part = plist.AddPart(fp.get(), ref, "PKG", at.x, at.y, side, angle, true, false);
        return *part;
    }
};
