/*
 * Wraps a libharu document so that callers draw in inches and get the finished PDF back as a
 * string. Drawing calls pass straight to the current page, so BeginPage has to come first, and
 * SetFont has to follow on each page before text is shown or measured. Errors are not reported
 * call by call: libharu's callback keeps the first one in Handles, and Save throws it. The current
 * font and size are remembered here as well, because aligning a text needs its measurements.
 */
#include "outputs/catalogue/PdfWriter.h"

#include "outputs/catalogue/MacRoman.h"
#include "platform/Error.h"

#include <fmt/format.h>
#include <hpdf.h>

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr double kPointsPerInch = 72.0;

// Indexed by the value of PdfFont, so the order must match that enum.
constexpr std::array<const char*, 3> kFontNames{"Times-Roman", "Times-Italic", "Times-Bold"};

HPDF_REAL Pt(double inches) {
    return static_cast<HPDF_REAL>(inches * kPointsPerInch);
}

} // namespace

// Code 5 gives across 2 and up 1: with anchor (3, 5), width 2 and height 0.1 the text starts at
// (1, 4.95), ending at the anchor and centred on its height.
PointD AlignedTextStart(PointD anchor, int code, double width, double height) {
    const int across = code % 3;
    const int up = code / 3;
    return {anchor.x - width * across / 2.0, anchor.y - height * up / 2.0};
}

// Defined here so that the header needs no libharu types. libharu holds a pointer to this object
// as its callback data, so it must outlive the document.
struct PdfDocument::Handles {
    HPDF_Doc doc = nullptr;
    HPDF_Page page = nullptr;
    std::array<HPDF_Font, 3> fonts{};
    /// The first error libharu reported; later ones follow from it.
    HPDF_STATUS error = HPDF_OK;
    HPDF_STATUS detail = HPDF_OK;
};

namespace {

// Records instead of throwing, since an exception would have to unwind through the C library's own
// frames.
void OnHaruError(HPDF_STATUS error, HPDF_STATUS detail, void* user_data) {
    auto* h = static_cast<PdfDocument::Handles*>(user_data);
    // Reading the finished document back out ends at its end; that is no failure.
    if (error != HPDF_STREAM_EOF && h->error == HPDF_OK) {
        h->error = error;
        h->detail = detail;
    }
}

} // namespace

PdfDocument::PdfDocument() : m_h(std::make_unique<Handles>()) {
    m_h->doc = HPDF_New(OnHaruError, m_h.get());
    if (m_h->doc == nullptr)
        throw CorvaneError("The PDF library cannot start a document.");
    HPDF_SetCompressionMode(m_h->doc, HPDF_COMP_NONE);
}

// The document is freed in the body, while the Handles its callback points to still exist; m_h
// itself goes afterwards.
PdfDocument::~PdfDocument() {
    if (m_h->doc != nullptr)
        HPDF_Free(m_h->doc);
}

void PdfDocument::BeginPage(double width_points, double height_points) {
    m_h->page = HPDF_AddPage(m_h->doc);
    ++m_page_count;
    // A new page has no font set, so measuring with the old page's font would be misleading. The
    // stale m_font_size does no harm, as it is read only while m_font has a value.
    m_font.reset();
    if (m_h->page == nullptr)
        return;
    HPDF_Page_SetWidth(m_h->page, static_cast<HPDF_REAL>(width_points));
    HPDF_Page_SetHeight(m_h->page, static_cast<HPDF_REAL>(height_points));
}

void PdfDocument::SetRoundLineCap() {
    HPDF_Page_SetLineCap(m_h->page, HPDF_ROUND_END);
}

void PdfDocument::SetLineWidth(double points) {
    HPDF_Page_SetLineWidth(m_h->page, static_cast<HPDF_REAL>(points));
}

void PdfDocument::SetStrokeRgb(double r, double g, double b) {
    HPDF_Page_SetRGBStroke(m_h->page, static_cast<HPDF_REAL>(r), static_cast<HPDF_REAL>(g),
                           static_cast<HPDF_REAL>(b));
}

