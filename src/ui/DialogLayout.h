#pragma once
// Small pieces the dialogs are laid out with: a control named for tests to find it, a group
// box holding its controls in a column, a box that holds a usual path, and the rule by which
// every dialog of the program opens wide enough for its title.

#include <QButtonGroup>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QString>
#include <QVBoxLayout>
#include <QWidget>

#include <initializer_list>

class QApplication;

/// The control with its object name set; tests find controls by these names.
template <class Control> Control* Named(Control* control, const char* name) {
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

/// A group box with its controls one under another; its radio buttons exclude each other.
inline QGroupBox* ColumnGroup(const QString& title, std::initializer_list<QWidget*> controls) {
    auto* group = new QGroupBox(title);
    auto* column = new QVBoxLayout(group);
    auto* buttons = new QButtonGroup(group);
    for (QWidget* control : controls) {
        column->addWidget(control);
        if (auto* radio = qobject_cast<QRadioButton*>(control))
            buttons->addButton(radio);
    }
    return group;
}

/// How many characters of a file or folder path a path box shows at least.
inline constexpr int PATH_BOX_CHARACTERS = 44;

/// The box made wide enough for a usual file or folder path in either language.
inline QLineEdit* PathBox(QLineEdit* box) {
    box->setMinimumWidth(box->fontMetrics().averageCharWidth() * PATH_BOX_CHARACTERS);
    return box;
}

/// The width a window needs for its title bar to show the whole title: the title in bold,
/// with room for the icon and the buttons beside it, pixels.
int TitleBarWidth(const QWidget& window);

/// From now on every dialog of the application opens at least as wide as its title bar
/// needs, and a file chooser wide and tall enough for its columns. Once is enough.
void SizeDialogsToTheirTitles(QApplication& application);
