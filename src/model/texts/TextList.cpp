/*
 * Turns the values of board texts into placed strokes and display elements, and keeps these in
 * step as texts are added, moved, copied and removed. Draw takes the layout in the text's own
 * frame, turns and shifts it, stores the strokes and registers their elements; Undraw takes all
 * that back and forgets the display list and font. The list owns its texts, so erasing one also
 * clears it from the display through its destructor. Highlighting, dragging and the extents work
 * from the strokes and corners that the last Draw left, so a value changed without a redraw does
 * not show in them.
 */
#include "model/texts/TextList.h"

#include "model/texts/TextLayout.h"

#include "foundation/display/DisplayList.h"
#include "foundation/geometry/Geometry.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

/// a + b formed in 64 bits and kept within a Length: readers and dialogs refuse texts that
/// reach beyond it (text_fits_at), so this only guards what they let through.
Length add(Length a, Length b) {
    // The first operand is widened before the addition, so the sum itself cannot wrap; a result
    // past either end stops at that end.
    return static_cast<Length>(std::clamp<std::int64_t>(std::int64_t{a} + b,
                                                        std::numeric_limits<Length>::min(),
                                                        std::numeric_limits<Length>::max()));
}

} // namespace

// --- CText -----------------------------------------------------------------------------

CText::CText(CDisplayList* dlist, Length x, Length y, int angle, bool mirror, bool negative,
             int layer, Length font_size, Length stroke_width, const CStrokeFont* smfontutil,
             std::string str)
    : m_guid(QUuid::createUuid()), m_x(x), m_y(y), m_layer(layer), m_angle(angle), m_mirror(mirror),
      m_negative(negative), m_font_size(font_size), m_stroke_width(stroke_width),
      m_str(std::move(str)), m_dlist(dlist) {
    // m_dlist is already set here while m_dl_sel is still null, so the Undraw that opens Draw
    // hands Remove a null element on this path.
    if (smfontutil)
        Draw(dlist, smfontutil);
}

// The display elements carry a pointer to this text, so they have to go before it does.
CText::~CText() {
    Undraw();
}

void CText::Draw(CDisplayList* dlist, const CStrokeFont* smfontutil) {
    Undraw();
    if (!smfontutil)
        return;
    m_dlist = dlist;
    m_smfontutil = smfontutil;
    const TextLayout layout = LayOutText(*smfontutil, m_str, m_font_size, m_mirror);
    // Turned clockwise about the anchor, then placed.
    const auto place = [this](Point p) {
        const Point r = rotate_point_90(p, m_angle, 0, 0);
        return Point{add(r.x, m_x), add(r.y, m_y)};
    };
    // Undraw has emptied the vector, so its size during the loop is also the index of the stroke
    // being built.
    m_stroke.reserve(layout.strokes.size());
    for (const TextLayout::Line& line : layout.strokes) {
        const Point p1 = place(line.p1);
        const Point p2 = place(line.p2);
        stroke st{m_stroke_width, p1.x, p1.y, p2.x, p2.y, DL_LINE, nullptr};
        // Without a display list the strokes are still stored, with a null element, so the extents
        // work for a text that is laid out but not shown.
        if (m_dlist) {
            const id element_id(ID_TEXT, ID_TEXT_STROKE, static_cast<int>(m_stroke.size()));
            st.dl_el = m_dlist->Add(element_id, this, m_layer, DL_LINE, true, m_stroke_width, 0,
                                    p1.x, p1.y, p2.x, p2.y, 0, 0);
        }
        m_stroke.push_back(st);
    }
    // The selection rectangle reaches half a stroke beyond the baseline and the start, and
    // to the capital height; the last character's spacing is not part of it.
    const Length h = m_stroke_width / 2;
    // For a font size of 2,200,000 the scale is 100,000 nm per unit; one glyph 10 units wide
    // leaves the cursor at 1,800,000, and taking off 8 units of spacing gives an end of 1,000,000.
    const double end = std::trunc(layout.cursor - 8.0 * layout.scale);
    // Clamped while still a double, because converting a double outside the integer's range is
    // undefined.
    const auto end_x =
        static_cast<Length>(std::clamp(end, double{std::numeric_limits<Length>::min()},
                                       double{std::numeric_limits<Length>::max()}));
    // Both corners turn with the text, so they are opposite corners but not always lower left and
    // upper right. With a stroke width of 200,000 and the end at 1,000,000, an unturned text of
    // size 2,200,000 at the origin gets (-100,000, -100,000) and (1,100,000, 2,200,000).
    m_sel_first = place({static_cast<Length>(-h), static_cast<Length>(-h)});
    m_sel_second = place({add(end_x, h), m_font_size});
    if (m_dlist) {
        m_dl_sel = m_dlist->AddSelector(id(ID_TEXT, ID_TEXT_SEL), this, m_layer, DL_HOLLOW_RECT,
                                        true, 0, 0, m_sel_first.x, m_sel_first.y, m_sel_second.x,
                                        m_sel_second.y, m_sel_first.x, m_sel_first.y);
    }
}

