#include "programapplication.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>

#include <algorithm>

namespace {

// The forms were laid out in Windows' dialog font "MS Shell Dlg 2", which
// Windows draws with Tahoma, wherever they give only a point size; two buttons
// name "Segoe UI", which Windows without it draws in the dialog font too.
// Where these are missing, a family with Tahoma's advance widths keeps every
// text within the room the forms give it.
const QString dialogFamily = QStringLiteral("MS Shell Dlg 2");
const QString buttonFamily = QStringLiteral("Segoe UI");
const QStringList tahomaWidths = {QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans")};
// The dialog font's size on Windows at 96 DPI: 11 pixels.
constexpr qreal dialogPointSize = 8.25;

// Whether the font database has family, from any foundry: whether it has
// styles of it. Not QFontDatabase::hasFamily(), which in Qt 5.15 looks the
// name up in families(), where a family that two foundries provide appears
// only as "family [foundry]", and so misses it.
bool installed(const QString &family)
{
    return !QFontDatabase().styles(family).isEmpty();
}

} // namespace

void scaleToScreenDensity()
{
    // The forms place and size everything in pixels for a 96 DPI screen. On a
    // denser one Qt scales the whole window, by the screen's own factor (150%
    // stays 1.5), as Windows scales a program that does not scale itself; the
    // icons are then drawn from their pictures at that density.
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
}

void useDesignFonts()
{
    QStringList wanted = tahomaWidths;
    wanted.prepend(dialogFamily);
    // Without any of them the platform's default font serves, as it would
    // without this set-up.
    if (std::none_of(wanted.cbegin(), wanted.cend(), installed))
        return;

    QFont::insertSubstitutions(dialogFamily, tahomaWidths);
    QFont::insertSubstitutions(buttonFamily, tahomaWidths);
    QFont font(dialogFamily);
    font.setPointSizeF(dialogPointSize);
    QApplication::setFont(font);
}
