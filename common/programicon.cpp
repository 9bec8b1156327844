#include "programicon.h"

void registerProgramResources()
{
    // Also pulls the set's code, and with it its registration at static
    // initialisation, out of the library into whatever links this.
    Q_INIT_RESOURCE(globe);
}

QIcon programIcon()
{
    static const QIcon icon = [] {
        registerProgramResources();
        return QIcon(QStringLiteral(":/globe.jpg"));
    }();
    return icon;
}