void CText::Undraw() {
    // The elements are removed before the strokes are cleared, since the strokes hold the only
    // pointers to them kept here. The selection corners keep their old values, so a null
    // SelectionElement is the sign that they no longer describe anything shown.
    if (m_dlist) {
        m_dlist->Remove(m_dl_sel);
        for (stroke& st : m_stroke)
            m_dlist->Remove(st.dl_el);
    }
    m_dl_sel = nullptr;
    m_dlist = nullptr;
    m_stroke.clear();
    m_smfontutil = nullptr;
}

// Strokes and display state are left out too, so a drawn text equals an undrawn one with the same
// values.
bool CText::HasSameValues(const CText& other) const {
    return m_x == other.m_x && m_y == other.m_y && m_layer == other.m_layer &&
           m_angle == other.m_angle && m_mirror == other.m_mirror &&
           m_negative == other.m_negative && m_font_size == other.m_font_size &&
           m_stroke_width == other.m_stroke_width && m_str == other.m_str;
}

// --- CTextList: the texts ----------------------------------------------------------------

CTextList::CTextList(CDisplayList* dlist, const CStrokeFont* smfontutil)
    : m_dlist(dlist), m_smfontutil(smfontutil) {}

CTextList::~CTextList() = default;

CTextList::CTextList(const CTextList& other) {
    *this = other;
}

CTextList& CTextList::operator=(const CTextList& other) {
    // Without this check a self-assignment would empty the list before copying from it.
    if (this == &other)
        return *this;
    RemoveAllTexts();
    for (const CText& t : other.Texts()) {
        // Whether the copies are drawn depends on this list's own display list and font, not on
        // those of the source; a copy-constructed list has neither.
        AddText(t.m_x, t.m_y, t.m_angle, t.m_mirror, t.m_negative, t.m_layer, t.m_font_size,
                t.m_stroke_width, t.m_str, m_dlist && m_smfontutil);
    }
    return *this;
}

bool operator==(const CTextList& a, const CTextList& b) {
    const auto ta_texts = a.Texts();
    const auto tb_texts = b.Texts();
    // The counts are compared first because std::equal is given no end for the second range and
    // would read past it if that list were shorter.
    return a.GetNumTexts() == b.GetNumTexts() &&
           std::equal(ta_texts.begin(), ta_texts.end(), tb_texts.begin(),
                      [](const CText& ta, const CText& tb) { return ta.HasSameValues(tb); });
}

CText* CTextList::GetTextByGuid(const QUuid& guid) {
    const auto found = std::ranges::find(m_texts, guid, &CText::m_guid);
    return found == m_texts.end() ? nullptr : found->get();
}

const CText* CTextList::GetTextByGuid(const QUuid& guid) const {
    // Casting const away is sound only as long as the other overload does nothing but search.
    return const_cast<CTextList*>(this)->GetTextByGuid(guid);
}

// --- CTextList: editing ------------------------------------------------------------------

CText& CTextList::AddText(Length x, Length y, int angle, bool mirror, bool negative, int layer,
                          Length font_size, Length stroke_width, std::string str, bool draw) {
    m_texts.push_back(std::make_unique<CText>(draw ? m_dlist : nullptr, x, y, angle, mirror,
                                              negative, layer, font_size, stroke_width,
                                              draw ? m_smfontutil : nullptr, std::move(str)));
    // The reference survives later additions, since the vector moves the owning pointers and not
    // the texts.
    return *m_texts.back();
}

bool CTextList::RemoveText(const CText* text) {
    // Compares addresses without dereferencing the argument, so a null or foreign pointer just
    // yields false. After a successful removal the caller's pointer dangles.
    const auto found = std::ranges::find(m_texts, text, &std::unique_ptr<CText>::get);
    if (found == m_texts.end())
        return false;
    m_texts.erase(found);
    return true;
}

void CTextList::RemoveAllTexts() {
    m_texts.clear();
}

