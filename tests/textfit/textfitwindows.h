#ifndef TEXTFITWINDOWS_H
#define TEXTFITWINDOWS_H

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

using WindowFactory = std::function<std::unique_ptr<QWidget>()>;

// One window of a program, made anew for each test that opens it.
struct WindowCase
{
    const char *name;
    WindowFactory make;
};

// The windows and dialogs of the program under test, its main window first and
// named after the program; each program lists its own in <program>windows.cpp,
// which links only that program's MainWindow.
const QList<WindowCase> &windowCases();

// How many buttons of the program's main window show a picture.
extern const int pictureButtons;

// Whether Window is a result dialog, which is shown with the course it draws.
template<typename Window, typename = void>
struct ShowsCourse : std::false_type
{ };

template<typename Window>
struct ShowsCourse<Window, std::void_t<decltype(std::declval<Window &>().prepareview(nullptr))>>
    : std::true_type
{ };

// Makes a Window as its program shows it: a questionnaire with the subscale of
// the code given, a result dialog with a course of six months.
template<typename Window, typename... Code>
WindowFactory makeWindow(Code... code)
{
    return [code...]() {
        auto window = std::make_unique<Window>(nullptr);
        if constexpr (sizeof...(Code) > 0)
            window->setup(code..., QStringLiteral("Calculating the score"));
        if constexpr (ShowsCourse<Window>::value) {
            double months[6] = {33.293, 31.669, 30.125, 28.656, 27.258, 25.929};
            window->prepareview(months);
        }
        return window;
    };
}

#endif // TEXTFITWINDOWS_H
