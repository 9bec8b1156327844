// Every window and dialog of one program at its initial size, as the program
// shows it: every visible label, check box and button shows its whole text,
// but for the texts listed below, which the forms' own geometry cuts off even
// in the fonts the forms were laid out for. Built once per program, with the
// program's windows.
#include "programapplication.h"
#include "textfit.h"
#include "textfitwindows.h"

#include <QApplication>
#include <QCheckBox>
#include <QCommandLinkButton>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

// The texts that the forms' geometry cuts off in the design family too, with
// the pixels they need and have at 96 DPI. Where a text needs another number
// under another font hinting, the largest is listed.
struct KnownCut
{
    const char *window;
    const char *name;
    int needed;
    int available;
};

const KnownCut knownCuts[] = {
    // The concern over mistakes label, in a column of 624. At full hinting on
    // a screen of 96 DPI it needs 619 and fits.
    {"talvo", "label_5", 626, 624},
    // The "Sometimes" header, 80 wide, under each subscale.
    {"Dialog RestrainedEating", "label_7", 81, 80},
    {"Dialog EmotionalEating", "label_7", 81, 80},
    {"Dialog ExternalEating", "label_7", 81, 80},
    // The "Occasionally" header, 86 wide.
    {"Dialog_bod", "label_5", 87, 86},
};

// Run with TEXTFIT_FONTS=platform, the windows keep the platform's default
// font, as the programs do where no family of the design widths is installed.
// Then only the project's own item texts are held to fit: the others are laid
// out for the design widths.
bool platformFonts()
{
    return qgetenv("TEXTFIT_FONTS") == "platform";
}

// The questionnaires' item labels, q0 to q12 in the 13-row forms and q0,
// q0_2 and on in the single-scale ones, hold the project's own texts.
bool isItemLabel(const QString &name)
{
    static const QRegularExpression pattern(QStringLiteral("^q\\d+(_\\d+)?$"));
    return pattern.match(name).hasMatch();
}

QString describe(const TextFit &fit)
{
    return QStringLiteral("%1 “%2” needs %3, has %4 (%5)")
        .arg(fit.name, fit.text.left(40))
        .arg(fit.needed)
        .arg(fit.available)
        .arg(fit.byHeight ? QStringLiteral("height") : QStringLiteral("width"));
}

} // namespace

class TestTextFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void measuresWhatShows_data();
    void measuresWhatShows();
    void commandLinkAsQtLaysItOut();
    void textsFit_data();
    void textsFit();
    void iconsAtScreenDensity();
};

void TestTextFit::initTestCase()
{
    // Without a family of the design widths every text is measured in another
    // font, and the list of known cuts does not hold.
    const QString family = QFontInfo(QApplication::font()).family();
    if (platformFonts()) {
        QVERIFY2(family != QLatin1String("Liberation Sans"), "the design family is in use");
        return;
    }
    QVERIFY2(family == QLatin1String("Liberation Sans"),
             qPrintable(QStringLiteral("the forms' font is drawn in %1: tools/install-deps.sh "
                                       "installs the family the programs use")
                            .arg(family)));

    // On a screen denser than the standard one the windows are scaled by the
    // screen's own factor, 1.5 staying 1.5.
    if (qEnvironmentVariableIsSet("TEXTFIT_SCALE_PERCENT")) {
        const qreal scale = qEnvironmentVariableIntValue("TEXTFIT_SCALE_PERCENT") / 100.0;
        QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), scale);
    }
}

// One widget of each kind at a size that shows its text and at one that cuts it.
void TestTextFit::measuresWhatShows_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("fits");

    for (const char *kind : {"label", "wrapped", "check box", "push button", "command link"}) {
        QTest::addRow("%s, room to spare", kind)
            << QString::fromLatin1(kind) << QSize(400, 80) << true;
        QTest::addRow("%s, too small", kind) << QString::fromLatin1(kind) << QSize(60, 16) << false;
    }
}

