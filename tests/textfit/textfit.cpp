#include "textfit.h"

#include <QCheckBox>
#include <QCommandLinkButton>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocument>
#include <QtMath>

namespace {

// The text a button draws: "&&" shows as "&", a single '&' marks the shortcut.
QString shownText(const QString &text)
{
    QString shown;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        shown.append(text.at(i));
    }
    return shown;
}

void measureLabel(const QLabel *label, TextFit *fit)
{
    if (label->wordWrap()) {
        fit->byHeight = true;
        fit->needed = label->heightForWidth(label->width());
        fit->available = label->height();
        return;
    }
    int textWidth = 0;
    if (label->textFormat() == Qt::RichText ||
        (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()))) {
        // Laid out as the label lays it out, without a document margin.
        QTextDocument document;
        document.setDefaultFont(label->font());
        document.setDocumentMargin(0);
        document.setHtml(label->text());
        textWidth = qCeil(document.idealWidth());
    } else {
        textWidth = label->fontMetrics().size(0, label->text()).width();
    }
    // The indent a framed label without one of its own draws its text with,
    // at the side it is aligned to.
    int indent = label->indent();
    if (indent < 0 && label->frameWidth() > 0)
        indent = label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - label->margin();
    const Qt::Alignment alignment =
        QStyle::visualAlignment(label->layoutDirection(), label->alignment());
    if (indent < 0 || !(alignment & (Qt::AlignLeft | Qt::AlignRight)))
        indent = 0;
    const QMargins frame = label->contentsMargins();
    fit->needed = textWidth + indent + 2 * label->margin() + frame.left() + frame.right();
    fit->available = label->width();
}

// A command link draws its text as a bold title, 9 points unless the button's
// font sets a size, to the right of its icon: 7 pixels before the icon, 6
// after it and 4 at the right edge.
void measureCommandLink(const QCommandLinkButton *button, TextFit *fit)
{
    QFont title = button->font();
    title.setBold(true);
    title.setPointSizeF(9.0);
    title = button->font().resolve(title);
    const int icon = button->icon().actualSize(button->iconSize()).width();
    fit->needed = QFontMetrics(title).horizontalAdvance(fit->text) + icon + 7 + 6 + 4;
    fit->available = button->width();
}

// A push button centres its text, after its icon, in the style's contents
// rectangle.
void measurePushButton(const QPushButton *button, TextFit *fit)
{
    QStyleOptionButton option;
    option.initFrom(button);
    if (button->isDefault() || button->autoDefault())
        option.features |= QStyleOptionButton::AutoDefaultButton;
    const QRect contents =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
    fit->needed = button->fontMetrics().horizontalAdvance(fit->text) + icon;
    fit->available = contents.width();
}

} // namespace

TextFit textFit(const QWidget *widget)
{
    TextFit fit;
    QString text;
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        text = label->text();
    else if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        text = shownText(button->text());
    if (text.isEmpty())
        return fit;

    fit.text = text;
    fit.name = widget->objectName();
    if (fit.name.isEmpty() && widget->parent())
        fit.name = widget->parent()->objectName() + QLatin1Char('/') + text;

    if (const auto *label = qobject_cast<const QLabel *>(widget))
        measureLabel(label, &fit);
    else if (const auto *link = qobject_cast<const QCommandLinkButton *>(widget))
        measureCommandLink(link, &fit);
    else if (const auto *push = qobject_cast<const QPushButton *>(widget))
        measurePushButton(push, &fit);
    else {
        // A check box: its indicator, the spacing and the text.
        fit.needed = widget->sizeHint().width();
        fit.available = widget->width();
    }
    return fit;
}

QList<TextFit> textFits(const QWidget *window)
{
    QList<TextFit> fits;
    const QList<QWidget *> widgets = window->findChildren<QWidget *>();
    for (const QWidget *widget : widgets) {
        if (!widget->isVisible())
            continue;
        const TextFit fit = textFit(widget);
        if (!fit.text.isEmpty())
            fits.append(fit);
    }
    return fits;
}
