/*
 * Collects a title, headings, rich-text paragraphs and pictures in order, then writePdf joins them
 * into one HTML text and prints it through a QTextDocument onto an A4 QPdfWriter. Text parts are
 * appended as they are. Each picture becomes an image resource under a "picture:" URL numbered by
 * its part index, followed by its escaped caption. writePdf opens the file itself, so failures to
 * open or flush are reported in error.
 */
#include "KIVTutorialDocument.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <QUrl>

namespace {

// Dots per inch of the writer; also the divisor that turns writer pixels into the 1/96 inch units
// in which img sizes are read.
constexpr int Resolution = 300;

QUrl pictureUrl(int index)
{
    // The part index makes each picture's resource name unique within one document.
    return QUrl(QStringLiteral("picture:%1").arg(index));
}

} // namespace

KIVTutorialDocument::KIVTutorialDocument(const QString& title) : mTitle(title)
{
    // The escaped title becomes the first part, so markup characters in it show as text.
    addText(QStringLiteral("<h1 style=\"color:#333333;\">%1</h1>").arg(title.toHtmlEscaped()));
}

void KIVTutorialDocument::addHeading(const QString& text, bool newPage)
{
    addText(QStringLiteral("<h2 style=\"color:#333333;%1\">%2</h2>")
                .arg(newPage ? QStringLiteral(" page-break-before: always;") : QString())
                .arg(text.toHtmlEscaped()));
}

void KIVTutorialDocument::addText(const QString& html)
{
    Part part;
    part.html = html;
    mParts.push_back(part);
}

void KIVTutorialDocument::addPicture(const QImage& image, double widthShare, const QString& caption)
{
    // A null image is dropped, since writePdf tells text from pictures by a non-null image and
    // would otherwise insert the caption as raw HTML.
    if (image.isNull())
        return;
    Part part;
    part.image = image;
    part.widthShare = widthShare;
    // For a picture, html holds the plain caption, which is escaped when written.
    part.html = caption;
    mParts.push_back(part);
}

bool KIVTutorialDocument::writePdf(const QString& path, QString& error) const
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        error = file.errorString();
        return false;
    }
    {
        // The writer lives in this inner scope so that it finishes the PDF before the file is
        // flushed and checked below.
        QPdfWriter writer(&file);
        writer.setTitle(mTitle);
        writer.setCreator(QStringLiteral("TALVO KIV"));
        writer.setResolution(Resolution);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
            QMarginsF(18, 18, 18, 18), QPageLayout::Millimeter));
        // Page body in writer pixels: A4 is 210 mm wide, less 36 mm of margins, which is 174 mm or
        // about 2055 pixels at 300 dpi.
        const QRect body = writer.pageLayout().paintRectPixels(Resolution);

        // Laid out on the writer itself, so that point sizes are physical.
        QTextDocument document;
        document.documentLayout()->setPaintDevice(&writer);
        document.setPageSize(QSizeF(body.size()));
        document.setDocumentMargin(0);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSizeF(10);
        document.setDefaultFont(font);

        QString html;
        for (int i = 0; i < mParts.size(); ++i) {
            const Part& part = mParts[i];
            if (part.image.isNull()) {
                html += part.html;
                continue;
            }
            document.addResource(QTextDocument::ImageResource, pictureUrl(i), part.image);
            // Picture sizes are read in 1/96 inch and scaled to the writer.
            const int width = int(body.width() * part.widthShare * 96.0 / Resolution);
            // The height keeps the image's aspect ratio; the width is never zero here, because
            // null images were refused when they were added.
            const int height = int(double(width) * part.image.height() / part.image.width());
            html += QStringLiteral("<p align=\"center\"><img src=\"%1\" width=\"%2\" "
                                   "height=\"%3\"><br><span style=\"color:#555555; "
                                   "font-size:8pt;\">%4</span></p>")
                        .arg(pictureUrl(i).toString())
                        .arg(width)
                        .arg(height)
                        .arg(part.html.toHtmlEscaped());
        }
        document.setHtml(html);
        document.print(&writer);
    }
    // Buffered bytes are flushed only after the writer is gone, so write errors from the whole PDF
    // show up here.
    if (!file.flush() || file.error() != QFileDevice::NoError) {
        error = file.errorString();
        return false;
    }
    file.close();
    return true;
}
