#include "programicon.h"

QIcon programIcon()
{
    static const QIcon icon(QStringLiteral(":/globe.jpg"));
    return icon;
}
