// Printing the footprint view on one page, as the screen shows it.

#include "footprint_editor/FootprintView.h"

#include "ui/ViewPrinting.h"

void CFootprintView::PrintView(QPrinter& printer) {
    if (ShowsBoard())
        PrintCanvas(*this, printer);
}

void CFootprintView::OnFilePrint(QPrinter& printer) {
    PrintWithDialog(this, printer, [this](QPrinter& p) { PrintView(p); });
}

void CFootprintView::OnFilePrintDirect(QPrinter& printer) {
    PrintView(printer);
}

void CFootprintView::OnFilePrintPreview(QPrinter& printer) {
    ShowPrintPreview(this, printer, [this](QPrinter& p) { PrintView(p); });
}
