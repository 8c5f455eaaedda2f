#pragma once
// The Help buttons of the dialogs. Each opens the user guide that fits its dialog with the
// desktop's program for PDF files. The application lets a launcher serve its top-level
// windows; a Help button finds it through its dialog's parents when it is pressed.

#include "ui/DesktopLauncher.h"

class QDialogButtonBox;
class QPushButton;
class QWidget;

/// Lets the Help buttons of `window` and of every dialog it parents, however deep, open the
/// guides through `launcher`, which must outlive the window.
void ServeHelpButtons(QWidget& window, DesktopLauncher& launcher);

/// The launcher that serves the window `widget` lies in; none outside such windows.
DesktopLauncher* ServingLauncher(const QWidget& widget);

/// Adds the Help button to `buttons`; pressing it opens `guide`. Outside a served window it
/// only beeps.
QPushButton* AddHelpButton(QDialogButtonBox& buttons, UserGuide guide);

/// A Help button of its own, for a dialog that lays out its buttons without a button box.
QPushButton* MakeHelpButton(QWidget& parent, UserGuide guide);
