/*
 * Steers Qt's scaling through environment variables, in two stages around the creation of the
 * application. useWholeScaleFactors rewrites the requested factors before Qt reads them;
 * fitScaleToScreen then measures the primary screen and, if the window is too large, sets a
 * smaller factor and replaces the process with a new start of the program.
 */
#include "app/screen_scale.h"

#include "platform/zoom.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStringList>

#include <cmath>
#include <unistd.h>

namespace {

// Marks the second start, so that there is no third.
constexpr char RestartedMark[] = "KELVARO_SCALE_FITTED";

// Text that is no number passes unchanged; anything below 1 is raised to 1.
QString wholeFactor(const QString& factor)
{
    bool ok = false;
    const double value = factor.toDouble(&ok);
    return ok ? QString::number(std::max(1.0, std::floor(value))) : factor;
}

} // namespace

void useWholeScaleFactors()
{
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
            Qt::HighDpiScaleFactorRoundingPolicy::Floor);
    qunsetenv("QT_SCALE_FACTOR_ROUNDING_POLICY");
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        qputenv("QT_SCALE_FACTOR", wholeFactor(qEnvironmentVariable("QT_SCALE_FACTOR")).toUtf8());
    if (qEnvironmentVariableIsSet("QT_SCREEN_SCALE_FACTORS")) {
        // "1.25;2" or "eDP-1=1.25;HDMI-1=2"
        QStringList factors = qEnvironmentVariable("QT_SCREEN_SCALE_FACTORS").split(';');
        for (QString& entry : factors) {
            const auto equals = entry.indexOf('=');
            entry = equals < 0 ? wholeFactor(entry)
                               : entry.left(equals + 1) + wholeFactor(entry.mid(equals + 1));
        }
        qputenv("QT_SCREEN_SCALE_FACTORS", factors.join(';').toUtf8());
    }
}

void fitScaleToScreen(QSize size, char** argv)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen || qEnvironmentVariableIsSet(RestartedMark))
        return;
    const double factor = screen->devicePixelRatio();
    const QSize room = screen->availableGeometry().size() * factor; // device pixels
    const QSize needed = size + FrameAllowance;
    int fitting = int(factor);
    // A needed width of 1000 at factor 3 takes 3000 device pixels; with room for 2400 the factor
    // drops to 2, if the height fits too. It stops at 1 even when that is too large.
    while (fitting > 1
           && (needed.width() * fitting > room.width()
               || needed.height() * fitting > room.height()))
        --fitting;
    if (fitting == int(factor))
        return;
    QStringList factors;
    for (int i = 0; i < QGuiApplication::screens().size(); ++i)
        factors << QString::number(fitting);
    qputenv("QT_SCREEN_SCALE_FACTORS", factors.join(';').toUtf8());
    qunsetenv("QT_SCALE_FACTOR");
    qputenv(RestartedMark, "1");
    // execv returns only on failure; the program then carries on at its present scale.
    execv("/proc/self/exe", argv);
}
