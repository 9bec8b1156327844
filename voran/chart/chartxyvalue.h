#ifndef CHARTXYVALUE_H
#define CHARTXYVALUE_H

#include <QVariant>

// Conversions between axis values and the numbers the chart computes with:
// times as milliseconds since midnight, dates and date-times as milliseconds
// since 1970-01-01T00:00:00 UTC, anything else as its numeric reading.
double variantToDouble(const QVariant &value);
QVariant msecsToTime(quint64 msecs);
QVariant msecsToDate(quint64 msecs);
QVariant msecsToDateTime(quint64 msecs);

#endif // CHARTXYVALUE_H