void TestTextFit::measuresWhatShows()
{
    QFETCH(QString, kind);
    QFETCH(QSize, size);
    QFETCH(bool, fits);

    const QString text = QStringLiteral("Enter the score on the scale");
    QWidget window;
    QWidget *widget = nullptr;
    if (kind == QLatin1String("label") || kind == QLatin1String("wrapped")) {
        auto *label = new QLabel(text, &window);
        label->setWordWrap(kind == QLatin1String("wrapped"));
        widget = label;
    } else if (kind == QLatin1String("check box")) {
        widget = new QCheckBox(text, &window);
    } else if (kind == QLatin1String("push button")) {
        widget = new QPushButton(text, &window);
    } else {
        widget = new QCommandLinkButton(text, &window);
    }
    widget->setGeometry(QRect(QPoint(0, 0), size));
    window.resize(500, 100);
    window.show();

    const QList<TextFit> measured = textFits(&window);
    QCOMPARE(measured.size(), 1);
    QCOMPARE(measured.first().text, text);
    QVERIFY2(measured.first().fits() == fits, qPrintable(describe(measured.first())));
}

// The command link's measure restates how Qt lays out its title: for a title
// wider than the smallest button, Qt's own size hint is exactly what it needs.
void TestTextFit::commandLinkAsQtLaysItOut()
{
    for (const char *family : {"Liberation Sans", "DejaVu Sans"}) {
        QCommandLinkButton button(
            QStringLiteral("Calculating the score on “Concern over mistakes” scale"));
        button.setFont(QFont(QString::fromLatin1(family), 12));
        const QSize hint = static_cast<const QWidget &>(button).sizeHint();
        QCOMPARE(textFit(&button).needed, hint.width());
    }
}

void TestTextFit::textsFit_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < windowCases().size(); ++i)
        QTest::newRow(windowCases().at(i).name) << i;
}

void TestTextFit::textsFit()
{
    QFETCH(int, index);
    const WindowCase &windowCase = windowCases().at(index);

    const std::unique_ptr<QWidget> window = windowCase.make();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    QStringList listed;
    for (const KnownCut &cut : knownCuts) {
        if (!platformFonts() && qstrcmp(cut.window, windowCase.name) == 0)
            listed.append(QString::fromLatin1(cut.name));
    }
    QStringList unexpected;
    const QList<TextFit> fits = textFits(window.get());
    for (const TextFit &fit : fits) {
        if (fit.fits())
            continue;
        if (platformFonts()) {
            if (isItemLabel(fit.name))
                unexpected.append(describe(fit));
            continue;
        }
        const auto known =
            std::find_if(std::begin(knownCuts), std::end(knownCuts), [&](const KnownCut &cut) {
                return qstrcmp(cut.window, windowCase.name) == 0 &&
                    fit.name == QLatin1String(cut.name);
            });
        if (known == std::end(knownCuts)) {
            unexpected.append(describe(fit));
            continue;
        }
        listed.removeOne(fit.name);
        // A listed text that now needs more room, or gets less, is cut further.
        if (fit.needed > known->needed || fit.available < known->available)
            unexpected.append(QStringLiteral("%1, listed as needing %2, having %3")
                                  .arg(describe(fit))
                                  .arg(known->needed)
                                  .arg(known->available));
    }
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(QStringLiteral("; "))));
    // Nothing a user sees got worse: under another font hinting a listed text
    // may fit. Reported, to be taken off the list once it fits everywhere.
    if (!listed.isEmpty())
        qInfo("listed as cut off, shown whole now: %s",
              qPrintable(listed.join(QStringLiteral(", "))));
}

// The window icon and voran's questionnaire buttons draw their pictures at the
// screen's density, not enlarged from a picture of standard density.
void TestTextFit::iconsAtScreenDensity()
{
    // The program's main window.
    const std::unique_ptr<QWidget> window = windowCases().first().make();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QWindow *screenWindow = window->windowHandle();
    const qreal density = screenWindow->devicePixelRatio();

    const int small = window->style()->pixelMetric(QStyle::PM_SmallIconSize);
    const QPixmap icon = window->windowIcon().pixmap(screenWindow, QSize(small, small));
    QCOMPARE(icon.devicePixelRatio(), density);

    const QList<QPushButton *> buttons = window->findChildren<QPushButton *>();
    int pictures = 0;
    for (const QPushButton *button : buttons) {
        if (!button->objectName().startsWith(QLatin1String("pushButton_")))
            continue;
        ++pictures;
        QVERIFY2(!button->icon().isNull(), qPrintable(button->objectName()));
        const QPixmap picture = button->icon().pixmap(screenWindow, button->iconSize());
        QCOMPARE(picture.devicePixelRatio(), density);
    }
    QCOMPARE(pictures, pictureButtons);
}

int main(int argc, char *argv[])
{
    scaleToScreenDensity();
    QApplication application(argc, argv);
    if (!platformFonts())
        useDesignFonts();
    TestTextFit test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_textfit.moc"
