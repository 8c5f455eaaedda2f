// The undo record of a text and its callback.

#include "model/texts/TextList.h"

// Copies every value that TextUndoCallback needs to rebuild the text. The record keeps a plain
// pointer to this list, so the list must outlive it. m_index is the text's place at this moment,
// so a record for a deletion has to be made while the text is still in the list.
std::unique_ptr<undo_text> CTextList::CreateUndoRecord(const CText& text) {
    auto record = std::make_unique<undo_text>();
    record->m_guid = text.m_guid;
    record->m_x = text.m_x;
    record->m_y = text.m_y;
    record->m_layer = text.m_layer;
    record->m_angle = text.m_angle;
    record->m_mirror = text.m_mirror;
    record->m_negative = text.m_negative;
    record->m_font_size = text.m_font_size;
    record->m_stroke_width = text.m_stroke_width;
    record->m_str = text.m_str;
    record->m_tlist = this;
    record->m_index = TextIndex(text);
    return record;
}

// The characters of m_str are counted on top of the fixed size of the record.
int undo_text::SizeInBytes() const {
    return static_cast<int>(sizeof(undo_text) + m_str.size());
}

// Takes ownership of the record, which is freed on return. Nothing happens unless undo is true and
// the data is an undo_text with a list.
void CTextList::TextUndoCallback(int type, std::unique_ptr<UndoData> data, bool undo) {
    const auto* record = dynamic_cast<const undo_text*>(data.get());
    if (!undo || !record || !record->m_tlist)
        return;
    CTextList& list = *record->m_tlist;
    switch (type) {
    case UNDO_TEXT_ADD:
        list.RemoveText(list.GetTextByGuid(record->m_guid));
        break;
    case UNDO_TEXT_MODIFY:
        if (CText* text = list.GetTextByGuid(record->m_guid)) {
            // Display list and font are fetched before Undraw, so that Draw gets the ones the text
            // was using.
            CDisplayList* const dlist = text->DisplayList();
            const CStrokeFont* const font = text->StrokeFont();
            text->Undraw();
            text->m_x = record->m_x;
            text->m_y = record->m_y;
            text->m_layer = record->m_layer;
            text->m_angle = record->m_angle;
            text->m_mirror = record->m_mirror;
            text->m_negative = record->m_negative;
            text->m_font_size = record->m_font_size;
            text->m_stroke_width = record->m_stroke_width;
            text->m_str = record->m_str;
            text->Draw(dlist, font);
        }
        break;
    case UNDO_TEXT_DELETE: {
        CText& text = list.AddText(record->m_x, record->m_y, record->m_angle, record->m_mirror,
                                   record->m_negative, record->m_layer, record->m_font_size,
                                   record->m_stroke_width, record->m_str, true);
        // The old guid replaces the one of the new text, so that other undo records, which find
        // their text by guid, reach it again.
        text.m_guid = record->m_guid;
        if (record->m_index)
            list.MoveTextToIndex(text, *record->m_index);
        break;
    }
    default:
        break;
    }
}
