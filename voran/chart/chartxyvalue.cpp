#include "chartxyvalue.h"

#include <QDateTime>
#include <QTime>

double variantToDouble(const QVariant &value)
{
    switch (value.type()) {
    case QVariant::Time: {
        const QTime t = value.toTime();
        const int msecs = t.hour() * 3600000 + t.minute() * 60000 + t.second() * 1000 + t.msec();
        return double(msecs);
    }
    case QVariant::DateTime:
    case QVariant::Date:
        if (!value.canConvert(QVariant::DateTime))
            return 0.0;
        return double(value.toDateTime().toMSecsSinceEpoch());
    default:
        if (!value.canConvert(QVariant::Double))
            return 0.0;
        return value.toDouble();
    }
}

QVariant msecsToTime(quint64 msecs)
{
    const int hour = int((msecs % 86400000u) / 3600000u);
    const int minute = int((msecs % 3600000u) / 60000u);
    const int second = int((msecs % 60000u) / 1000u);
    const int msec = int(msecs % 1000u);
    return QVariant(QTime(hour, minute, second, msec));
}

QVariant msecsToDateTime(quint64 msecs)
{
    // The count is taken as signed, so counts from 2^63 on are instants before 1970.
    QDateTime dateTime;
    dateTime.setMSecsSinceEpoch(qint64(msecs));
    return QVariant(dateTime);
}

QVariant msecsToDate(quint64 msecs)
{
    return QVariant(msecsToDateTime(msecs).toDateTime().date());
}
