// Printing the board view on one page, as the screen shows it; the printer stays with the
// view for the whole run, and the footprint editor prints to it too.

#include "board_editor/BoardView.h"

#include "ui/ViewPrinting.h"

#include <QPrinter>

void CCorvaneView::PrintView(QPrinter& printer) {
    if (ShowsBoard())
        PrintCanvas(*this, printer);
}

QPrinter& CCorvaneView::Printer() {
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_printer;
}

void CCorvaneView::OnFilePrintSetup() {
    ChoosePageSetup(this, Printer());
}

void CCorvaneView::OnFilePrint() {
    PrintWithDialog(this, Printer(), [this](QPrinter& p) { PrintView(p); });
}

void CCorvaneView::OnFilePrintDirect() {
    PrintView(Printer());
}

void CCorvaneView::OnFilePrintPreview() {
    ShowPrintPreview(this, Printer(), [this](QPrinter& p) { PrintView(p); });
}
