// How long the built app takes to show its main screen, and how much memory it needs there, against an empty window.

#include "Measure.h"
#include "support/Sandbox.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QProcess>
#include <QTemporaryDir>

namespace {

constexpr int kPairs = 9;
constexpr int kMemoryPairs = 3;
constexpr double kPrescribedWaitMs = 150;
// Long enough for the home tab to fill and for its pictures to arrive.
constexpr int kSettleMs = 3000;

/// A program that reports its frames through Qt's own log.
class Run {
public:
    Run(const QString &program, const QStringList &arguments)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_LOGGING_RULES", "zorvik.navigation.info=true;qt.scenegraph.time.render*.debug=true");
        environment.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
        m_process.setProcessEnvironment(environment);
        m_process.setReadChannel(QProcess::StandardError);
        m_sinceStart.start();
        m_process.start(program, arguments);
    }

    ~Run()
    {
        m_process.kill();
        m_process.waitForFinished();
    }

    void waitForLine(const char *part)
    {
        do {
            while (!m_process.canReadLine()) {
                if (!m_process.waitForReadyRead())
                    qFatal("The program never logged \"%s\"", part);
            }
        } while (!m_process.readLine().contains(part));
    }

    /// Gives the time since the process was started.
    double waitForFrame()
    {
        // An earlier frame may still be on its way, so the next one is followed from its beginning. The render thread
        // also reports turns in which it drew nothing; only the renderer's own line proves a picture.
        for (const char *step : {"polishAndSync: start", "syncAndRender: start", "time in renderer", "frame rendered"})
            waitForLine(step);
        return static_cast<double>(m_sinceStart.nsecsElapsed()) / 1e6;
    }

    double peakMemoryAtRest()
    {
        m_process.waitForFinished(kSettleMs);
        return Measure::memoryOf(static_cast<pid_t>(m_process.processId()), "VmHWM");
    }

private:
    QProcess m_process;
    QElapsedTimer m_sinceStart;
};

} // namespace

int main(int argc, char **argv)
{
    const QCoreApplication application(argc, argv);
    Sandbox sandbox("one-restaurant");
    sandbox.patchNotifications({{"items", QJsonArray()}});
    const QTemporaryDir data;
    QFile defaults(data.filePath("userdefaults"));
    defaults.open(QIODevice::WriteOnly);
    defaults.write(R"({"locale": "en_US"})");
    defaults.close();

    const auto startApp = [&] {
        auto run = std::make_unique<Run>(
            APP_PROGRAM, QStringList{"--api-url", sandbox.apiUrl(), "--data-dir", data.path(), "--device", "android"});
        run->waitForLine("Showing mainScreen");
        return run;
    };
    const auto startEmpty = [] { return std::make_unique<Run>(EMPTY_WINDOW_PROGRAM, QStringList()); };

    // The pair that warms the caches also downloads the account data.
    Measure::Report report;
    report.add("start_ratio",
               Measure::medianRatio(
                   kPairs, [&] { return startApp()->waitForFrame() - kPrescribedWaitMs; },
                   [&] { return startEmpty()->waitForFrame(); }),
               2);
    report.add("memory_ratio",
               Measure::medianRatio(
                   kMemoryPairs, [&] { return startApp()->peakMemoryAtRest(); },
                   [&] { return startEmpty()->peakMemoryAtRest(); }),
               1.5);
    if (sandbox.count(Sandbox::kArchive) != 1)
        qFatal("The app did not start from its cached data");
    return report.exitCode();
}
