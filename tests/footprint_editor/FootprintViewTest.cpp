// The footprint view's session: its start, the mapping (fit, wheel, keys), the panes, the
// grid toolbar, the status texts, the snapshot stacks and what it hands back to the board.

#include "FootprintViewFixture.h"

#include "footprint_editor/FootprintStatusText.h"

#include <QFile>
#include <QImage>
#include <QPrinter>

#include <chrono>

namespace {

using namespace std::chrono_literals;

TEST_F(FootprintViewTest, ANewSessionStartsEmptyUntitledUnmodifiedInModeZero) {
    doc->FootprintModified(true); // left over from an earlier session
    Open(nullptr);
    EXPECT_EQ(Fp().name, "untitled");
    EXPECT_EQ(doc->FootprintEditorTitle(), "Footprint Editor - untitled");
    EXPECT_FALSE(doc->IsFootprintModified());
    EXPECT_EQ(Mode(), FP_NONE_SELECTED);
    EXPECT_EQ(status[FP_STATUS_SELECTION], "No selection");
    EXPECT_EQ(status[FP_STATUS_LAYER], "Top");
    EXPECT_EQ(doc->Options().fp_snap_angle, 45);
    EXPECT_FALSE(undo_enabled);
    EXPECT_FALSE(redo_enabled);
    // The view shows the empty footprint's square, 0,0 to 100,100 mil, in its middle.
    const double scale = view->Mapping().nm_per_pixel;
    EXPECT_NEAR(scale, 2.0 * Mil(100) / 700, 1.0);
    const Point centre = view->WindowToPcb(QPoint(110 + 445, 350));
    EXPECT_NEAR(centre.x, Mil(50), 2 * scale);
    EXPECT_NEAR(centre.y, Mil(50), 2 * scale);
    // Mode 0's keys: F2 Add Text, F3 Add Polyline, F4 Add Pin.
    const auto& labels = State().m_fkeyLabels;
    EXPECT_EQ(labels[2], " Add");
    EXPECT_EQ(labels[3], " Text");
    EXPECT_EQ(labels[5], " Polyline");
    EXPECT_EQ(labels[7], " Pin");
    EXPECT_EQ(labels[0], "");
    EXPECT_EQ(view->CopyEditedFootprint(), nullptr);
}

TEST_F(FootprintViewTest, AFootprintIsCopiedFittedAndEditedInItsUnits) {
    OpenSmall();
    EXPECT_EQ(Written(), Written(small));
    EXPECT_EQ(doc->FootprintEditorTitle(), "Footprint Editor - SMALL");
    EXPECT_EQ(view->EditorUnits(), MIL);
    // The bounds, grown by half on every side, fill the drawing area in its tighter direction.
    const Rect b = Fp().GetBounds(true);
    const double wide = double(2 * (std::int64_t{b.right} - b.left)) / 890;
    const double high = double(2 * (std::int64_t{b.top} - b.bottom)) / 700;
    EXPECT_NEAR(view->Mapping().nm_per_pixel, std::max(wide, high), 1.0);
    const Point centre = view->WindowToPcb(QPoint(110 + 445, 350));
    EXPECT_NEAR(centre.x, (std::int64_t{b.left} + b.right) / 2, 2 * view->Mapping().nm_per_pixel);

    // A footprint kept in nanometres is edited in millimetres.
    small.units = NM;
    Units told = MIL;
    view = std::make_unique<CFootprintView>(*doc, memory);
    QObject::connect(view.get(), &CFootprintView::unitsChanged, [&](Units u) { told = u; });
    view->InitializeView(&small);
    EXPECT_EQ(view->EditorUnits(), MM);
    EXPECT_EQ(told, MM);
}

TEST_F(FootprintViewTest, AViewWithoutPixelsKeepsItsMappingAndFitsAtItsFirstSize) {
    Open(&small, 0, 0);
    EXPECT_EQ(view->Mapping(), (ViewMapping{127000.0, -2540000.0, -2540000.0}));
    view->resize(1000, 744);
    view->show();
    QCoreApplication::processEvents();
    EXPECT_NE(view->Mapping().nm_per_pixel, 127000.0);
    // The main window's layout may size the view once more: it fits that size too.
    view->resize(800, 600);
    QCoreApplication::processEvents();
    const ViewMapping fitted = view->Mapping();
    view->OnViewEntireFootprint();
    EXPECT_EQ(view->Mapping(), fitted);
    // Once the user has zoomed, sizes keep what they chose.
    view->OnKeyPressed(Qt::Key_PageUp);
    const ViewMapping zoomed = view->Mapping();
    view->resize(900, 700);
    QCoreApplication::processEvents();
    EXPECT_EQ(view->Mapping(), zoomed);
}

TEST_F(FootprintViewTest, PixelsAndNanometresMapBothWays) {
    OpenSmall();
    const ViewMapping m{1000.0, -50000.0, -20000.0};
    view->SetViewMapping(m);
    // The drawing area's lower left pixel is the origin.
    EXPECT_EQ(view->WindowToPcb(QPoint(110, 700)), (Point{-50000, -20000}));
    EXPECT_EQ(view->WindowToPcb(QPoint(120, 690)), (Point{-40000, -10000}));
    for (const Point p : {Point{0, 0}, Point{123000, -45000}, Point{-50000, 650000}}) {
        const QPoint screen = view->PcbToScreen(p);
        EXPECT_EQ(view->ScreenToPcb(screen), p);
    }
}

TEST_F(FootprintViewTest, CursorTextsFollowTheEditorsUnits) {
    struct Case {
        Length value;
        Units units;
        const char* text;
    };
    const Case cases[] = {
        {-Length(3.9 * NM_PER_MIL), MIL, "X: -3"},
        {Mil(12), MIL, "X: 12"},
        {-99000, MM, "X:   -0.099"},
        {25400000, MM, "X:   25.400"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FootprintCursorText('X', c.value, c.units), c.text) << c.value;

    OpenSmall();
    view->OnChangeUnits(1);
    EXPECT_EQ(view->EditorUnits(), MM);
    EXPECT_TRUE(doc->IsFootprintModified());
    EXPECT_EQ(doc->FootprintEditorTitle(), "Footprint Editor - SMALL*");
}

TEST_F(FootprintViewTest, CentroidAndSpotTextsShowLengthsInTheEditorsUnits) {
    OpenSmall();
    Click(100, 60);
    ASSERT_EQ(Mode(), FP_CENTROID_SELECTED);
    EXPECT_EQ(status[FP_STATUS_SELECTION], "Centroid (defined), x 100 mil, y 60 mil, angle 0");
    Click(250, 60);
    ASSERT_EQ(Mode(), FP_ADHESIVE_SELECTED);
    EXPECT_EQ(status[FP_STATUS_SELECTION], "Adhesive spot 1: w 20 mil, x 250 mil, y 60 mil");
    view->OnChangeUnits(1);
    EXPECT_EQ(status[FP_STATUS_SELECTION], "Adhesive spot 1: w 0.508 mm, x 6.35 mm, y 1.524 mm");

    FootprintViewState s;
    s.m_cursorMode = FP_ADHESIVE_SELECTED;
    s.m_selId = id(ID_GLUE, EDIT_MARK_SEL, 0);
    small.adhesive_spots[0] = {GluePosition::AtCentroid, 0, 0, 0};
    EXPECT_EQ(FootprintSelectionStatus(s, small),
              "Adhesive spot 1: w <project default> at <centroid>");
    small.centroid.type = CentroidType::Default;
    s.m_cursorMode = FP_CENTROID_SELECTED;
    EXPECT_EQ(FootprintSelectionStatus(s, small),
              "Centroid (default position), x 100 mil, y 60 mil, angle 0");
    // A selection the footprint no longer holds shows nothing.
    s.m_cursorMode = FP_PAD_SELECTED;
    s.m_selId = id(ID_PART, EDIT_PIN_SEL, 7);
    EXPECT_EQ(FootprintSelectionStatus(s, small), "");
}

TEST_F(FootprintViewTest, TheActiveLayerIsPaintedAboveTheOtherCopper) {
    OpenSmall();
    struct Case {
        int key;
        const char* text;
        std::array<int, 7> at_8_to_14;
    };
    const Case cases[] = {
        {Qt::Key_2, "Inner", {8, 9, 10, 11, 13, 12, 14}},
        {Qt::Key_3, "Bottom", {10, 11, 8, 9, 14, 12, 13}},
        {Qt::Key_1, "Top", {8, 9, 10, 11, 12, 13, 14}},
    };
    for (const Case& c : cases) {
        Key(c.key);
        EXPECT_EQ(status[FP_STATUS_LAYER], c.text);
        const std::array<int, MAX_LAYERS>& order = Dlist().GetDrawingOrder();
        for (std::size_t k = 0; k < 7; ++k)
            EXPECT_EQ(order[8 + k], c.at_8_to_14[k]) << c.text << " position " << 8 + k;
        for (int layer = 0; layer < MAX_LAYERS; ++layer)
            EXPECT_EQ(order[std::size_t(Dlist().GetLayerDrawPosition(layer))], layer);
    }
    // Only the main keyboard's digits: those of the keypad leave the layer as it is.
    for (const Qt::Key key : {Qt::Key_3, Qt::Key_2}) {
        QTest::keyClick(view.get(), key, Qt::KeypadModifier);
        EXPECT_EQ(State().m_activeLayer, FP_TOP_COPPER);
        EXPECT_EQ(status[FP_STATUS_LAYER], "Top");
    }
}

TEST_F(FootprintViewTest, TheLayerListSwitchesLayersAndChoosesTheActiveOne) {
    OpenSmall();
    // The colour boxes of layers 0 and 1 do nothing; the others switch the layer.
    for (int layer : {0, 1}) {
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, QPoint(15, 15 + 14 * layer));
        EXPECT_TRUE(doc->GetFootprintLayerVisible(layer));
    }
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, QPoint(15, 15 + 14 * FP_TOP_SILK));
    EXPECT_FALSE(doc->GetFootprintLayerVisible(FP_TOP_SILK));
    EXPECT_FALSE(Dlist().GetLayerVisible(FP_TOP_SILK));
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, QPoint(15, 15 + 14 * FP_TOP_SILK));
    EXPECT_TRUE(Dlist().GetLayerVisible(FP_TOP_SILK));
    // The names of the copper layers choose the active layer as the keys 1 to 3 do.
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, QPoint(40, 15 + 14 * FP_BOTTOM_COPPER));
    EXPECT_EQ(State().m_activeLayer, FP_BOTTOM_COPPER);
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, QPoint(40, 15 + 14 * FP_TOP_COPPER));
    EXPECT_EQ(State().m_activeLayer, FP_TOP_COPPER);
    // Other names do nothing.
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, QPoint(40, 15 + 14 * FP_TOP_MASK));
    EXPECT_EQ(State().m_activeLayer, FP_TOP_COPPER);
}

