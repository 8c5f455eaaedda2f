/*
 * Runs the window that converts an Ivex library file into the program's own library format. The
 * constructor builds the widgets and fills them from m_options; from then on the check boxes write
 * their state back there, and a change of unit rewrites the two value texts. Convert passes the
 * two paths to ConvertIvexFile, whose log lines land in the message box through MessageBoxLog. The
 * window stays open between conversions, and each successful output path is collected in
 * m_written, which RunIvexDialog returns once the window closes.
 */
#include "app/IvexDlg.h"

#include "outputs/ivex/IvexConverter.h"
#include "platform/Log.h"
#include "platform/Prompter.h"
#include "ui/DialogLayout.h"
#include "ui/HelpButton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

#include <string>

namespace {

// The size is passed along because a string_view need not end in a null character. ToStd is the
// way back, and both sides use UTF-8.
QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string ToStd(const QString& text) {
    return text.toStdString();
}

/// The dialog's message box as a log: each text replaces the selection, which stays at the
/// end of the text.
class MessageBoxLog : public Log {
public:
    // Keeps a reference, so the box must outlive the log. In CivexDlg it does: m_log goes with the
    // dialog's members, before the base class destructor deletes the child widgets.
    explicit MessageBoxLog(QPlainTextEdit& box) : m_box(box) {}

    // Adds no line break of its own: "a\r\n" arrives as "a\n" and ends its line, while a text
    // without "\n" is continued by the next one.
    void AddLine(std::string_view text) override {
        QString line = ToQString(text);
        // Lines arrive with "\r\n"; the box breaks lines at "\n" alone.
        line.remove(QLatin1Char('\r'));
        QTextCursor cursor = m_box.textCursor();
        // Moving without keeping the anchor drops any selection, so text the user has marked is
        // not overwritten by the insertion.
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(line);
        // textCursor gave a copy, so the moved cursor has to be handed back to the box.
        m_box.setTextCursor(cursor);
    }
    void Clear() override { m_box.clear(); }

private:
    QPlainTextEdit& m_box;
};

} // namespace

// The order matters in two places: the message box must exist before the log that refers to it,
// and ShowOptions comes last because it writes into widgets that BuildFileRows and BuildOptions
// create.
CivexDlg::CivexDlg(QWidget* parent, Prompter& prompter) : QDialog(parent), m_prompter(prompter) {
    setWindowTitle(tr("Ivex --> Corvane Library Conversion Tool"));
    m_messages = Named(new QPlainTextEdit(this), "messages");
    // This stops typing by the user; insertion through a text cursor, as MessageBoxLog does it,
    // still works.
    m_messages->setReadOnly(true);
    m_messages->setMinimumHeight(160);
    m_log = std::make_unique<MessageBoxLog>(*m_messages);
    m_progress = Named(new QProgressBar(this), "progress");
    m_progress->setValue(0);

    auto* buttons = new QDialogButtonBox(this);
    // A button with the action role does not close the dialog, so several libraries can be
    // converted in a row. Exit has the reject role and ends it.
    QPushButton* convert = buttons->addButton(tr("Convert"), QDialogButtonBox::ActionRole);
    convert->setObjectName(QStringLiteral("convert"));
    QPushButton* exit = buttons->addButton(tr("Exit"), QDialogButtonBox::RejectRole);
    exit->setObjectName(QStringLiteral("exit"));
    AddHelpButton(*buttons, UserGuide::Board);
    connect(convert, &QPushButton::clicked, this, &CivexDlg::OnConvert);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(BuildFileRows());
    layout->addWidget(BuildOptions());
    layout->addWidget(new QLabel(tr("Messages:"), this));
    // The stretch factor gives the extra height of an enlarged window to the messages.
    layout->addWidget(m_messages, 1);
    layout->addWidget(new QLabel(tr("Progress:"), this));
    layout->addWidget(m_progress);
    layout->addWidget(buttons);
    ShowOptions();
}

CivexDlg::~CivexDlg() = default;

QWidget* CivexDlg::BuildFileRows() {
    auto* box = new QWidget(this);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    m_input = PathBox(Named(new QLineEdit(box), "input"));
    m_output = PathBox(Named(new QLineEdit(box), "output"));
    auto* browse_input = Named(new QPushButton(tr("Browse..."), box), "browseInput");
    auto* browse_output = Named(new QPushButton(tr("Browse..."), box), "browseOutput");
    grid->addWidget(new QLabel(tr("Ivex library file:"), box), 0, 0);
    grid->addWidget(m_input, 0, 1);
    grid->addWidget(browse_input, 0, 2);
    grid->addWidget(new QLabel(tr("Corvane library file:"), box), 1, 0);
    grid->addWidget(m_output, 1, 1);
    grid->addWidget(browse_output, 1, 2);
    // The path column takes the spare width, while labels and browse buttons keep theirs.
    grid->setColumnStretch(1, 1);
    connect(browse_input, &QPushButton::clicked, this, &CivexDlg::OnBrowseInput);
    connect(browse_output, &QPushButton::clicked, this, &CivexDlg::OnBrowseOutput);
    return box;
}

