/*
 * Lays footprint blocks down the pages by moving one y position, in inches from the bottom of the
 * page, as it draws. For each footprint the texts are wrapped and the pads grouped first, because
 * the block's height decides on a page break. Then come texts, table and drawing in that order:
 * the table starts where the texts left y, and the drawing's area ends where the table did.
 * BlockHeight adds up the same steps, so a line height changed here has to change there too.
 */
#include "outputs/catalogue/CatalogueLayout.h"

#include "model/footprints/Shape.h"
#include "outputs/catalogue/FootprintDrawing.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <span>

namespace {

constexpr double kLine = 14.0 / 72;     ///< inches from one text line to the next
constexpr double kNameLine = 30.0 / 72; ///< inches from a block's top to its name's line
constexpr double kCellRaise = 0.05;     ///< a table cell's baseline above its lower rule
constexpr double kTableLeft = 0.75;
constexpr double kTableRight = 4.95;
constexpr double kDrawingLeft = 5.45;
constexpr double kWrapWidth = 4.2;          ///< inches for a free text with its label
constexpr double kTableHeading = 2 * kLine; ///< the pad table's two heading rows

/// The pad table's columns: PIN(s), TYPE, SHAPE, SIZE, HOLE, by their left edges, the right
/// edge of the last, and their centres.
constexpr std::array<double, 6> kColumnEdges{0.75, 1.45, 2.15, 2.85, 4.25, 4.95};
// Each is the middle between two neighbouring edges, such as (2.85 + 4.25) / 2 = 3.55, so edges
// and centres change together.
constexpr std::array<double, 5> kColumnCentres{1.1, 1.8, 2.5, 3.55, 4.6};

// In the order of the fields in WrapFreeTexts, which pairs label and text by index.
constexpr std::array<std::string_view, 3> kFreeTextLabels{"Author: ", "Source: ", "Description: "};

constexpr int kCentred = 1;      ///< aligned-text code: centred on the baseline
constexpr int kRightAligned = 2; ///< right-aligned on the baseline
constexpr int kCentredBoth = 4;  ///< centred both ways

} // namespace

CatalogueLayout::CatalogueLayout(CataloguePageSize page_size, CatalogueUnits units,
                                 std::string header_text)
    : m_page(GetPageGeometry(page_size)), m_units(units), m_header_text(std::move(header_text)) {
    m_right = m_page.width - kPageMargin;
    // The 12-point header text takes 1/6 inch under the top margin, its baseline 0.1 above the
    // rule. On Letter the rule lies at 11 - 0.75 - 0.167 - 0.1 = 9.983 inches.
    m_header_y = m_page.height - kPageMargin - 1.0 / 6 - 0.1;
    BeginPage();
}

// Draws no header itself: the constructor begins page 1 before there is a footprint, and
// AddFootprint adds that page's header when the first one arrives.
void CatalogueLayout::BeginPage() {
    m_pdf.BeginPage(m_page.width_points, m_page.height_points);
    m_y = m_header_y;
    m_page_has_block = false;
}

void CatalogueLayout::DrawHeader() {
    m_pdf.SetRoundLineCap();
    m_pdf.SetStrokeRgb(0, 0, 0);
    m_pdf.SetFillGray(0);
    m_pdf.SetLineWidth(1);
    Rule(kPageMargin, m_right, m_header_y);
    m_pdf.SetFont(PdfFont::TimesItalic, 12);
    m_pdf.TextAt({kPageMargin, m_header_y + 0.1}, m_header_text);
    m_pdf.AlignedText({m_right, m_header_y + 0.1}, kRightAligned,
                      fmt::format("page {}", m_pdf.PageCount()));
    m_y = m_header_y;
    m_header_pending = false;
}

void CatalogueLayout::Rule(double x1, double x2, double y) {
    m_pdf.MoveTo({x1, y});
    m_pdf.LineTo({x2, y});
    m_pdf.Stroke();
}