TEST_F(FootprintViewTest, ThePanesShowTheLayerListTheLegendAndTheKeyRow) {
    OpenSmall();
    const QImage image = view->GrabView();
    // Something dark is drawn in the legend's lines and in the first key box; the pane
    // between the layer rows and the legend stays white.
    const auto dark_in = [&](QRect r) {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (qGray(image.pixel(x, y)) < 100)
                    return true;
        return false;
    };
    EXPECT_TRUE(dark_in(QRect(10, 220, 100, 12)));
    EXPECT_TRUE(dark_in(QRect(10, 248, 100, 12)));
    EXPECT_FALSE(dark_in(QRect(10, 264, 90, 20)));
    EXPECT_TRUE(dark_in(QRect(87, 10 + 14 * FP_TOP_COPPER, 20, 12))); // "[1*]"
    EXPECT_TRUE(dark_in(QRect(4, 744 - 40, 70, 36)));
}

TEST_F(FootprintViewTest, PrintingWritesTheViewOnOnePage) {
    OpenSmall();
    const std::filesystem::path pdf = temp.Path() / "footprint.pdf";
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf.string()));
    view->OnFilePrintDirect(printer);
    QFile file(QString::fromStdString(pdf.string()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page "), 1);
    EXPECT_GT(bytes.size(), 2000);
}

TEST_F(FootprintViewTest, TheWheelCentresFirstAndZoomsOnlyWithinASecond) {
    OpenSmall();
    const QPoint at(300, 200);
    const Point p = view->WindowToPcb(at);
    const double scale = view->Mapping().nm_per_pixel;
    const auto t0 = CFootprintView::Clock::now();
    view->OnMouseWheel(120, at, t0);
    EXPECT_EQ(view->Mapping().nm_per_pixel, scale);
    EXPECT_NEAR(view->Mapping().org_x, p.x - 445 * scale, 1.0);
    view->OnMouseWheel(120, view->rect().center(), t0 + 500ms);
    EXPECT_DOUBLE_EQ(view->Mapping().nm_per_pixel, scale / 1.4);
    view->OnMouseWheel(-120, view->rect().center(), t0 + 2500ms);
    EXPECT_DOUBLE_EQ(view->Mapping().nm_per_pixel, scale / 1.4);

    // In: not past 25 nm per pixel.
    auto t = t0 + 3s;
    for (int k = 0; k < 60; ++k)
        view->OnMouseWheel(120, at, t += 10ms);
    EXPECT_LE(view->Mapping().nm_per_pixel, 25.0);
    EXPECT_GT(view->Mapping().nm_per_pixel, 25.0 / 1.4);
    // Out: not beyond 812799999 nm from the origin on any side.
    for (int k = 0; k < 80; ++k)
        view->OnMouseWheel(-120, at, t += 10ms);
    const ViewMapping m = view->Mapping();
    EXPECT_GE(m.org_x, -812799999.0);
    EXPECT_LE(m.org_x + 890 * m.nm_per_pixel, 812799999.0);
    EXPECT_GT(m.nm_per_pixel * 1.4 * 890, 812799999.0);
}

TEST_F(FootprintViewTest, PageUpStopsAt254NanometresPerPixelAndHomeFitsAgain) {
    OpenSmall();
    const ViewMapping fitted = view->Mapping();
    for (int k = 0; k < 40; ++k)
        Key(Qt::Key_PageUp);
    EXPECT_LE(view->Mapping().nm_per_pixel, 254.0);
    EXPECT_GT(view->Mapping().nm_per_pixel, 254.0 / 1.4);
    for (int k = 0; k < 80; ++k)
        Key(Qt::Key_PageDown);
    EXPECT_LE(view->Mapping().nm_per_pixel * 890, 2 * 812799999.0);
    Key(Qt::Key_Home);
    EXPECT_EQ(view->Mapping(), fitted);
}

TEST_F(FootprintViewTest, TheGridToolbarSetsTheFootprintGridsAndIgnoresIndicesOutOfItsLists) {
    OpenSmall();
    ProjectOptions& o = doc->Options();
    o.fp_visible_grid.items = {2540000, -1000000};
    o.fp_placement_grid.items = {254000, -500000};
    view->OnChangeVisibleGrid(1);
    EXPECT_EQ(o.fp_visible_grid.spacing, 1000000);
    view->OnChangePlacementGrid(1);
    EXPECT_EQ(o.fp_placement_grid.spacing, 500000);
    for (int index : {-1, 2, 99}) {
        view->OnChangeVisibleGrid(index);
        view->OnChangePlacementGrid(index);
    }
    EXPECT_EQ(o.fp_visible_grid.spacing, 1000000);
    EXPECT_EQ(o.fp_placement_grid.spacing, 500000);
    const std::pair<int, int> angles[] = {{0, 45}, {1, 90}, {2, 0}, {7, 0}, {-1, 0}};
    for (const auto& [index, angle] : angles) {
        view->OnChangeSnapAngle(index);
        EXPECT_EQ(o.fp_snap_angle, angle) << index;
    }
    // A units index out of the list changes the units not, but marks the footprint modified.
    view->OnChangeUnits(5);
    EXPECT_EQ(view->EditorUnits(), MIL);
    EXPECT_TRUE(doc->IsFootprintModified());
}

TEST_F(FootprintViewTest, TheUndoStackKeeps101SnapshotsAndUndoReachesTheOldestKept) {
    OpenSmall();
    // 150 edits, each pushing the footprint before it: the pin's x records the edit.
    for (int k = 0; k < 150; ++k) {
        view->PushUndo();
        Fp().pins[0].x = Mil(k + 1);
        view->MarkModified();
    }
    EXPECT_EQ(view->UndoCount(), 101);
    EXPECT_TRUE(undo_enabled);
    for (int k = 0; k < 101; ++k)
        view->OnEditUndo();
    EXPECT_EQ(Fp().pins[0].x, Mil(49)); // before the 50th edit
    EXPECT_FALSE(undo_enabled);
    EXPECT_EQ(view->RedoCount(), 101);
    // Undo with nothing left still keeps the footprint for redo.
    view->OnEditUndo();
    EXPECT_EQ(view->RedoCount(), 101);
    EXPECT_EQ(Fp().pins[0].x, Mil(49));
    view->OnEditRedo();
    EXPECT_EQ(Fp().pins[0].x, Mil(49));
    view->OnEditRedo();
    EXPECT_EQ(Fp().pins[0].x, Mil(50));
    // A new edit empties the redo stack.
    view->PushUndo();
    view->MarkModified();
    EXPECT_EQ(view->RedoCount(), 0);
    EXPECT_FALSE(redo_enabled);
}

TEST_F(FootprintViewTest, TheBoardGetsACopyOnlyOfAChangedOrSavedFootprint) {
    OpenSmall();
    EXPECT_EQ(view->CopyEditedFootprint(), nullptr);
    doc->m_footprint_saved = true;
    std::unique_ptr<CShape> copy = view->CopyEditedFootprint();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(Written(*copy), Written(small));
    doc->m_footprint_saved = false;
    view->PushUndo();
    Fp().pins[1].y = Mil(5);
    view->MarkModified();
    copy = view->CopyEditedFootprint();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->pins[1].y, Mil(5));
    // A new session starts unsaved.
    doc->m_footprint_saved = true;
    OpenSmall();
    EXPECT_FALSE(doc->m_footprint_saved);
}

} // namespace
