// What the board view paints: nothing but black without a project; with one the layer list
// in the layer colours, the selection mask, the keys and the board; and the printed page.

#include "board_editor/BoardViewFixture.h"

#include "ui/FunctionKeyRow.h"
#include "ui/LeftPane.h"

#include <QFile>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QTest>

namespace {

// Both loops include the last row and column, since QRect's bottom() and right() lie inside the
// rectangle: a 10 by 4 area gives at most 40. Each comparison adds 0 or 1. The area has to lie
// within the image.
int CountPixels(const QImage& image, const QRect& area, QRgb color) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += image.pixel(x, y) == color;
    return n;
}

// qRgb sets alpha to 255, so the result equals a grabbed pixel only if that pixel is opaque and
// unblended.
QRgb ColorOf(const CCorvaneDoc& doc, int layer) {
    const Rgb c = doc.GetLayerColor(layer);
    return qRgb(c.r, c.g, c.b);
}

} // namespace

TEST_F(BoardViewTest, WithoutAProjectTheViewIsBlack) {
    const QImage image = Grab();
    EXPECT_EQ(CountPixels(image, image.rect(), qRgb(0, 0, 0)), image.width() * image.height());
}

TEST_F(BoardViewTest, TheLayerListShowsEachLayerInItsColour) {
    OpenTwoParts();
    // Hidden before the grab, so that the row of this layer must lose its colour while the row of
    // the top silk keeps it.
    doc->SetLayerVisible(LAY_SILK_BOTTOM, false);
    // Clears the one bit for pins and leaves the other bits set, which gives the mask rows one
    // green and one red sample.
    view->State().m_selMaskBits &= ~(1 << SEL_MASK_PINS);
    const QImage image = Grab();
    // Two copper layers: rows 0 to 13, the last one bottom copper.
    const int rows = doc->Options().NumBoardLayers();
    // The checks below stop here if the count differs, because row 13 and the place of the mask
    // rows under the list depend on it.
    ASSERT_EQ(rows, 14);
    EXPECT_EQ(image.pixel(LayerBoxRect(LAY_TOP_COPPER).center()), ColorOf(*doc, LAY_TOP_COPPER));
    // The box is found by row but the colour by layer: 13 is the last of 14 rows counted from 0.
    EXPECT_EQ(image.pixel(LayerBoxRect(13).center()), ColorOf(*doc, LAY_BOTTOM_COPPER));
    EXPECT_EQ(image.pixel(LayerBoxRect(LAY_SILK_TOP).center()), ColorOf(*doc, LAY_SILK_TOP));
    EXPECT_NE(image.pixel(LayerBoxRect(LAY_SILK_BOTTOM).center()), ColorOf(*doc, LAY_SILK_BOTTOM));
    // The mask: parts selectable (green), pins not (red).
    EXPECT_EQ(image.pixel(MaskRowRect(rows, SEL_MASK_PARTS, 140).topLeft() + QPoint(6, 6)),
              qRgb(0, 255, 0));
    EXPECT_EQ(image.pixel(MaskRowRect(rows, SEL_MASK_PINS, 140).topLeft() + QPoint(6, 6)),
              qRgb(255, 0, 0));
    // The key row and the white panes.
    int blue = 0;
    const QRect key = FunctionKeyRect(1, image.height());
    for (int y = key.top(); y <= key.bottom(); ++y)
        for (int x = key.left(); x <= key.right(); ++x) {
            const QRgb c = image.pixel(x, y);
            // Thresholds instead of one exact colour let the blended edges of the key's text count
            // too: (60, 60, 200) is blue here, white is not.
            blue += qBlue(c) > 150 && qRed(c) < 100 && qGreen(c) < 100;
        }
    EXPECT_GT(blue, 10);
    EXPECT_EQ(image.pixel(130, 5), qRgb(255, 255, 255));
}

TEST_F(BoardViewTest, TheBoardIsPaintedInTheLayerColours) {
    OpenTwoParts();
    const QImage image = Grab();
    // Counting is confined to the drawing area, as the boxes of the layer list in the left pane
    // show the same colours.
    const QRect area = view->DrawingRect();
    for (int layer : {LAY_BOARD_OUTLINE, LAY_TOP_COPPER, LAY_BOTTOM_COPPER, LAY_SILK_TOP})
        EXPECT_GT(CountPixels(image, area, ColorOf(*doc, layer)), 20) << layer;
    // Hiding a layer takes it off the board.
    doc->SetLayerVisible(LAY_BOTTOM_COPPER, false);
    // Visibility is set in the document; this hands it to the display list that paints the board.
    doc->ApplyLayersToDisplayList();
    EXPECT_EQ(CountPixels(Grab(), area, ColorOf(*doc, LAY_BOTTOM_COPPER)), 0);
}

