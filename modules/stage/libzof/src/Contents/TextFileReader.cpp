/*
 * Reads a regular file in text mode and decodes its bytes, strictly with one codec first, then
 * with the locale's.
 */
#include "Contents/TextFileReader.h"

#include <QFile>
#include <QFileInfo>
#include <QTextCodec>

namespace TextFileReader {

QString decode(const QByteArray& bytes)
{
    const int nul = bytes.indexOf('\0');
    const QByteArray text = nul < 0 ? bytes : bytes.left(nul);

    QTextCodec* utf8 = QTextCodec::codecForMib(106);
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    const QString decoded = utf8->toUnicode(text.constData(), text.size(), &state);
    // Accepted only with no invalid bytes and none left over, as from a sequence cut off at the
    // end.
    if (state.invalidChars == 0 && state.remainingChars == 0)
        return decoded;

    QTextCodec* local = QTextCodec::codecForLocale();
    // Retrying the same codec would fail again, so Latin-1 takes its place.
    if (!local || local->mibEnum() == 106)
        return QString::fromLatin1(text);
    return local->toUnicode(text);
}

bool read(const QString& path, QString& text)
{
    if (!QFileInfo(path).isFile())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    text = decode(file.readAll());
    return true;
}

} // namespace TextFileReader