void PdfDocument::SetFillGray(double gray) {
    HPDF_Page_SetGrayFill(m_h->page, static_cast<HPDF_REAL>(gray));
}

void PdfDocument::SetRgb(double r, double g, double b) {
    SetStrokeRgb(r, g, b);
    HPDF_Page_SetRGBFill(m_h->page, static_cast<HPDF_REAL>(r), static_cast<HPDF_REAL>(g),
                         static_cast<HPDF_REAL>(b));
}

void PdfDocument::MoveTo(PointD p) {
    HPDF_Page_MoveTo(m_h->page, Pt(p.x), Pt(p.y));
}

void PdfDocument::LineTo(PointD p) {
    HPDF_Page_LineTo(m_h->page, Pt(p.x), Pt(p.y));
}

void PdfDocument::CurveTo(PointD control1, PointD control2, PointD end) {
    HPDF_Page_CurveTo(m_h->page, Pt(control1.x), Pt(control1.y), Pt(control2.x), Pt(control2.y),
                      Pt(end.x), Pt(end.y));
}

void PdfDocument::Rectangle(PointD lower_left, double width, double height) {
    HPDF_Page_Rectangle(m_h->page, Pt(lower_left.x), Pt(lower_left.y), Pt(width), Pt(height));
}

void PdfDocument::Arc(PointD centre, double radius, double start, double end, bool new_subpath) {
    const double to_radians = std::numbers::pi / 180.0;
    auto at = [&](double a) {
        return PointD{centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)};
    };
    // From 0 to 90 degrees with radius 1 there is one piece, k is about 0.552, and the curve runs
    // from (1, 0) by (1, 0.552) and (0.552, 1) to (0, 1). A clockwise arc makes sweep, step and k
    // negative, which turns the control points round with it.
    const double a0 = start * to_radians;
    const double sweep = (end - start) * to_radians;
    if (new_subpath)
        MoveTo(at(a0));
    else
        LineTo(at(a0));
    // Pieces of at most a quarter turn, each a cubic curve whose middle touches the circle.
    const int pieces =
        std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / (std::numbers::pi / 2) - 1e-9)));
    const double step = sweep / pieces;
    const double k = 4.0 / 3.0 * std::tan(step / 4.0) * radius;
    for (int i = 0; i < pieces; ++i) {
        const double a = a0 + step * i;
        const double b = a + step;
        const PointD p0 = at(a);
        const PointD p3 = at(b);
        CurveTo({p0.x - k * std::sin(a), p0.y + k * std::cos(a)},
                {p3.x + k * std::sin(b), p3.y - k * std::cos(b)}, p3);
    }
}

void PdfDocument::ClosePath() {
    HPDF_Page_ClosePath(m_h->page);
}

void PdfDocument::Stroke() {
    HPDF_Page_Stroke(m_h->page);
}

void PdfDocument::FillEvenOdd() {
    HPDF_Page_Eofill(m_h->page);
}

void PdfDocument::BeginText() {
    HPDF_Page_BeginText(m_h->page);
}

void PdfDocument::EndText() {
    HPDF_Page_EndText(m_h->page);
}

// Looks the font up on first use and keeps the handle through the reference; a failed lookup stays
// null and is tried again. Returned as void* to keep libharu's type out of the header.
void* PdfDocument::Font(PdfFont font) {
    HPDF_Font& handle = m_h->fonts.at(static_cast<std::size_t>(font));
    if (handle == nullptr)
        handle = HPDF_GetFont(m_h->doc, kFontNames.at(static_cast<std::size_t>(font)),
                              "MacRomanEncoding");
    return handle;
}

void PdfDocument::SetFont(PdfFont font, double size_points) {
    HPDF_Page_SetFontAndSize(m_h->page, static_cast<HPDF_Font>(Font(font)),
                             static_cast<HPDF_REAL>(size_points));
    m_font = font;
    m_font_size = size_points;
}

