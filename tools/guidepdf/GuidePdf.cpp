// The guide builder: turns a user guide written in Markdown, with its pictures, into a PDF
// file of A4 pages with page numbers. `guidepdf GUIDE.md OUT.pdf`; pictures are found
// relative to the guide's folder. Runs without a screen (QT_QPA_PLATFORM=offscreen).

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int RESOLUTION = 300;     ///< dots per inch of the PDF's page coordinates
constexpr double SCREEN_DPI = 96.0; ///< pictures were taken at this density
constexpr double MARGIN_MM = 20.0;
constexpr double BODY_POINTS = 10.5;      ///< size of the body text
constexpr double FOOTER_LINES = 2.0;      ///< room kept below the text for the page number
constexpr double MAX_PICTURE_SHARE = 0.5; ///< of the text height of a page

int Fail(const QString& text) {
    std::fprintf(stderr, "guidepdf: %s\n", text.toLocal8Bit().constData());
    return 1;
}

/// An image of the guide and where it starts in the document.
struct ImageUse {
    int position;
    int length;
    QTextImageFormat format;
};

/// Gives every picture its size on paper: as it looked on the screen, but never wider than the
/// text nor taller than `max_height`. Sizes are in screen pixels, which the layout scales to
/// the PDF's dots itself. Returns the pictures that could not be read.
QStringList SizePictures(QTextDocument& doc, const QString& folder, double text_width,
                         double max_height) {
    std::vector<ImageUse> uses;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.charFormat().isImageFormat())
                uses.push_back({fragment.position(), fragment.length(),
                                fragment.charFormat().toImageFormat()});
        }
    QStringList missing;
    for (ImageUse& use : uses) {
        const QString name = use.format.name();
        QImage image(QDir(folder).filePath(name));
        if (image.isNull()) {
            missing << name;
            continue;
        }
        doc.addResource(QTextDocument::ImageResource, QUrl(name), image);
        const double shrink =
            std::min({1.0, text_width / image.width(), max_height / image.height()});
        use.format.setWidth(image.width() * shrink);
        use.format.setHeight(image.height() * shrink);
        QTextCursor cursor(&doc);
        cursor.setPosition(use.position);
        cursor.setPosition(use.position + use.length, QTextCursor::KeepAnchor);
        cursor.setCharFormat(use.format);
    }
    return missing;
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    if (argc != 3)
        return Fail(QStringLiteral("usage: guidepdf GUIDE.md OUT.pdf"));
    const QString source = QString::fromLocal8Bit(argv[1]);
    const QString target = QString::fromLocal8Bit(argv[2]);
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly))
        return Fail(QStringLiteral("cannot read %1").arg(source));
    const QString markdown = QString::fromUtf8(file.readAll());

    // Written beside the target and renamed when complete, so that a failed run leaves no
    // half-written guide that the build would take for finished.
    const QString partial = target + QStringLiteral(".part");
    QPdfWriter writer(partial);
    writer.setResolution(RESOLUTION);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(MARGIN_MM, MARGIN_MM, MARGIN_MM, MARGIN_MM),
                                     QPageLayout::Millimeter));
    writer.setCreator(QStringLiteral("Corvane"));

    QTextDocument doc;
    // Laid out on the PDF itself, so that text and pictures are measured in its dots.
    doc.documentLayout()->setPaintDevice(&writer);
    QFont body(QStringLiteral("DejaVu Sans"));
    body.setPointSizeF(BODY_POINTS);
    doc.setDefaultFont(body);
    doc.setMarkdown(markdown);
    const QString title = doc.begin().text();
    writer.setTitle(title);

    const QRect paper = writer.pageLayout().paintRectPixels(RESOLUTION);
    const double line = QFontMetricsF(body, &writer).lineSpacing();
    const QSizeF page(paper.width(), paper.height() - FOOTER_LINES * line);
    doc.setDocumentMargin(0);
    doc.setPageSize(page);
    // Pictures are measured in screen pixels; the tallest takes half a page.
    const double dots_per_pixel = RESOLUTION / SCREEN_DPI;
    const QStringList missing =
        SizePictures(doc, QFileInfo(source).absolutePath(), page.width() / dots_per_pixel,
                     MAX_PICTURE_SHARE * page.height() / dots_per_pixel);
    if (!missing.isEmpty())
        return Fail(QStringLiteral("pictures not found: %1").arg(missing.join(", ")));
    // The new picture sizes relayout only the pictures' own lines, leaving the text after the
    // first page unmeasured: lay the whole guide out again.
    doc.markContentsDirty(0, doc.characterCount());

    QPainter painter(&writer);
    if (!painter.isActive())
        return Fail(QStringLiteral("cannot write %1").arg(partial));
    const int pages = doc.pageCount();
    for (int i = 0; i < pages; ++i) {
        if (i > 0)
            writer.newPage();
        painter.save();
        painter.translate(0, -i * page.height());
        // One dot short, so that a picture that begins on the next page leaves no edge here.
        doc.drawContents(&painter, QRectF(0, i * page.height(), page.width(), page.height() - 1));
        painter.restore();
        painter.setFont(body);
        painter.drawText(QRectF(0, paper.height() - line, page.width(), line),
                         Qt::AlignHCenter | Qt::AlignBottom,
                         QStringLiteral("%1 - %2").arg(title).arg(i + 1));
    }
    if (!painter.end())
        return Fail(QStringLiteral("cannot write %1").arg(partial));
    QFile::remove(target);
    if (!QFile::rename(partial, target))
        return Fail(QStringLiteral("cannot rename %1 to %2").arg(partial, target));
    return 0;
}
