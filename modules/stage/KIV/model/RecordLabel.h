#pragma once

#include "model/LabelKey.h"

#include <NexaBase/Any.h>
#include <Talvo/Source.h>

#include <QRegExp>
#include <QString>

// The expression of a name pattern: "*pattern*", wildcard syntax, any case,
// so that the pattern matches anywhere in a name.
inline QRegExp namePatternExpression(const QString& pattern)
{
    return QRegExp(QStringLiteral("*%1*").arg(pattern), Qt::CaseInsensitive, QRegExp::Wildcard);
}

// A record's label as text; a record without a label (an invalid record
// never gets one) has the empty label.
inline QString recordLabel(const Talvo::Source& source, unsigned int id, LabelKey labelKey)
{
    if (!source.hasDataByURId(id, labelKey.dataKey()))
        return QString();
    return QString::fromStdString(
        source.getDataByURId(id, labelKey.dataKey()).toString(NexaBase::Any::SEPARATOR));
}
