#pragma once
// Small pieces the dialogs are laid out with: a control named for tests to find it, and a
// group box holding its controls in a column.

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QString>
#include <QVBoxLayout>
#include <QWidget>

#include <initializer_list>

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