TEST_F(BoardViewTest, PrintingWritesTheViewOnOnePage) {
    OpenTwoParts();
    const std::filesystem::path pdf = temp / "board.pdf";
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf.string()));
    // The printer is still alive when the file is read below, so the PDF is complete only if
    // PrintView ends its painting before it returns.
    view->PrintView(printer);
    QFile file(QString::fromStdString(pdf.string()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // The character after "Page" matters: without it the page tree's "/Type /Pages" would be
    // counted as a second page.
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page "), 1);
    EXPECT_GT(bytes.size(), 2000);
}

TEST_F(BoardViewTest, PrintSetupChoosesThePageOfTheNextPrint) {
    OpenTwoParts();
    QPrinter& printer = view->Printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString((temp / "board.pdf").string()));
    // A known start, so that the change to landscape shows whatever the default page is.
    printer.setPageOrientation(QPageLayout::Portrait);
    // Has to be called before the command that opens the dialog, since that command does not
    // return until the dialog closes. The inner lambda copies accept because it runs after this
    // call is over.
    const auto choose_landscape = [&printer](bool accept) {
        WhenModal<QPageSetupDialog>([&printer, accept](QPageSetupDialog* dialog) {
            EXPECT_EQ(dialog->printer(), &printer);
            auto* landscape = dialog->findChild<QRadioButton*>("landscape");
            ASSERT_NE(landscape, nullptr);
            landscape->click();
            if (accept)
                dialog->accept();
            else
                dialog->reject();
        });
    };
    choose_landscape(false);
    view->OnFilePrintSetup();
    // Landscape was clicked but the dialog was rejected, so the printer keeps its page.
    EXPECT_EQ(view->Printer().pageLayout().orientation(), QPageLayout::Portrait);
    choose_landscape(true);
    view->OnFilePrintSetup();
    EXPECT_EQ(&view->Printer(), &printer);
    EXPECT_EQ(view->Printer().pageLayout().orientation(), QPageLayout::Landscape);
}

TEST_F(BoardViewTest, PanningShowsTheKeptImageMovedUntilTheBoardIsPaintedAfresh) {
    OpenTwoParts();
    const QImage before = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
    view->PanView(100, 40);
    ASSERT_TRUE(view->IsPreviewing());
    const QImage moved = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The board moved 100 pixels left and 40 up: that shift matches the kept image, a pixel
    // more or less in either direction does not.
    const auto differing = [&](int sx, int sy) {
        int n = 0;
        const QRect area = view->DrawingRect();
        // The margins keep both reads inside the drawing area. With a shift of 40 the first row
        // read in the moved image is top + 5, and the strips uncovered at the right and bottom,
        // which have no counterpart in the old image, are left out.
        for (int y = area.top() + 45; y < area.bottom() - 5; ++y)
            for (int x = area.left() + 5; x + sx + 5 < area.right(); ++x)
                n += moved.pixel(x, y - sy) != before.pixel(x + sx, y);
        return n;
    };
    const int exact = differing(100, 40);
    EXPECT_LT(exact, 100);
    // The bound grows with the exact match: 10 differing pixels there demand more than 250 here.
    for (const QPoint off : {QPoint(99, 40), QPoint(101, 40), QPoint(100, 39), QPoint(100, 41)})
        EXPECT_GT(differing(off.x(), off.y()), 5 * exact + 200) << off.x() << " " << off.y();
    // Once the steps rest the board is painted afresh through the display list.
    QTest::qWait(DisplayCanvas::PREVIEW_SETTLE_MS + 100);
    EXPECT_FALSE(view->IsPreviewing());
    EXPECT_EQ(view->grab().toImage().convertToFormat(QImage::Format_RGB32), Grab());
}

TEST_F(BoardViewTest, AnEditDuringAZoomEndsThePreview) {
    OpenTwoParts();
    view->grab();
    view->PanView(10, 0);
    view->RequestFullRepaint();
    // No events are processed after the request, so the preview has to end at once and not through
    // the settle timer.
    EXPECT_FALSE(view->IsPreviewing());
}
