/*
 * Lists the newest entries of the main window's history as items that report the full file path as
 * their id string. It rebuilds on every historyChanged signal, once at construction and again
 * whenever setOpener changes the controller. With an opener, the suffixes its file open actions
 * accept decide which tooltip an entry gets. Without a main window instance the list stays empty.
 */
#include "Welcome/FancyHistoryWidget.h"

#include "Contents/FileAccess.h"
#include <ZOF/History/History.h>
#include <ZOF/Window/ZOF.h>

#include <QDateTime>
#include <QFileInfo>
#include <QFontMetrics>

FancyHistoryWidget::FancyHistoryWidget(QWidget* parent) : FancyItemWidget(parent)
{
    // Without a main window there is no history to follow, so no connection is made.
    if (ZOF::instance())
        connect(ZOF::history(), SIGNAL(historyChanged()), this, SLOT(historyChanged()));
    historyChanged();
}

FancyHistoryWidget::~FancyHistoryWidget() = default;

void FancyHistoryWidget::setOpener(const Controller* opener)
{
    mOpener = opener;
    historyChanged();
}

void FancyHistoryWidget::historyChanged()
{
    clearItems();
    if (!ZOF::instance())
        return;
    // Entries pair a time with a path; they are walked in reverse so the newest, kept last, comes
    // first.
    const auto entries = ZOF::history()->get(Entries);
    const QFontMetrics metrics(font());
    const std::set<FileOpenAction*> actions =
        mOpener ? FileAccess::openActions(*mOpener) : std::set<FileOpenAction*>();
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        const QString path = it->second;
        // Names and paths are text, never markup.
        const QString title = QFileInfo(path).fileName().toHtmlEscaped();
        const QString description =
            metrics.elidedText(path, Qt::ElideMiddle, PathWidth).toHtmlEscaped();
        const QString suffix = QFileInfo(path).suffix();
        const QString tooltip = !mOpener || FileAccess::opensSuffix(actions, suffix)
            ? QStringLiteral("Open<br><b>%1</b><br>last accessed %2")
                  .arg(path.toHtmlEscaped(), it->first.toString(Qt::TextDate))
            : QStringLiteral("<b>%1</b><br>last accessed %2<br>%3")
                  .arg(path.toHtmlEscaped(), it->first.toString(Qt::TextDate),
                      FileAccess::noPageOpens(suffix));
        // The path is the id string, so the item reports it through triggered(QString).
        addItem(title, description, path, tooltip);
    }
}
