#pragma once
// The few page, path, text and colour operations that the footprint catalogue draws with, over
// libharu. Positions are inches from the page's lower left corner (72 points to the inch), font
// sizes and line widths are points, angles degrees counter-clockwise from the x axis. Texts are
// UTF-8; they reach the Times fonts in Mac Roman. The document is made in memory and handed
// out whole as bytes, so that the caller writes the file in one checked step.

#include "foundation/text/Units.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

enum class PdfFont : int { TimesRoman = 0, TimesItalic = 1, TimesBold = 2 };

/// The point where an aligned text's baseline starts. `code` mod 3 picks the horizontal anchor
/// (0 left, 1 centre, 2 right), `code` div 3 the vertical one (0 baseline, 1 half the font
/// height, 2 full height). Width and height in the units of the anchor.
PointD AlignedTextStart(PointD anchor, int code, double width, double height);

class PdfDocument {
public:
    /// Throws CorvaneError when libharu cannot make a document.
    PdfDocument();
    ~PdfDocument();
    PdfDocument(const PdfDocument&) = delete;
    PdfDocument& operator=(const PdfDocument&) = delete;

    /// Starts a new last page of the given size in points; later drawing goes there. The
    /// graphics state (font, colours, line width and cap) starts afresh on every page.
    void BeginPage(double width_points, double height_points);
    int PageCount() const { return m_page_count; }

    void SetRoundLineCap();
    void SetLineWidth(double points);
    void SetStrokeRgb(double r, double g, double b);
    void SetFillGray(double gray);
    /// Fill and stroke alike.
    void SetRgb(double r, double g, double b);

    // Paths. A path is begun by MoveTo (or a shape that starts its own subpath) and ends with
    // Stroke or Fill.
    void MoveTo(PointD p);
    void LineTo(PointD p);
    void CurveTo(PointD control1, PointD control2, PointD end);
    /// A closed subpath around the rectangle, counter-clockwise from its lower left corner.
    void Rectangle(PointD lower_left, double width, double height);
    /// A circular arc from `start` towards `end` degrees, clockwise when `end` is smaller,
    /// as cubic curves. With `new_subpath` it starts a subpath at its first point, else a
    /// straight line joins the current point to it.
    void Arc(PointD centre, double radius, double start, double end, bool new_subpath);
    void ClosePath();
    void Stroke();
    /// Fills by the even-odd rule: a subpath inside another makes a hole whichever way each
    /// one runs.
    void FillEvenOdd();

    // Text. Show and friends go between BeginText and EndText; TextAt and AlignedText make a
    // text object of their own.
    void BeginText();
    void EndText();
    void SetFont(PdfFont font, double size_points);
    void SetTextLeading(double points);
    /// Where the current text line starts; right after BeginText.
    void SetTextPosition(PointD p);
    void NextLine();
    void Show(std::string_view text);
    void NextLineShow(std::string_view text);
    void TextAt(PointD p, std::string_view text);
    /// In the current font; `code` as for AlignedTextStart, the font height being the height
    /// of its capitals.
    void AlignedText(PointD anchor, int code, std::string_view text);

    /// Width in points of the text set in `font` at `size_points`.
    double TextWidth(PdfFont font, double size_points, std::string_view text);
    /// Width in points in the current font.
    double StringWidth(std::string_view text);

    /// The whole document as the bytes of a PDF file. Throws CorvaneError, naming libharu's
    /// error, when any operation so far has failed.
    std::string Save();

    /// libharu's handles and its first error; only the writer's own code looks inside.
    struct Handles;

private:
    void* Font(PdfFont font);
    void CheckStatus() const;

    std::unique_ptr<Handles> m_h;
    int m_page_count = 0;
    std::optional<PdfFont> m_font;
    double m_font_size = 0.0;
};
