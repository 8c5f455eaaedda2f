#include "ui/QtPrompter.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>

#include <array>
#include <filesystem>

namespace {

QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

/// How each set of buttons is shown: the buttons, the one Enter presses, the icon.
struct ButtonSet {
    PromptButtons buttons;
    QMessageBox::StandardButtons standard;
    QMessageBox::StandardButton default_button;
    QMessageBox::Icon icon;
};

constexpr std::array BUTTON_SETS{
    ButtonSet{PromptButtons::Ok, QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Information},
    ButtonSet{PromptButtons::OkCancel, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok,
              QMessageBox::Warning},
    ButtonSet{PromptButtons::YesNo, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes,
              QMessageBox::Question},
    // The save prompt: Cancel is what Enter does, so that nothing is lost by a quick key.
    ButtonSet{PromptButtons::YesNoCancel, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
              QMessageBox::Cancel, QMessageBox::Question},
    ButtonSet{PromptButtons::YesNoCancelDefaultNo,
              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::No,
              QMessageBox::Question},
};

const ButtonSet& SetFor(PromptButtons buttons) {
    for (const ButtonSet& set : BUTTON_SETS)
        if (set.buttons == buttons)
            return set;
    return BUTTON_SETS.front();
}

PromptAnswer AnswerOf(int button) {
    switch (button) {
    case QMessageBox::Ok:
        return PromptAnswer::Ok;
    case QMessageBox::Yes:
        return PromptAnswer::Yes;
    case QMessageBox::No:
        return PromptAnswer::No;
    default:
        return PromptAnswer::Cancel;
    }
}

/// While a box is open, the arrow is shown even where the board view hides the cursor by
/// an application-wide blank cursor; the hidden state comes back when the box closes.
class ScopedVisibleCursor {
public:
    ScopedVisibleCursor() : m_pushed(QGuiApplication::overrideCursor() != nullptr) {
        if (m_pushed)
            QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    }
    ~ScopedVisibleCursor() {
        if (m_pushed)
            QGuiApplication::restoreOverrideCursor();
    }
    ScopedVisibleCursor(const ScopedVisibleCursor&) = delete;
    ScopedVisibleCursor& operator=(const ScopedVisibleCursor&) = delete;

private:
    bool m_pushed;
};

/// A message box that tells whether it was left by Escape or the close box rather than by
/// a button, which a box with the single button OK cannot tell otherwise.
class MessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;
    bool LeftWithoutButton() const { return m_left_without_button; }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->matches(QKeySequence::Cancel))
            m_left_without_button = true;
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override {
        m_left_without_button = true;
        QMessageBox::closeEvent(event);
    }

private:
    bool m_left_without_button = false;
};

void Prepare(MessageBox& box, std::string_view text, PromptButtons buttons) {
    const ButtonSet& set = SetFor(buttons);
    box.setIcon(set.icon);
    box.setTextFormat(Qt::PlainText);
    box.setText(PromptText(text));
    box.setStandardButtons(set.standard);
    box.setDefaultButton(set.default_button);
}

QString StartPath(const FileQuestion& question) {
    QString path = ToQString(question.initial_folder);
    // A pattern such as "*.cvp" is no name to propose; the filter shows such files anyway.
    if (!question.initial_name.empty() &&
        question.initial_name.find_first_of("*?") == std::string::npos)
        path = QDir(path).filePath(ToQString(question.initial_name));
    return path;
}

/// The question's own title, else the usual one (translated).
QString ChooserTitle(const FileQuestion& question, const char* usual) {
    return question.title.empty() ? QApplication::translate("QtPrompter", usual)
                                  : PromptText(question.title);
}

} // namespace

PromptAnswer QtPrompter::Ask(std::string_view text, PromptButtons buttons) {
    ScopedVisibleCursor cursor;
    MessageBox box(m_parent);
    box.setWindowTitle(QStringLiteral("Corvane"));
    Prepare(box, text, buttons);
    return AnswerOf(box.exec());
}

CheckedAnswer QtPrompter::AskWithCheckBox(std::string_view text, PromptButtons buttons) {
    ScopedVisibleCursor cursor;
    MessageBox box(m_parent);
    box.setWindowTitle(QApplication::translate("QtPrompter", "Message"));
    Prepare(box, text, buttons);
    auto* check =
        new QCheckBox(QApplication::translate("QtPrompter", "Don't show this message again"));
    box.setCheckBox(check);
    const PromptAnswer answer = AnswerOf(box.exec());
    const bool ticked =
        answer == PromptAnswer::Ok && !box.LeftWithoutButton() && check->isChecked();
    return {answer, ticked};
}

void QtPrompter::Beep() {
    QApplication::beep();
}

std::optional<std::string> QtPrompter::ChooseOpenFile(const FileQuestion& question) {
    ScopedVisibleCursor cursor;
    QFileDialog dialog(m_parent, ChooserTitle(question, QT_TRANSLATE_NOOP("QtPrompter", "Open")),
                       StartPath(question), PromptText(question.filter));
    // The program's own chooser, so that it takes the program's size for its dialogs.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().front().toStdString();
}

std::optional<std::string> QtPrompter::ChooseSaveFile(const FileQuestion& question) {
    ScopedVisibleCursor cursor;
    QFileDialog dialog(m_parent, ChooserTitle(question, QT_TRANSLATE_NOOP("QtPrompter", "Save As")),
                       StartPath(question), PromptText(question.filter));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(ToQString(question.default_extension));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const std::string chosen = dialog.selectedFiles().front().toStdString();
    std::string path = WithDefaultExtension(chosen, question.default_extension);
    // The chooser asked about the name it returned; a name completed here is asked about here.
    std::error_code error;
    if (path != chosen && std::filesystem::exists(path, error)) {
        const QString text =
            QApplication::translate("QtPrompter", "%1 already exists.\nDo you want to "
                                                  "replace it?")
                .arg(ToQString(path));
        if (Ask(text.toStdString(), PromptButtons::YesNo) != PromptAnswer::Yes)
            return std::nullopt;
    }
    return path;
}

QString PromptText(std::string_view text) {
    // No fixed message holds a NUL byte; a text that does (it quotes a damaged file) is shown
    // whole, where the lookup would end it at the first one.
    if (text.find('\0') != std::string_view::npos)
        return ToQString(text);
    const std::string source(text);
    return QCoreApplication::translate("Prompter", source.c_str());
}

std::string WithDefaultExtension(std::string path, std::string_view extension) {
    if (extension.empty())
        return path;
    const std::size_t slash = path.rfind('/');
    const std::string_view name =
        std::string_view(path).substr(slash == std::string::npos ? 0 : slash + 1);
    if (name.empty())
        return path;
    // A leading full stop names a hidden file, not an extension.
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == name.size()) {
        if (name.back() == '.')
            path.pop_back();
        path += '.';
        path += extension;
    }
    return path;
}
