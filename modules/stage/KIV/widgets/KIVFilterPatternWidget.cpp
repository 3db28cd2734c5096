/*
 * Builds the name filter frame: a label and a line edit, both worded with the side's name, plus a
 * tooltip that explains the ? and * wildcards. pattern() reads the edit's current text. The frame
 * starts disabled, so its owner must enable it before any typing can reach the receiver's slot.
 */
#include "widgets/KIVFilterPatternWidget.h"

#include "widgets/KIVStyle.h"
#include <ZOF/Window/ZOF.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

KIVFilterPatternWidget::KIVFilterPatternWidget(
    QWidget* parent, const QString& name, QObject* receiver, const char* slot)
    : QFrame(nullptr), mEdit(nullptr)
{
    // The tab's layout adopts the frame.
    Q_UNUSED(parent);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Maximum);
    setObjectName(QStringLiteral("filter_frame"));
    // The sheet's style variables are replaced by ZOF::expand before Qt parses it.
    setStyleSheet(ZOF::expand(QString::fromLatin1(style_filter_frame)));
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Filter %1s by Name").arg(name), this));
    mEdit = new QLineEdit(this);
    mEdit->setPlaceholderText(QStringLiteral("type Name Filter Pattern"));
    mEdit->setToolTip(
        QStringLiteral("Filter Pattern for %1 Name may include: <br><b>?</b> = any character "
                       "<br><b>*</b> = sequence of arbitrary characters<br>e.g. <i>p*ane</i> and "
                       "<i>p???ane</i> both match for <i>propane</i> and <i>pentane</i>")
            .arg(name));
    layout->addWidget(mEdit);
    setEnabled(false);
    // If either is null, the edit stays unconnected. The slot string must carry the code prefix
    // that SLOT() adds.
    if (receiver && slot)
        connect(mEdit, SIGNAL(textEdited(QString)), receiver, slot);
}

// Reads the live text, so it also reflects programmatic setText, not only typing.
QString KIVFilterPatternWidget::pattern() const
{
    return mEdit->text();
}
