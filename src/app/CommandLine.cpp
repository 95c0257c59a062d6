/*
 * Parses the program's options and applies them one after another. A bad option ends the work with
 * one line on stderr and exit code 2, help and version end it with 0, and an empty result lets the
 * program go on. An option applied before a later one is refused stays applied.
 */
#include "app/CommandLine.h"

#include "core/Config.h"
#include "core/Folders.h"
#include "domain/account/App.h"
#include "platform/simulated/SimulatedDevice.h"

#include <QCommandLineParser>
#include <QDir>
#include <QTextStream>

namespace {

constexpr int kUsageError = 2;

int refuse(const QString &reason)
{
    QTextStream(stderr) << "zorvik: " << reason << '\n';
    return kUsageError;
}

int printHelp(const QList<QCommandLineOption> &options)
{
    QTextStream out(stdout);
    out << "Usage: zorvik [options]\nBrowse a restaurant's menu, order, pay and collect bonuses.\n\nOptions:\n";
    for (const QCommandLineOption &option : options) {
        // The last name is the long one: {"h", "help"} is listed as "--help". Usage is padded to
        // 18 characters, so "--api-url URL", which has 13, gets 5 spaces and the descriptions line
        // up.
        const QString usage = "--" + option.names().last() + ' ' + option.valueName();
        out << "  " << usage.leftJustified(18) << option.description() << '\n';
    }
    return 0;
}

} // namespace

std::optional<int> CommandLine::apply(int argc, char **argv)
{
    const QString devices = SimulatedDevice::names().join(", ");
    const QCommandLineOption apiUrl("api-url", "The ordering server, in place of the edition's.", "URL");
    const QCommandLineOption dataDir("data-dir", "Where everything is stored and cached.", "DIR");
    const QCommandLineOption device("device", "The device to simulate: " + devices + " (the default).", "NAME",
                                    "desktop");
    const QCommandLineOption help({"h", "help"}, "Shows this text.");
    const QCommandLineOption version("version", "Shows the version.");
    const QList<QCommandLineOption> options{apiUrl, dataDir, device, help, version};

    // The program's own name stays in the list, because the parser skips the first entry; without
    // it the first real option would be lost.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    QCommandLineParser parser;
    parser.addOptions(options);
    // Unlike process(), parse() reports an error to its caller instead of ending the program, so
    // the message can take this program's form.
    if (!parser.parse(arguments))
        return refuse(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return refuse("Unexpected argument '" + parser.positionalArguments().first() + "'.");

    // Comes after the checks above, so "--help" next to an unknown option is refused. With both
    // help and version given, help wins.
    if (parser.isSet(help))
        return printHelp(options);
    if (parser.isSet(version)) {
        QTextStream(stdout) << "zorvik " << Config::appVersion() << '\n';
        return 0;
    }
    // Runs without "--device" too, since the option then has its default value, "desktop".
    if (!SimulatedDevice::select(parser.value(device)))
        return refuse("--device takes one of: " + devices + '.');
    if (parser.isSet(apiUrl)) {
        if (!App::isServerAddress(parser.value(apiUrl)))
            return refuse("--api-url takes an http or https address.");
        Config::setApiUrl(parser.value(apiUrl));
    }
    if (parser.isSet(dataDir)) {
        // mkpath creates missing parent folders and also succeeds for a folder that exists
        // already, so the same folder can be given on each start.
        if (parser.value(dataDir).isEmpty() || !QDir().mkpath(parser.value(dataDir)))
            return refuse("--data-dir: the folder '" + parser.value(dataDir) + "' cannot be created.");
        // Has to come before the cache path is read below, or that path would not follow the new
        // root.
        Folders::setRoot(parser.value(dataDir));
        // Qt would keep the views that it has compiled in the user's own cache folder.
        qputenv("QML_DISK_CACHE_PATH", QFile::encodeName(Folders::cache() + "/qmlcache"));
    }
    return std::nullopt;
}
