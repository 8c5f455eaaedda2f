#pragma once
// A footprint view on a document of its own (program folder with the font and an empty
// "default.cfg" in a temporary folder), opened on a small footprint: three pins in a row,
// a closed outline with an arc side, the reference and value texts, a free text, a set
// centroid and an adhesive spot. The status texts the view sends are kept by pane; Written()
// gives the footprint as its text block, to compare before and after an edit.

#include "footprint_editor/FootprintView.h"
#include "model/texts/TextList.h"
#include "platform/Log.h"
#include "platform/text/TextFile.h"
#include "project/CorvaneDoc.h"
#include "support/QtTestApplication.h"
#include "support/ScriptedPrompter.h"
#include "support/TempFolder.h"
#include "support/TestProgramFolder.h"

#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

/// Mils to nanometres.
constexpr Length Mil(double mils) {
    return Length(mils * NM_PER_MIL);
}

class FootprintViewTest : public ::testing::Test {
protected:
    FootprintViewTest() {
        TestApplication();
        doc = std::make_unique<CCorvaneDoc>(MakeTestProgramFolder(temp.Path()), prompter, log);
        MakeSmallFootprint(small);
    }

    /// A new view, `width` x `height` pixels, opened on `footprint` (null: a new one).
    void Open(const CShape* footprint, int width = 1000, int height = 744) {
        view = std::make_unique<CFootprintView>(*doc, memory);
        view->resize(width, height); // the default: a drawing area of 890 x 700 pixels
        QObject::connect(view.get(), &CFootprintView::statusTextChanged,
                         [this](int pane, const QString& text) { status[pane] = text; });
        QObject::connect(view.get(), &CFootprintView::undoEnabled,
                         [this](bool on) { undo_enabled = on; });
        QObject::connect(view.get(), &CFootprintView::redoEnabled,
                         [this](bool on) { redo_enabled = on; });
        view->InitializeView(footprint);
        prompter.messages.clear();
    }
    void OpenSmall() { Open(&small); }

    /// Pins "1" to "3" at x 0, 100 and 200 mil on y 0 (round top pads 50 mil wide); the
    /// outline (-100,-100) (300,-100) (400,100) (-150,100), its side 1 a clockwise arc; the
    /// reference at (0,200), the value at (0,-200), the text "T1" at (100,300); the centroid
    /// set at (100,60), the spot 20 mil wide at (250,60).
    static void MakeSmallFootprint(CShape& fp) {
        fp.Clear();
        fp.name = "SMALL";
        fp.units = MIL;
        for (int k = 0; k < 3; ++k) {
            padstack& pin = fp.pins.emplace_back();
            pin.name = std::to_string(k + 1);
            pin.x = Mil(100 * k);
            pin.top = pad{PadShape::ROUND, 0, 0, Mil(50)};
        }
        CPolyLine& outline = fp.outlines.emplace_back();
        outline.BeginPolyline(FP_TOP_SILK, Mil(7), Mil(10), Mil(-100), Mil(-100), 0);
        outline.AddCorner(Mil(300), Mil(-100), SideStyle::STRAIGHT, false);
        outline.AddCorner(Mil(400), Mil(100), SideStyle::ARC_CW, false);
        outline.AddCorner(Mil(-150), Mil(100), SideStyle::STRAIGHT, false);
        outline.CloseContour(SideStyle::STRAIGHT, false);
        fp.ref_text = {Mil(50), 0, Mil(200), 0, Mil(5)};
        fp.value_text = {Mil(40), 0, Mil(-200), 0, Mil(4)};
        fp.texts->AddText(Mil(100), Mil(300), 0, false, false, FOOTPRINT_TEXT_LAYER, Mil(40),
                          Mil(4), "T1", false);
        fp.centroid = {CentroidType::Set, Mil(100), Mil(60), 0};
        fp.adhesive_spots.push_back({GluePosition::Set, Mil(20), Mil(250), Mil(60)});
    }

    /// The client pixel of a footprint point.
    QPoint Px(Point p) const { return view->mapFromGlobal(view->PcbToScreen(p)); }
    QPoint Px(double x_mil, double y_mil) const { return Px(Point{Mil(x_mil), Mil(y_mil)}); }

    void MoveTo(QPoint at) {
        QMouseEvent move(QEvent::MouseMove, QPointF(at), view->mapToGlobal(QPointF(at)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view.get(), &move);
    }
    void Click(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        MoveTo(at);
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), view->mapToGlobal(QPointF(at)),
                          button, button, Qt::NoModifier);
        QCoreApplication::sendEvent(view.get(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), view->mapToGlobal(QPointF(at)),
                            button, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view.get(), &release);
    }
    void Click(double x_mil, double y_mil, Qt::MouseButton button = Qt::LeftButton) {
        Click(Px(x_mil, y_mil), button);
    }
    void Key(int key) { QTest::keyClick(view.get(), Qt::Key(key)); }

    /// The footprint in the editor (or another) as its text block.
    std::string Written() { return Written(view->Footprint()); }
    std::string Written(const CShape& fp) {
        const std::filesystem::path path = temp.Path() / "written.txt";
        TextFileWriter file(path);
        EXPECT_EQ(fp.WriteFootprint(file, prompter), FootprintWriteResult::Ok);
        file.Commit();
        std::ifstream in(path, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    int Mode() const { return view->CursorMode(); }
    FootprintViewState& State() { return view->State(); }
    CEditShape& Fp() { return view->Footprint(); }
    CDisplayList& Dlist() { return doc->FootprintDisplayList(); }

    TempFolder temp;
    ScriptedPrompter prompter;
    StringLog log;
    std::unique_ptr<CCorvaneDoc> doc;
    FootprintEditorMemory memory;
    CShape small;
    std::unique_ptr<CFootprintView> view;
    std::map<int, QString> status;
    bool undo_enabled = true;
    bool redo_enabled = true;
};