void PdfDocument::SetTextLeading(double points) {
    HPDF_Page_SetTextLeading(m_h->page, static_cast<HPDF_REAL>(points));
}

void PdfDocument::SetTextPosition(PointD p) {
    // libharu moves relative to the start of the current line, which is the page origin just after
    // BeginText; a second call would add to the first.
    HPDF_Page_MoveTextPos(m_h->page, Pt(p.x), Pt(p.y));
}

// Moves down by the leading, so SetTextLeading has to come first.
void PdfDocument::NextLine() {
    HPDF_Page_MoveToNextLine(m_h->page);
}

void PdfDocument::Show(std::string_view text) {
    HPDF_Page_ShowText(m_h->page, Utf8ToMacRoman(text).c_str());
}

void PdfDocument::NextLineShow(std::string_view text) {
    HPDF_Page_ShowTextNextLine(m_h->page, Utf8ToMacRoman(text).c_str());
}

// Must not be called between BeginText and EndText, because text objects do not nest.
void PdfDocument::TextAt(PointD p, std::string_view text) {
    BeginText();
    HPDF_Page_TextOut(m_h->page, Pt(p.x), Pt(p.y), Utf8ToMacRoman(text).c_str());
    EndText();
}

void PdfDocument::AlignedText(PointD anchor, int code, std::string_view text) {
    double cap_height = 0.0;
    // Cap height comes in thousandths of the font size: 700 at 12 points is 8.4 points, or about
    // 0.117 inch. With no font set, height and width are both 0 and the text starts at the anchor.
    if (m_font)
        cap_height = HPDF_Font_GetCapHeight(static_cast<HPDF_Font>(Font(*m_font))) / 1000.0 *
                     m_font_size / kPointsPerInch;
    const double width = StringWidth(text) / kPointsPerInch;
    TextAt(AlignedTextStart(anchor, code, width, cap_height), text);
}

double PdfDocument::TextWidth(PdfFont font, double size_points, std::string_view text) {
    // Measures the converted bytes, as they are what gets shown; a UTF-8 character of several
    // bytes would otherwise count several times.
    const std::string mac = Utf8ToMacRoman(text);
    const HPDF_TextWidth w = HPDF_Font_TextWidth(static_cast<HPDF_Font>(Font(font)),
                                                 reinterpret_cast<const HPDF_BYTE*>(mac.data()),
                                                 static_cast<HPDF_UINT>(mac.size()));
    return w.width / 1000.0 * size_points;
}

double PdfDocument::StringWidth(std::string_view text) {
    return m_font ? TextWidth(*m_font, m_font_size, text) : 0.0;
}

void PdfDocument::CheckStatus() const {
    if (m_h->error != HPDF_OK)
        throw CorvaneError(fmt::format("The PDF library failed with error 0x{:04X} (detail {}).",
                                       m_h->error, m_h->detail));
}

// Status is checked before saving, after saving and after reading back, so an error at any stage
// throws instead of yielding a damaged file.
std::string PdfDocument::Save() {
    CheckStatus();
    HPDF_SaveToStream(m_h->doc);
    CheckStatus();
    std::string bytes(HPDF_GetStreamSize(m_h->doc), '\0');
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        // In and out: the room left on entry, the bytes delivered on return.
        HPDF_UINT32 size = static_cast<HPDF_UINT32>(bytes.size() - filled);
        const HPDF_STATUS status = HPDF_ReadFromStream(
            m_h->doc, reinterpret_cast<HPDF_BYTE*>(bytes.data() + filled), &size);
        filled += size;
        // An empty read ends the loop, which could otherwise spin forever. End of stream may come
        // with the last bytes, so it does not count as an error; the length check below catches a
        // short result.
        if (size == 0 || (status != HPDF_OK && status != HPDF_STREAM_EOF))
            break;
    }
    CheckStatus();
    if (filled != bytes.size())
        throw CorvaneError("The PDF library handed out a shorter document than it made.");
    return bytes;
}
