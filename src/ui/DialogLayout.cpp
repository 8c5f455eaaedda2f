// The rule that sizes every dialog as it opens: an event filter on the whole application, so
// that each dialog, the standard choosers and message boxes included, follows it.

#include "ui/DialogLayout.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontMetrics>
#include <QTimer>
#include <QTreeView>
#include <QVariant>

#include <algorithm>

namespace {

/// Room for the title bar's icon and buttons, in lines of the title: a title centred between
/// them needs the room of the wider side on both sides.
constexpr int TITLE_BAR_EXTRA_LINES = 10;
/// The window manager's title font may be somewhat larger than the dialog's, in percent.
constexpr int TITLE_FONT_ALLOWANCE = 115;
/// The least size of a file chooser, in digits and in lines: its name, size, type and date
/// columns side by side, and a dozen files.
constexpr int FILE_CHOOSER_CHARACTERS = 120;
constexpr int FILE_CHOOSER_LINES = 26;
/// The name of the one event filter on the application that sizes the dialogs.
constexpr const char* DIALOG_SIZER_NAME = "corvane_dialog_sizer";
/// The name column keeps at least this part of the file list's width (1 / n).
constexpr int NAME_COLUMN_LEAST_PART = 3;
/// How long a file chooser waits for more file details before it fits its columns, ms.
constexpr int FIT_COLUMNS_DELAY_MS = 30;
/// Marks a file chooser whose columns already follow the files it lists.
constexpr const char* COLUMNS_FITTED = "corvane_columns_fitted";

class DialogSizer : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::Show && type != QEvent::WindowTitleChange)
            return false;
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (dialog && dialog->isWindow() && (type == QEvent::Show || dialog->isVisible()))
            Widen(*dialog);
        return false;
    }

private:
    /// Each folder the chooser lists gives the size, type and date columns the width of their
    /// texts; the name column takes the rest, so that all show side by side.
    static void FitColumnsToFiles(QFileDialog& chooser) {
        auto* view = chooser.findChild<QTreeView*>(QStringLiteral("treeView"));
        auto* model = chooser.findChild<QFileSystemModel*>();
        if (!view || !model || chooser.property(COLUMNS_FITTED).toBool())
            return;
        chooser.setProperty(COLUMNS_FITTED, true);
        const auto fit = [view] {
            int others = 0;
            for (int column = 1; column < view->model()->columnCount(); ++column) {
                view->resizeColumnToContents(column);
                others += view->columnWidth(column);
            }
            const int room = view->viewport()->width();
            view->setColumnWidth(0, std::max(room - others, room / NAME_COLUMN_LEAST_PART));
        };
        // The files and their details arrive bit by bit, from another thread: the columns
        // follow once a batch is in.
        auto* batch = new QTimer(view);
        batch->setSingleShot(true);
        batch->setInterval(FIT_COLUMNS_DELAY_MS);
        QObject::connect(batch, &QTimer::timeout, view, fit);
        const auto refit = [batch] { batch->start(); };
        QObject::connect(model, &QFileSystemModel::directoryLoaded, batch, refit);
        QObject::connect(model, &QAbstractItemModel::rowsInserted, batch, refit);
        QObject::connect(model, &QAbstractItemModel::dataChanged, batch, refit);
        refit();
    }

    static void Widen(QDialog& dialog) {
        int width = std::max(dialog.width(), TitleBarWidth(dialog));
        int height = dialog.height();
        if (auto* chooser = qobject_cast<QFileDialog*>(&dialog)) {
            const QFontMetrics metrics = dialog.fontMetrics();
            // Measured in digits: a font for Japanese has wide average characters.
            width = std::max(width,
                             metrics.horizontalAdvance(QLatin1Char('0')) * FILE_CHOOSER_CHARACTERS);
            height = std::max(height, metrics.lineSpacing() * FILE_CHOOSER_LINES);
            FitColumnsToFiles(*chooser);
        }
        width = std::min(width, dialog.maximumWidth());
        height = std::min(height, dialog.maximumHeight());
        if (width != dialog.width() || height != dialog.height())
            dialog.resize(width, height);
    }
};

} // namespace

int TitleBarWidth(const QWidget& window) {
    QFont bold = window.font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    return metrics.horizontalAdvance(window.windowTitle()) * TITLE_FONT_ALLOWANCE / 100 +
           metrics.height() * TITLE_BAR_EXTRA_LINES;
}

void SizeDialogsToTheirTitles(QApplication& application) {
    if (application.findChild<QObject*>(QString::fromLatin1(DIALOG_SIZER_NAME),
                                        Qt::FindDirectChildrenOnly))
        return;
    auto* sizer = new DialogSizer(&application);
    sizer->setObjectName(QString::fromLatin1(DIALOG_SIZER_NAME));
    application.installEventFilter(sizer);
}
