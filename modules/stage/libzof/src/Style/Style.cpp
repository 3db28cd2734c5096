/*
 * Holds the style variables in the Variables object constructed last, reached through gCurrent,
 * and resolves sheet placeholders against it. expand finds each distinct $[NAME] and ~[key] in the
 * given sheet, strips the brackets and replaces every occurrence with the variable's text or the
 * application's icon path.
 */
#include "Style/Style.h"

#include <NexaBase/Logging.h>
#include <QtApplication.h>

#include <QRegularExpression>
#include <set>

namespace Style {

namespace {

// Each Variables constructor sets this. A destructor clears it only while its object is current,
// so destroying an older set leaves a newer one in use.
Variables* gCurrent = nullptr;

// Every distinct match of the pattern in the sheet, ordered by text.
std::set<QString> placeholders(const QString& sheet, const QRegularExpression& pattern)
{
    std::set<QString> found;
    QRegularExpressionMatchIterator it = pattern.globalMatch(sheet);
    while (it.hasNext())
        found.insert(it.next().captured(0));
    return found;
}

// "$[NAME]" without its first two and its last character.
QString inner(const QString& placeholder)
{
    // "$[CONTENT_BORDER]" has 17 characters; mid(2, 14) gives "CONTENT_BORDER".
    return placeholder.mid(2, placeholder.size() - 3);
}

} // namespace

Variables::Variables()
{
    // expand turns numbers into decimal text: "$[BAR_HEIGHT]" reads as "23".
    mValues[QStringLiteral("CONTENT_SPACING")] = 6;
    mValues[QStringLiteral("BAR_HEIGHT")] = 23;
    mValues[QStringLiteral("CENTRAL_BACKGROUND")] = QStringLiteral("  #e2e2e2;");
    mValues[QStringLiteral("CONTENT_BACKGROUND")] = QStringLiteral("#f1f1f1");
    mValues[QStringLiteral("CONTENT_BACKGROUND_DARK")] = QStringLiteral("#e1e1e1");
    mValues[QStringLiteral("CONTENT_BACKGROUND_DARKER")] = QStringLiteral("#d1d1d1");
    mValues[QStringLiteral("CONTENT_BACKGROUND_EVEN_DARKER")] = QStringLiteral("#c1c1c1");
    mValues[QStringLiteral("CONTENT_BORDER")] = QStringLiteral("#606060");
    gCurrent = this;
}

Variables::~Variables()
{
    if (gCurrent == this)
        gCurrent = nullptr;
}

QVariant& var(const QString& name)
{
    if (!gCurrent) {
        // Without a window there are no variables: hand out a fresh
        // invalid value rather than fail.
        static QVariant none;
        NexaBase::Logging::error()
            << "style variable " << name.toStdString() << " asked for without a main window";
        none = QVariant();
        return none;
    }
    return (*gCurrent)[name];
}

QString expand(const QString& sheet)
{
    // Names may not hold $, ^, [ or ], so one match never contains another placeholder.
    static const QRegularExpression variablePattern(QStringLiteral("\\$\\[[^\\$^\\[^\\]]+\\]"));
    static const QRegularExpression iconPattern(QStringLiteral("\\~\\[[^\\~^\\[^\\]]+\\]"));

    QString result = sheet;
    for (const QString& placeholder : placeholders(sheet, variablePattern))
        result.replace(placeholder, var(inner(placeholder)).toString());
    for (const QString& placeholder : placeholders(sheet, iconPattern))
        result.replace(placeholder, icon(inner(placeholder)));
    return result;
}

QString icon(const QString& key)
{
    QtApplication* application = QtApplication::instance();
    // Without a QtApplication every key resolves to empty text.
    return application ? application->icon(key) : QString();
}

QIcon qicon(const QString& key)
{
    return QIcon(icon(key));
}

} // namespace Style
