#include "chartxyvalue.h"

#include <QDateTime>
#include <QTime>

namespace {

constexpr quint64 msecsPerDay = 24 * 60 * 60 * 1000;
constexpr int invalidTimeMSecs = -(60 * 60 * 1000 + 60 * 1000 + 1000 + 1);

} // namespace

double variantToDouble(const QVariant &value)
{
    switch (value.type()) {
    case QVariant::Time: {
        // An invalid time reads -1 in each of its four parts and counts as
        // their sum, not as the 0 that msecsSinceStartOfDay() gives.
        const QTime time = value.toTime();
        return double(time.isValid() ? time.msecsSinceStartOfDay() : invalidTimeMSecs);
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
    // A count of a day or more wraps past midnight.
    return QVariant(QTime::fromMSecsSinceStartOfDay(int(msecs % msecsPerDay)));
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
