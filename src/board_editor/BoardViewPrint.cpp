// Printing the board view on one page, as the screen shows it, through Qt's printing (which
// also writes PDF).

#include "board_editor/BoardView.h"

#include <QFontMetrics>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPicture>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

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

void CCorvaneView::PrintView(QPrinter& printer) {
    if (!ShowsBoard())
        return;
    printer.setFromTo(1, 1);
    QFont print_font = font();
    print_font.setPointSize(PRINT_FONT_POINTS);
    print_font.setBold(true);
    const QFontMetrics metrics(print_font, this);
    const int char_height = metrics.height();
    const int char_width =
        metrics.horizontalAdvance(QString::fromLatin1(MEASURE_TEXT, MEASURE_LENGTH)) /
        MEASURE_LENGTH;

    QPicture picture;
    RecordView(picture);
    QPainter painter(&printer);
    const QRect page = painter.viewport();
    if (page.width() <= 0 || page.height() <= 0)
        return;
    const int window_width = width() + 2 * LEFT_MARGIN_CHARS * char_width;
    const int window_height = int(std::int64_t{window_width} * page.height() / page.width());
    painter.setWindow(-LEFT_MARGIN_CHARS * char_width, -TOP_MARGIN_LINES * char_height,
                      window_width, window_height);
    painter.setFont(print_font);
    painter.drawPicture(0, 0, picture);
}

QPrinter& CCorvaneView::Printer() {
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_printer;
}

void CCorvaneView::OnFilePrintSetup() {
    QPageSetupDialog dialog(&Printer(), this);
    dialog.exec();
}

void CCorvaneView::OnFilePrint() {
    QPrintDialog dialog(&Printer(), this);
    dialog.setMinMax(1, 1);
    if (dialog.exec() == QDialog::Accepted)
        PrintView(Printer());
}

void CCorvaneView::OnFilePrintDirect() {
    PrintView(Printer());
}

void CCorvaneView::OnFilePrintPreview() {
    QPrintPreviewDialog preview(&Printer(), this);
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* p) { PrintView(*p); });
    preview.exec();
}
