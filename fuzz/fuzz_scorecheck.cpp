// Any text typed into a field: parseScore must never accept a value outside
// its range, a NaN or an infinity, and must agree with the C locale's reading.
#include "scorecheck.h"

#include <QLocale>
#include <QString>

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

// Every range that a field of the three programs checks.
const double ranges[][2] = {{1, 5},   {7, 35},   {13, 65}, {1, 55},   {30, 110}, {15, 67}, {1, 17},
                            {10, 80}, {25, 120}, {1, 9},   {-10, 10}, {40, 120}, {1, 16}};

void require(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<int>(size));
    bool ok = false;
    const double reading = QLocale::c().toDouble(text, &ok);

    for (const auto &range : ranges) {
        double value = -12345;
        const bool accepted = parseScore(text, range[0], range[1], &value);
        if (accepted) {
            require(ok);
            require(std::isfinite(value));
            require(value >= range[0] && value <= range[1]);
            require(value == reading);
        } else {
            require(!ok || !std::isfinite(reading) || reading < range[0] || reading > range[1]);
        }
    }
    return 0;
}
