#pragma once
// Free texts: labels in silkscreen or copper on the board, and the texts of a footprint. A
// text lays itself out as strokes of the stroke font and, when given a display list, shows
// those strokes and one selection rectangle there. A text list owns its texts; the board's
// list draws them into the board's display list, a footprint's list draws nothing.

#include "model/texts/Stroke.h"

#include "foundation/text/Units.h"
#include "foundation/undo/UndoList.h"
#include "model/QuotedText.h"

#include <QUuid>

#include <array>
#include <cstddef>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

class CDisplayList;
class CStrokeFont;
class Prompter;
class TextFileReader;
class TextFileWriter;
struct dl_element;

/// Sub-types of the ids that a text stamps on its display elements ({ID_TEXT, subtype, ...}).
enum TextElement : int {
    ID_TEXT_SEL = 1,    ///< the selection rectangle
    ID_TEXT_STROKE = 2, ///< a stroke; the id's index is the stroke's index
};

class CText {
public:
    /// A text with a new GUID. With a font it is laid out at once, and shown when `dlist`
    /// is given too; without a font it stays undrawn until Draw is called.
    CText(CDisplayList* dlist, Length x, Length y, int angle, bool mirror, bool negative, int layer,
          Length font_size, Length stroke_width, const CStrokeFont* smfontutil, std::string str);
    ~CText();
    CText(const CText&) = delete;
    CText& operator=(const CText&) = delete;

    /// Lays the text out with `smfontutil` and, when `dlist` is given, adds a line element per
    /// stroke and the selection rectangle to it. Undraws first when drawn. A null font only
    /// undraws.
    void Draw(CDisplayList* dlist, const CStrokeFont* smfontutil);

    /// Removes the display elements, empties the strokes and forgets list and font.
    void Undraw();

    /// Whether the saved values (all but the GUID) are equal.
    bool HasSameValues(const CText& other) const;

    // The text's values; a change takes effect when the text is drawn again.
    QUuid m_guid;              ///< identity for undo and look-ups; never saved
    Length m_x = 0, m_y = 0;   ///< anchor: left end of the baseline before turning
    int m_layer = 0;           ///< board layer (or footprint editor layer)
    int m_angle = 0;           ///< degrees clockwise; turned by whole quarter turns
    bool m_mirror = false;     ///< drawn as its mirror image about a vertical axis
    bool m_negative = false;   ///< negative copper text; kept and saved, not drawn
    Length m_font_size = 0;    ///< height of the capitals
    Length m_stroke_width = 0; ///< line width of every stroke
    std::string m_str;         ///< UTF-8; the file holds ISO 8859-1 only

    /// The strokes of the last layout, in board nanometres; empty when undrawn.
    const std::vector<stroke>& Strokes() const { return m_stroke; }
    /// The selection rectangle's element, or null when not shown.
    dl_element* SelectionElement() const { return m_dl_sel; }
    /// The selection rectangle's two corners as laid out: the first lies half a stroke width
    /// below and left of the anchor (before turning), the second at the far top of the text.
    Point SelectionFirstCorner() const { return m_sel_first; }
    Point SelectionSecondCorner() const { return m_sel_second; }
    CDisplayList* DisplayList() const { return m_dlist; }
    const CStrokeFont* StrokeFont() const { return m_smfontutil; }

private:
    std::vector<stroke> m_stroke;
    CDisplayList* m_dlist = nullptr;
    dl_element* m_dl_sel = nullptr;
    const CStrokeFont* m_smfontutil = nullptr;
    Point m_sel_first;
    Point m_sel_second;
};

class CTextList;

/// Undo record types of texts: what the recorded edit did, so what undoing it must do.
enum TextUndoType : int {
    UNDO_TEXT_ADD = 1,    ///< the text was added: undo removes it
    UNDO_TEXT_MODIFY = 2, ///< the text was changed: undo restores the recorded values
    UNDO_TEXT_DELETE = 3, ///< the text was deleted: undo re-creates it with its GUID
};

/// The undo record of one text: its identity, its values and the list that owns it.
struct undo_text : UndoData {
    QUuid m_guid;
    Length m_x = 0, m_y = 0;
    int m_layer = 0;
    int m_angle = 0;
    bool m_mirror = false;
    bool m_negative = false;
    Length m_font_size = 0;
    Length m_stroke_width = 0;
    std::string m_str;
    CTextList* m_tlist = nullptr;
    /// Where the text stood in its list; undoing a deletion puts it back there.
    std::optional<std::size_t> m_index;

    /// What the record weighs, for the undo list's size.
    int SizeInBytes() const;
};

/// The texts of a list seen as references, in list order (a plain range, so that every
/// compiler of the project takes it).
template <typename T> class DerefRange {
public:
    using Owned = std::vector<std::unique_ptr<CText>>;
    using OwnedIterator = std::conditional_t<std::is_const_v<T>, typename Owned::const_iterator,
                                             typename Owned::iterator>;

    class iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::remove_const_t<T>;
        using difference_type = std::ptrdiff_t;
        using pointer = T*;
        using reference = T&;
        iterator() = default;
        explicit iterator(OwnedIterator it) : m_it(it) {}
        T& operator*() const { return **m_it; }
        T* operator->() const { return m_it->get(); }
        iterator& operator++() {
            ++m_it;
            return *this;
        }
        iterator operator++(int) { return iterator(m_it++); }
        friend bool operator==(const iterator&, const iterator&) = default;

    private:
        OwnedIterator m_it{};
    };

    template <typename V> DerefRange(V& owned) : m_begin(owned.begin()), m_end(owned.end()) {}
    iterator begin() const { return iterator(m_begin); }
    iterator end() const { return iterator(m_end); }

