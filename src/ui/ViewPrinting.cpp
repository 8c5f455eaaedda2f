#include "ui/ViewPrinting.h"

#include "ui/DisplayCanvas.h"

#include <QFontMetrics>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPicture>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include <cstdint>

namespace {

/// The characters whose mean width is the print margin's unit.
constexpr char MEASURE_TEXT[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSATUVWXYZ";
constexpr int MEASURE_LENGTH = 52;
constexpr int PRINT_FONT_POINTS = 9;
/// Margins in characters on the left and lines at the top; the window is wider by twice
/// the left margin.
constexpr int LEFT_MARGIN_CHARS = 4;
constexpr int TOP_MARGIN_LINES = 2;

} // namespace

void PaintCanvasOnPage(DisplayCanvas& canvas, QPaintDevice& page) {
    QFont print_font = canvas.font();
    print_font.setPointSize(PRINT_FONT_POINTS);
    print_font.setBold(true);
    const QFontMetrics metrics(print_font, &canvas);
    const int char_height = metrics.height();
    const int char_width =
        metrics.horizontalAdvance(QString::fromLatin1(MEASURE_TEXT, MEASURE_LENGTH)) /
        MEASURE_LENGTH;

    QPicture picture;
    canvas.RecordView(picture);
    QPainter painter(&page);
    const QRect viewport = painter.viewport();
    if (viewport.width() <= 0 || viewport.height() <= 0)
        return;
    const int window_width = canvas.width() + 2 * LEFT_MARGIN_CHARS * char_width;
    const int window_height =
        int(std::int64_t{window_width} * viewport.height() / viewport.width());
    painter.setWindow(-LEFT_MARGIN_CHARS * char_width, -TOP_MARGIN_LINES * char_height,
                      window_width, window_height);
    // A picture played on a device of another resolution is scaled by the ratio of the two;
    // the window already maps the view's pixels onto the page, so that scaling is undone.
    painter.scale(qreal(picture.logicalDpiX()) / page.logicalDpiX(),
                  qreal(picture.logicalDpiY()) / page.logicalDpiY());
    painter.setFont(print_font);
    painter.drawPicture(0, 0, picture);
}

void PrintCanvas(DisplayCanvas& canvas, QPrinter& printer) {
    printer.setFromTo(1, 1);
    PaintCanvasOnPage(canvas, printer);
}

void PrintWithDialog(QWidget* parent, QPrinter& printer, const PrintPage& print) {
    QPrintDialog dialog(&printer, parent);
    dialog.setMinMax(1, 1);
    if (dialog.exec() == QDialog::Accepted)
        print(printer);
}

void ShowPrintPreview(QWidget* parent, QPrinter& printer, const PrintPage& print) {
    QPrintPreviewDialog preview(&printer, parent);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&print](QPrinter* p) { print(*p); });
    preview.exec();
}

void ChoosePageSetup(QWidget* parent, QPrinter& printer) {
    QPageSetupDialog dialog(&printer, parent);
    dialog.exec();
}
