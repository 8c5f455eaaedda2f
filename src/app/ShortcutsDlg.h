/*
 * Holds the board editor's key list as compile-time data and declares the modal dialog that shows
 * it. The dialog's constructor walks the table from first to last, so the order of the entries is
 * the order of the rows. Each text is marked under the context "CDlgShortcuts", and the lookup
 * must use the same name, or it finds no translation and the English text appears. The table
 * drives the display alone: changing an entry changes what the user reads, not what a key does.
 */
#pragma once
// The keyboard-shortcut box (Help/Keyboard shortcuts): the board editor's keys, shown only.

#include <QDialog>
#include <QtGlobal>

#include <array>
#include <string_view>

/// One key of the board editor and what it does; a key may have two lines of description.
struct KeyboardShortcut {
    // A view of a string literal, which lives as long as the program, so the constexpr table needs
    // to own no text.
    std::string_view key;
    std::string_view description;
    // Empty for a key with one line, and the dialog then adds no second row. SHIFT is the one
    // entry that fills it, as it acts both on arrow moves and on routing.
    std::string_view more = {};
};

// The texts are translated where they are shown; the markers let the translation tools find them.
inline constexpr std::array<KeyboardShortcut, 18> KEYBOARD_SHORTCUTS{{
    {QT_TRANSLATE_NOOP("CDlgShortcuts", "space"),
     QT_TRANSLATE_NOOP("CDlgShortcuts", "- center on cursor")},
    {QT_TRANSLATE_NOOP("CDlgShortcuts", "PgUp"),
     QT_TRANSLATE_NOOP("CDlgShortcuts", "- center on cursor and zoom in")},
    {QT_TRANSLATE_NOOP("CDlgShortcuts", "PgDn"),
     QT_TRANSLATE_NOOP("CDlgShortcuts", "- center on cursor and zoom out")},
    {QT_TRANSLATE_NOOP("CDlgShortcuts", "Home"),
     QT_TRANSLATE_NOOP("CDlgShortcuts", "- show all items in layout")},
    {QT_TRANSLATE_NOOP("CDlgShortcuts", "ESC"),
     QT_TRANSLATE_NOOP("CDlgShortcuts", "- cancel selection or drawing operation")},
    {QT_TRANSLATE_NOOP("CDlgShortcuts", "12345678QWERTYUI"),
     QT_TRANSLATE_NOOP("CDlgShortcuts", "- set routing layer (1 to 16)")},
    {QT_TRANSLATE_NOOP("CDlgShortcuts", "SHIFT-12345678QWERTYUI"),
     QT_TRANSLATE_NOOP("CDlgShortcuts", "- change layer of trace or copper area")},
    {QT_TRANSLATE_NOOP("CDlgShortcuts", "t"),
     QT_TRANSLATE_NOOP("CDlgShortcuts",
                       "- with segment or vertex selected, press to highlight entire trace")},
    {QT_TRANSLATE_NOOP("CDlgShortcuts", "n"),
     QT_TRANSLATE_NOOP("CDlgShortcuts",
                       "- with pin, segment or vertex selected, press to highlight entire net")},
    {QT_TRANSLATE_NOOP("CDlgShortcuts", "s"),
     QT_TRANSLATE_NOOP(
         "CDlgShortcuts",
         "- with pin selected, hold down and select another pin to swap connections")},
    {QT_TRANSLATE_NOOP("CDlgShortcuts", "d"),
     QT_TRANSLATE_NOOP("CDlgShortcuts", "- hold down to magnify DRC erors")},
    {QT_TRANSLATE_NOOP("CDlgShortcuts", "f"),
     QT_TRANSLATE_NOOP("CDlgShortcuts", "- with vertex selected, force a via")},
    {QT_TRANSLATE_NOOP("CDlgShortcuts", "u"),
     QT_TRANSLATE_NOOP("CDlgShortcuts", "- with vertex selected, unforce a via")},
    {QT_TRANSLATE_NOOP("CDlgShortcuts", "m"),
     QT_TRANSLATE_NOOP("CDlgShortcuts", "- press to enter \"measurement\" mode")},
    {QT_TRANSLATE_NOOP("CDlgShortcuts", "arrows"),
     QT_TRANSLATE_NOOP("CDlgShortcuts", "- move selected item(s) one grid step")},
    {QT_TRANSLATE_NOOP("CDlgShortcuts", "SHIFT"),
     QT_TRANSLATE_NOOP("CDlgShortcuts",
                       "- when using arrows, hold down to move in steps of 1 mil or 0.01 mm"),
     QT_TRANSLATE_NOOP("CDlgShortcuts",
                       "- when routing from off-grid point, hold down to reverse trace angles")},
    {QT_TRANSLATE_NOOP("CDlgShortcuts", "CTRL"),
     QT_TRANSLATE_NOOP("CDlgShortcuts",
                       "- hold down when selecting items to add/remove from group")},
    {QT_TRANSLATE_NOOP("CDlgShortcuts", "Backspace"),
     QT_TRANSLATE_NOOP("CDlgShortcuts", "- while routing, back up one segment")},
}};

// Keeps no state: the labels are made once in the constructor, and the caller gets no result back.
class CDlgShortcuts : public QDialog {
    Q_OBJECT

public:
    explicit CDlgShortcuts(QWidget* parent);
};

/// Shows the box until the user closes it.
void RunKeyboardShortcutsDialog(QWidget* parent);
