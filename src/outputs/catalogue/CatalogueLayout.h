#pragma once
// Lays footprint blocks out down the pages of one catalogue document: page breaks and headers,
// the block's texts, its pad table and its drawing. The document stays in memory until Save.

#include "outputs/catalogue/CatalogueRules.h"
#include "outputs/catalogue/PdfWriter.h"

#include <array>
#include <span>
#include <string>

class CShape;

class CatalogueLayout {
public:
    /// Begins page 1. `header_text` heads every page (the output file's path). Throws
    /// CorvaneError when no document can be made.
    CatalogueLayout(CataloguePageSize page_size, CatalogueUnits units, std::string header_text);

    /// Adds the footprint's block below the last one, on a fresh page when it does not fit
    /// above the bottom margin; a page that holds no block yet keeps even a taller one. A pad
    /// table that reaches the bottom margin goes on at the top of the next page, under its
    /// heading drawn again.
    void AddFootprint(const CShape& shape);

    int PageCount() const { return m_pdf.PageCount(); }

    /// The finished document's bytes; throws CorvaneError when any drawing failed.
    std::string Save() { return m_pdf.Save(); }

private:
    void BeginPage();
    void DrawHeader();
    std::array<WrappedText, 3> WrapFreeTexts(const CShape& shape);
    void DrawTexts(const CShape& shape, const std::array<WrappedText, 3>& texts);
    /// The table's heading and the rows, from the current y down.
    void DrawPadTable(std::span<const PadGroup> groups, CatalogueUnits units);
    /// As many of the rows, from the first, as fit under a table heading begun at the current
    /// y; with `at_least_one` the first row even when none fits.
    std::span<const PadGroup> RowsOnThisPage(std::span<const PadGroup> groups,
                                             bool at_least_one) const;
    void Rule(double x1, double x2, double y);
    void VerticalRule(double x, double y1, double y2);

    PdfDocument m_pdf;
    PageGeometry m_page;
    CatalogueUnits m_units;
    std::string m_header_text;
    double m_right = 0.0;    ///< the right margin, inches
    double m_header_y = 0.0; ///< the header's rule, inches
    double m_y = 0.0;        ///< where the next block starts, inches
    bool m_header_pending = true;
    bool m_page_has_block = false;
    DrawingScale m_scale = kSmallestScale; ///< that of the last drawing
};