void CTextList::MoveText(CText& text, Length x, Length y, int angle, bool mirror, bool negative,
                         int layer) {
    // Both are read before Undraw, which sets them to null. A text that had no font stays undrawn
    // and only takes the new values.
    CDisplayList* const dlist = text.DisplayList();
    const CStrokeFont* const font = text.StrokeFont();
    text.Undraw();
    text.m_x = x;
    text.m_y = y;
    text.m_angle = angle;
    text.m_mirror = mirror;
    text.m_negative = negative;
    text.m_layer = layer;
    text.Draw(dlist, font);
}

void CTextList::MoveOrigin(Length dx, Length dy) {
    for (CText& text : Texts()) {
        text.Undraw();
        // The sum stops at the edge of the range, so a text that hits it does not return to its
        // old place when moved back.
        text.m_x = add(text.m_x, dx);
        text.m_y = add(text.m_y, dy);
        // Draws with the list's own display list and font, so a text added with `draw` false
        // becomes visible here if the list draws.
        if (m_dlist && m_smfontutil)
            text.Draw(m_dlist, m_smfontutil);
    }
}

// --- CTextList: display ------------------------------------------------------------------

void CTextList::HighlightText(const CText& text) {
    if (!m_dlist || !text.SelectionElement())
        return;
    const Point a = text.SelectionFirstCorner();
    const Point b = text.SelectionSecondCorner();
    m_dlist->Highlight(DL_HOLLOW_RECT, a.x, a.y, b.x, b.y, 1, 0);
}

void CTextList::StartDraggingText(const CText& text) {
    if (!m_dlist || !text.SelectionElement())
        return;
    for (const stroke& st : text.Strokes())
        m_dlist->SetElementVisible(st.dl_el, false);
    m_dlist->CancelHighlight();
    const Point a = text.SelectionFirstCorner();
    const Point b = text.SelectionSecondCorner();
    // The second corner is given relative to the first, with its sign. For a text turned by 180
    // degrees with corners (100,000, 100,000) and (-1,100,000, -2,200,000) the offsets are
    // -1,200,000 and -2,300,000.
    m_dlist->BeginDragRectangle(a.x, a.y, 0, 0, static_cast<int>(std::int64_t{b.x} - a.x),
                                static_cast<int>(std::int64_t{b.y} - a.y), 0, 0);
}

void CTextList::CancelDraggingText(const CText& text) {
    if (!m_dlist)
        return;
    m_dlist->StopDragging();
    for (const stroke& st : text.Strokes())
        m_dlist->SetElementVisible(st.dl_el, true);
}

// --- CTextList: extents ------------------------------------------------------------------

std::optional<Rect> CTextList::GetTextBoundaries() const {
    // The limits start inverted, so that the first stroke replaces all four.
    std::int64_t left = std::numeric_limits<std::int64_t>::max();
    std::int64_t bottom = left;
    std::int64_t right = std::numeric_limits<std::int64_t>::min();
    std::int64_t top = right;
    bool any = false;
    for (const CText& text : Texts()) {
        for (const stroke& st : text.Strokes()) {
            // Held in 64 bits so that growing a stroke at the edge of the range cannot overflow.
            // The full width is added on each side, not half: a stroke from (0, 0) to (1000, 0) of
            // width 200 gives -200 to 1200 in x and -200 to 200 in y.
            const std::int64_t w = st.w;
            left = std::min({left, st.x1 - w, st.x2 - w});
            right = std::max({right, st.x1 + w, st.x2 + w});
            bottom = std::min({bottom, st.y1 - w, st.y2 - w});
            top = std::max({top, st.y1 + w, st.y2 + w});
            any = true;
        }
    }
    // Undrawn texts have no strokes and count for nothing, so a list holding only such texts ends
    // here rather than returning the inverted limits.
    if (!any)
        return std::nullopt;
    const auto narrow = [](std::int64_t v) {
        return static_cast<Length>(std::clamp<std::int64_t>(v, std::numeric_limits<Length>::min(),
                                                            std::numeric_limits<Length>::max()));
    };
    return Rect{narrow(left), narrow(top), narrow(right), narrow(bottom)};
}

Rect CTextList::GetTextRectOnPCB(const CText& text) {
    const Point a = text.SelectionFirstCorner();
    const Point b = text.SelectionSecondCorner();
    // The corners are not sorted: for a text at the origin turned by 180 degrees, with corners
    // (100,000, 100,000) and (-1,100,000, -2,200,000), left is 100,000 and right is -1,100,000. A
    // caller that needs an ordered rectangle must normalise it.
    return Rect{a.x, b.y, b.x, a.y};
}

// --- Texts in files and dialogs ----------------------------------------------------------