private:
    OwnedIterator m_begin, m_end;
};

class CTextList {
public:
    /// A list whose texts are not drawn (a footprint's texts, the clipboard's).
    CTextList() = default;
    /// A list that draws its texts with `smfontutil` into `dlist` (the board's texts). Both
    /// must outlive the list, whose texts remove their elements when they go.
    CTextList(CDisplayList* dlist, const CStrokeFont* smfontutil);
    ~CTextList();

    /// A copy holds texts of the same values (with new GUIDs), undrawn, in a list without
    /// display list or font: what a footprint's copy needs.
    CTextList(const CTextList& other);
    CTextList& operator=(const CTextList& other);

    /// Equal when both hold texts of the same values in the same order.
    friend bool operator==(const CTextList& a, const CTextList& b);

    // --- The texts, in insertion order -------------------------------------------------
    std::size_t GetNumTexts() const { return m_texts.size(); }
    /// Throws std::out_of_range for an index outside the list.
    CText& GetText(std::size_t index) { return *m_texts.at(index); }
    const CText& GetText(std::size_t index) const { return *m_texts.at(index); }
    /// `for (CText& text : list.Texts())`.
    DerefRange<CText> Texts() { return {m_texts}; }
    DerefRange<const CText> Texts() const { return {m_texts}; }
    /// The first text with this GUID, or null.
    CText* GetTextByGuid(const QUuid& guid);
    const CText* GetTextByGuid(const QUuid& guid) const;

    CDisplayList* DisplayList() const { return m_dlist; }
    const CStrokeFont* StrokeFont() const { return m_smfontutil; }

    // --- Editing -------------------------------------------------------------------------
    /// Appends a new text. With `draw` it gets the list's display list and font and is
    /// drawn; without, it is neither.
    CText& AddText(Length x, Length y, int angle, bool mirror, bool negative, int layer,
                   Length font_size, Length stroke_width, std::string str, bool draw = true);
    /// Deletes the text (undrawing it); false when it is not in this list.
    bool RemoveText(const CText* text);
    void RemoveAllTexts();
    /// Sets position, angle, flags and layer, and draws the text again as it was drawn.
    void MoveText(CText& text, Length x, Length y, int angle, bool mirror, bool negative,
                  int layer);
    /// Moves every text by (dx, dy), drawn again when the list draws.
    void MoveOrigin(Length dx, Length dy);

    // --- Display -------------------------------------------------------------------------
    /// Outlines the text's selection rectangle on the highlight layer.
    void HighlightText(const CText& text);
    /// Hides the strokes and drags the selection rectangle, anchored at its first corner.
    void StartDraggingText(const CText& text);
    /// Ends the drag and shows the strokes again.
    void CancelDraggingText(const CText& text);

    // --- Extents -------------------------------------------------------------------------
    /// The rectangle enclosing every stroke grown by its width; std::nullopt without strokes.
    std::optional<Rect> GetTextBoundaries() const;
    /// The selection rectangle with left/bottom at its first corner and right/top at its
    /// second, as laid out; so for a turned or mirrored text left may exceed right.
    static Rect GetTextRectOnPCB(const CText& text);

    // --- Undo ----------------------------------------------------------------------------
    /// A record of the text's GUID and values, owned by this list.
    std::unique_ptr<undo_text> CreateUndoRecord(const CText& text);
    /// The undo list's callback of text records (an `UndoCallback`): when `undo`, applies an
    /// `undo_text` as its TextUndoType says; an unknown type, or a GUID that no text of the
    /// record's list has any more, changes nothing. The record is freed in every case.
    static void TextUndoCallback(int type, std::unique_ptr<UndoData> record, bool undo);

    // --- The "[texts]" section of project and group files ----------------------------------
    // One line per text, each followed by an empty line:
    //     text: "string" x y layer angle mirror font_size stroke_width negative
    // Lengths in nanometres (the reader also takes "MIL" and "MM" suffixes); GUIDs and
    // strokes are not saved.

    /// Writes the section. Throws CorvaneError, writing nothing, when a text cannot stand
    /// between quotes (IsLegalQuotedText), and when the file fails.
    void SaveTextsSection(TextFileWriter& file) const;
    /// Reads the section from the file's current line on, adding each text drawn; the file's
    /// layer numbers are turned into the current ones by `layer_map`. Without a "[texts]"
    /// line it tells the user so and reads nothing. Throws CorvaneError, naming the line, for
    /// a bad text line, and for a file that ends before "[end]"; the texts read so far stay.
    void LoadTextsSection(TextFileReader& file, const std::array<int, 32>& layer_map,
                          Prompter& prompter);

    // --- A text's place in the list (TextOrder.cpp) ----------------------------------------
    /// The text's position in list order; nullopt for a text of another list.
    std::optional<std::size_t> TextIndex(const CText& text) const;
    /// Moves the text to position `index` (the last place when past the end), keeping the
    /// order of the others: undoing a deletion puts a text back where it stood.
    void MoveTextToIndex(const CText& text, std::size_t index);

private:
    CDisplayList* m_dlist = nullptr;
    const CStrokeFont* m_smfontutil = nullptr;
    std::vector<std::unique_ptr<CText>> m_texts;
};
