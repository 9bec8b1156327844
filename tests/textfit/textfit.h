#ifndef TEXTFIT_H
#define TEXTFIT_H

#include <QList>
#include <QString>

class QWidget;

// The room one widget's text needs and the room the widget gives it, in
// pixels: heights for a word-wrapped label, widths for anything else.
struct TextFit
{
    QString name; // the object name; for an unnamed widget its parent's and its text
    QString text;
    int needed = 0;
    int available = 0;
    bool byHeight = false;

    bool fits() const { return needed <= available; }
};

// The fit of the text of every visible label, check box and button of window
// that shows one, in the order of the object tree.
QList<TextFit> textFits(const QWidget *window);

// The fit of one widget's text; name and text stay empty for a widget that
// shows none.
TextFit textFit(const QWidget *widget);

#endif // TEXTFIT_H