QWidget* CivexDlg::BuildOptions() {
    auto* group = new QGroupBox(tr("Options"), this);
    auto* grid = new QGridLayout(group);
    m_origin_to_center =
        Named(new QCheckBox(tr("Origin to package center"), group), "originToCenter");
    m_ignore_inner = Named(new QCheckBox(tr("Ignore internal layer pad"), group), "ignoreInner");
    m_override_height = Named(new QCheckBox(tr("Override text height"), group), "overrideHeight");
    m_override_width = Named(new QCheckBox(tr("Override stroke width"), group), "overrideWidth");
    m_text_height = Named(new QLineEdit(group), "textHeight");
    m_stroke_width = Named(new QLineEdit(group), "strokeWidth");
    m_unit = Named(new QComboBox(group), "unit");
    // The position of an item matters, not its text: ShowOptions selects by index and
    // OnSelchangeUnit turns the chosen index back into a unit.
    for (const std::string_view item : IVEX_UNIT_ITEMS)
        m_unit->addItem(ToQString(item));
    grid->addWidget(m_origin_to_center, 0, 0, 1, 2);
    grid->addWidget(m_ignore_inner, 1, 0, 1, 2);
    grid->addWidget(m_override_height, 2, 0);
    grid->addWidget(m_text_height, 2, 1);
    grid->addWidget(m_override_width, 3, 0);
    grid->addWidget(m_stroke_width, 3, 1);
    grid->addWidget(new QLabel(tr("Units:"), group), 4, 0);
    grid->addWidget(m_unit, 4, 1);

    // Pairs each check box with the option it sets, so one handler serves them all. The handler
    // captures the member pointer by value and so does not depend on this local array.
    const std::pair<QCheckBox*, bool IvexOptions::*> flags[] = {
        {m_origin_to_center, &IvexOptions::origin_to_package_center},
        {m_ignore_inner, &IvexOptions::ignore_inner_layer_pads},
        {m_override_height, &IvexOptions::override_text_height},
        {m_override_width, &IvexOptions::override_stroke_width},
    };
    for (const auto& [box, flag] : flags)
        connect(box, &QCheckBox::toggled, this, [this, flag](bool on) { m_options.*flag = on; });
    // Unlike currentIndexChanged, activated reports choices by the user alone. The index set in
    // ShowOptions thus does not start a unit switch on the value texts.
    connect(m_unit, &QComboBox::activated, this, &CivexDlg::OnSelchangeUnit);
    return group;
}

// Copies m_options into the widgets, with both lengths written in the current unit. Where
// setChecked changes a box, its toggled handler stores the same value again, which alters nothing.
void CivexDlg::ShowOptions() {
    m_unit->setCurrentIndex(IvexUnitIndex(m_options.units));
    m_text_height->setText(ToQString(IvexValueText(m_options.text_height, m_options.units)));
    m_stroke_width->setText(ToQString(IvexValueText(m_options.stroke_width, m_options.units)));
    m_origin_to_center->setChecked(m_options.origin_to_package_center);
    m_ignore_inner->setChecked(m_options.ignore_inner_layer_pads);
    m_override_height->setChecked(m_options.override_text_height);
    m_override_width->setChecked(m_options.override_stroke_width);
}

// Both texts are read as they stand in the boxes, fresh edits included, and are replaced by the
// texts SwitchIvexUnits returns for the new unit.
void CivexDlg::OnSelchangeUnit(int index) {
    const IvexValueTexts shown =
        SwitchIvexUnits(m_options, {ToStd(m_text_height->text()), ToStd(m_stroke_width->text())},
                        IvexUnitOfIndex(index));
    m_text_height->setText(ToQString(shown.text_height));
    m_stroke_width->setText(ToQString(shown.stroke_width));
}

// Choosing an input also replaces the output path, even one typed by hand, so a different output
// has to be set afterwards. A cancelled choice leaves both boxes alone, and typing an input path
// does not touch the output.
void CivexDlg::OnBrowseInput() {
    const std::optional<std::string> chosen =
        m_prompter.ChooseOpenFile(IvexInputQuestion(ToStd(m_input->text())));
    if (!chosen)
        return;
    m_input->setText(ToQString(*chosen));
    m_output->setText(ToQString(IvexOutputForInput(*chosen)));
}

void CivexDlg::OnBrowseOutput() {
    const std::optional<std::string> chosen =
        m_prompter.ChooseSaveFile(IvexOutputQuestion(ToStd(m_output->text())));
    if (chosen)
        m_output->setText(ToQString(*chosen));
}

// The paths are read at the click. Any status but Converted shows the result's message and records
// nothing; converting twice to the same output lists that path twice.
void CivexDlg::OnConvert() {
    const IvexFileResult result =
        ConvertIvexFile(std::filesystem::path(ToStd(m_input->text())),
                        std::filesystem::path(ToStd(m_output->text())), *m_log, m_prompter);
    if (result.status != IvexFileStatus::Converted)
        m_prompter.Message(result.message);
    else
        m_written.push_back(ToStd(m_output->text()));
}

std::vector<std::string> RunIvexDialog(QWidget* parent, Prompter& prompter) {
    CivexDlg dialog(parent, prompter);
    // The result of exec is not needed: files already converted count however the window is
    // closed. The list is empty when no conversion succeeded.
    dialog.exec();
    return dialog.Written();
}
