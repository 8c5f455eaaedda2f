#pragma once
// Printing an editor's view on one page as the screen shows it: the panes, the keys and the
// drawing, scaled to the page's width with a small margin, through Qt's printing (which also
// writes PDF). Both editors print this way, to the one printer the program keeps, so that
// the choices of Print Setup and of the print dialog hold for whichever view prints next.

#include <functional>

class DisplayCanvas;
class QPaintDevice;
class QPrinter;
class QWidget;

/// What draws one view onto a printer (the view decides whether it has anything to show).
using PrintPage = std::function<void(QPrinter& printer)>;

/// The whole of `canvas` to scale across the width of `page`, with a margin of four
/// characters on either side and two lines at the top.
void PaintCanvasOnPage(DisplayCanvas& canvas, QPaintDevice& page);
/// PaintCanvasOnPage on one page of `printer`.
void PrintCanvas(DisplayCanvas& canvas, QPrinter& printer);

/// File/Print: the print dialog over `printer` (one page only), then `print` when the user
/// accepts it.
void PrintWithDialog(QWidget* parent, QPrinter& printer, const PrintPage& print);
/// Print Preview: `print` into Qt's preview, which can also print it.
void ShowPrintPreview(QWidget* parent, QPrinter& printer, const PrintPage& print);
/// Print Setup: the page setup dialog over `printer`.
void ChoosePageSetup(QWidget* parent, QPrinter& printer);