void CatalogueLayout::VerticalRule(double x, double y1, double y2) {
    m_pdf.MoveTo({x, y1});
    m_pdf.LineTo({x, y2});
    m_pdf.Stroke();
}

std::array<WrappedText, 3> CatalogueLayout::WrapFreeTexts(const CShape& shape) {
    const std::array<const std::string*, 3> fields{&shape.author, &shape.source,
                                                   &shape.description};
    auto width = [this](std::string_view text) {
        return m_pdf.TextWidth(PdfFont::TimesRoman, 10, text) / 72;
    };
    std::array<WrappedText, 3> wrapped;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // The label stands before the text on the first line and takes its share of the width; the
        // second line is not measured.
        const double available =
            kWrapWidth - m_pdf.TextWidth(PdfFont::TimesItalic, 10, kFreeTextLabels[i]) / 72;
        wrapped[i] = WrapText(*fields[i], available, width);
    }
    return wrapped;
}

void CatalogueLayout::DrawTexts(const CShape& shape, const std::array<WrappedText, 3>& texts) {
    const CatalogueUnits units = ResolveUnits(m_units, shape.units);
    const double top = m_y;
    m_pdf.BeginText();
    m_pdf.SetTextPosition({kPageMargin, m_y});
    m_pdf.SetTextLeading(30);
    m_pdf.SetFont(PdfFont::TimesBold, 13);
    m_pdf.NextLineShow(shape.name);
    m_y = top - kNameLine;
    m_pdf.SetTextLeading(14);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // An empty first line means an empty second one, as WrapText breaks after at least one
        // character, so this skip agrees with BlockHeight.
        if (texts[i].first.empty())
            continue;
        m_pdf.SetFont(PdfFont::TimesItalic, 10);
        m_pdf.NextLineShow(kFreeTextLabels[i]);
        m_pdf.SetFont(PdfFont::TimesRoman, 10);
        m_pdf.Show(texts[i].first);
        m_y -= kLine;
        if (!texts[i].second.empty()) {
            m_pdf.NextLineShow(texts[i].second);
            m_y -= kLine;
        }
    }
    m_pdf.SetFont(PdfFont::TimesItalic, 10);
    m_pdf.NextLineShow(units == CatalogueUnits::MmAndMil ? "Size ( mm[mil] ): " : "Size: ");
    m_y -= kLine;
    m_pdf.SetFont(PdfFont::TimesRoman, 10);
    const Rect extent = shape.GetCornerBounds();
    // Subtracts in 64 bits: -1,500,000,000 to 1,500,000,000 nm is 3,000,000,000, which is held to
    // INT32_MAX. An inverted extent becomes 0.
    const auto span = [](Length a, Length b) {
        return static_cast<Length>(std::clamp<std::int64_t>(std::int64_t{b} - a, 0, INT32_MAX));
    };
    m_pdf.Show(SizeText(span(extent.left, extent.right), span(extent.bottom, extent.top), units));
    if (const std::optional<Length> spacing = PinSpacing(shape)) {
        m_pdf.SetFont(PdfFont::TimesItalic, 10);
        m_pdf.Show("        Pin spacing: ");
        m_pdf.SetFont(PdfFont::TimesRoman, 10);
        m_pdf.Show(PinSpacingText(*spacing, units));
    }
    // Leaves a blank line before the table; with the size line it makes up the 28/72 in
    // BlockHeight.
    m_pdf.NextLine();
    m_y -= kLine;
    m_pdf.EndText();
}

