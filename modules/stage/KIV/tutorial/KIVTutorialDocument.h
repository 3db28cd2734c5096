#pragma once

#include <QImage>
#include <QString>
#include <QVector>

// A short document of headings, paragraphs and pictures, written as a PDF
// of A4 pages. Text parts are rich text (HTML); a picture is shown at the
// given share of the text width, with a caption below it.
class KIVTutorialDocument
{
public:
    explicit KIVTutorialDocument(const QString& title);

    // newPage starts the heading on a page of its own.
    void addHeading(const QString& text, bool newPage = false);
    void addText(const QString& html);
    void addPicture(const QImage& image, double widthShare, const QString& caption);

    // False, with the reason in error, when the file cannot be written.
    bool writePdf(const QString& path, QString& error) const;

private:
    // A part of the text, or a picture when image is set.
    struct Part
    {
        QString html;
        QImage image;
        double widthShare = 1.0;
    };
    QString mTitle;
    QVector<Part> mParts;
};