void CatalogueLayout::DrawPadTable(std::span<const PadGroup> groups, CatalogueUnits units) {
    m_pdf.SetLineWidth(1);
    m_pdf.SetRoundLineCap();
    m_pdf.SetRgb(0, 0, 0);
    m_pdf.SetFont(PdfFont::TimesRoman, 10);
    const double table_top = m_y;
    Rule(kTableLeft, kTableRight, m_y);
    m_y -= kLine;
    const double heading_y = m_y;
    // Centred on the line between the two heading rows, so it spans both; the rule drawn there
    // starts only at the second column.
    m_pdf.AlignedText({kColumnCentres[0], heading_y}, kCentredBoth, "PIN(s)");
    m_pdf.AlignedText({3.2, heading_y + kCellRaise}, kCentred, "PAD");
    Rule(kColumnEdges[1], kTableRight, heading_y);
    m_y -= kLine;
    auto row = [&](const std::array<std::string, 4>& cells, std::size_t first_column) {
        for (std::size_t c = 0; c < cells.size(); ++c)
            m_pdf.AlignedText({kColumnCentres[first_column + c], m_y + kCellRaise}, kCentred,
                              cells[c]);
    };
    row({"TYPE", "SHAPE", "SIZE", "HOLE"}, 1);
    Rule(kTableLeft, kTableRight, m_y);
    for (const PadGroup& g : groups) {
        m_y -= kLine;
        Rule(kTableLeft, kTableRight, m_y);
        m_pdf.AlignedText({kColumnCentres[0], m_y + kCellRaise}, kCentred, PinsText(g));
        row({g.hole != 0 ? "TH" : "SMT", std::string(ShapeName(g.shape)), PadSizeText(g, units),
             HoleText(g.hole, units)},
            1);
    }
    Rule(kTableLeft, kTableRight, m_y);
    for (const double x : {kColumnEdges[0], kColumnEdges[1], kColumnEdges[5]})
        VerticalRule(x, table_top, m_y);
    // These begin under the first heading row, so that they do not cut through the PAD cell.
    for (const double x : {kColumnEdges[2], kColumnEdges[3], kColumnEdges[4]})
        VerticalRule(x, heading_y, m_y);
}

std::span<const PadGroup> CatalogueLayout::RowsOnThisPage(std::span<const PadGroup> groups,
                                                          bool at_least_one) const {
    const double heading_bottom = m_y - kTableHeading;
    // The forced row keeps AddFootprint's loop going: it advances by the number of rows returned
    // and would not end if that were 0.
    const auto fit =
        static_cast<std::size_t>(std::max(PadRowsThatFit(heading_bottom), at_least_one ? 1 : 0));
    return groups.first(std::min(fit, groups.size()));
}

void CatalogueLayout::AddFootprint(const CShape& shape) {
    const std::array<WrappedText, 3> texts = WrapFreeTexts(shape);
    const std::vector<PadGroup> groups = MakePadGroups(shape);
    // A page that holds no block yet takes the block however tall: breaking there would only
    // leave an empty page behind.
    if (m_y - BlockHeight(static_cast<int>(groups.size()), texts) < kPageMargin &&
        m_page_has_block) {
        BeginPage();
        DrawHeader();
    } else if (m_header_pending) {
        DrawHeader();
    }
    const double top = m_y;
    const CatalogueUnits units = ResolveUnits(m_units, shape.units);
    DrawTexts(shape, texts);
    // A table longer than the rest of the page goes on over the next pages, its heading drawn
    // again on each; the drawing stays beside its first part.
    std::span<const PadGroup> rest(groups);
    // Asked for only now, as y has to lie under the texts. On Letter a footprint without free
    // texts gets 41 rows on a fresh page and 45 on a following one, so 100 groups split into 41,
    // 45 and 14.
    std::span<const PadGroup> rows = RowsOnThisPage(rest, false);
    DrawPadTable(rows, units);
    const DrawingArea area{
        .left = kDrawingLeft, .right = m_right, .top = top - kNameLine - 0.2, .bottom = m_y};
    // Drawn while the block's first page is still the current one. The scale returned is kept as
    // the fallback for a later footprint that fits at none.
    m_scale = DrawFootprint(m_pdf, shape, area, m_scale);
    for (rest = rest.subspan(rows.size()); !rest.empty(); rest = rest.subspan(rows.size())) {
        BeginPage();
        DrawHeader();
        rows = RowsOnThisPage(rest, true);
        DrawPadTable(rows, units);
    }
    m_page_has_block = true;
}
