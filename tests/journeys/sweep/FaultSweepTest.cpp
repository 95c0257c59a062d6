#include "PersistentGuest.h"

#include "transport/TransferLimits.h"
#include "ui/web/WebPage.h"

#include <QProcess>
#include <QRegularExpression>
#include <QThreadPool>
#include <QTimer>

using namespace std::chrono_literals;

// A case is named TARGET_OCCURRENCE_FAULT, such as "CreateOrder_2_droppedAfter". Exchanges race, so only their order
// within one target is the same in every run.

namespace {

/// A regular expression that picks the cases of the whole sweep; "all" picks every one.
constexpr char kSweep[] = "ZORVIK_SWEEP";
/// The one case that a process of the whole sweep plays.
constexpr char kCase[] = "ZORVIK_SWEEP_CASE";

const QMap<QString, Fault> kFaults{
    {"dropped", Fault::drop()},
    {"droppedAfter", Fault::drop().carriedOut()},
    {"stalled", Fault::stall()},
    {"stalledAfter", Fault::stall().carriedOut()},
    {"garbage", Fault::garbage("<html><title>" + PersistentGuest::kErrorPageTitle + "</title>Try later")},
    {"s152", Fault::reply("s152")},
};

bool isWebPage(const QString &target)
{
    return target == Sandbox::kBankPage || target == Sandbox::kPaymentResult;
}

std::chrono::milliseconds &timeoutOf(const QString &target)
{
    if (isWebPage(target))
        return WebPage::timeout;
    if (target == Sandbox::kArchive)
        return TransferLimits::download.timeout;
    return target == Sandbox::kPicture ? TransferLimits::picture.timeout : TransferLimits::reply.timeout;
}

QStringList casesOf(const QList<QJsonObject> &exchanges)
{
    QStringList cases;
    QHash<QString, int> occurrences;
    for (const QJsonObject &exchange : exchanges) {
        const QString target = exchange["target"].toString();
        const QString prefix = QString("%1_%2_").arg(target).arg(++occurrences[target]);
        // A download changes nothing on the server, and has no result code.
        QStringList faults{"dropped", "stalled", "garbage"};
        if (exchange.contains("request") || exchange["path"].toString().endsWith("/pay"))
            faults << "droppedAfter"
                   << "stalledAfter";
        if (exchange.contains("request"))
            faults << "s152";
        for (const QString &fault : std::as_const(faults))
            cases.append(prefix + fault);
    }
    return cases;
}

void playInOwnProcess(const QString &name)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(kCase, name);
    QProcess run;
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=FaultSweep.Whole"});
    const bool hasPassed = run.waitForFinished(300'000) && run.exitStatus() == QProcess::NormalExit && !run.exitCode();
    const QString output = run.readAll();
    if (hasPassed)
        std::cout << (name + ' ' + QRegularExpression("Story.*").match(output).captured() + '\n').toStdString()
                  << std::flush;
    else
        ADD_FAILURE() << name.toStdString() << " failed:\n" << output.toStdString();
}

class FaultSweep : public PersistentGuest {
protected:
    void play(const QString &name)
    {
        const QString target = name.section('_', 0, 0);
        const int occurrence = name.section('_', 1, 1).toInt();
        const QString fault = name.section('_', 2);
        if (fault.startsWith("stalled"))
            lowerUntilStalled(timeoutOf(target), isWebPage(target) ? 8s : 2s);
        sandbox().failNext(target, kFaults.find(fault)->after(occurrence - 1));

        orderAndPayByCard();
        // How many pictures pass by, and whether the web view asks for the result before it is closed, is up to timing.
        if (target != Sandbox::kPicture && target != Sandbox::kPaymentResult && target != Sandbox::kPage)
            EXPECT_GE(sandbox().count(target), occurrence) << "The fault was never met";
    }

private:
    // On a loaded machine an innocent exchange may run into the limit too, which the guest takes like any other fault.
    // A transfer keeps the limit that it began with, so the usual one comes back as soon as the stall has been met.
    void lowerUntilStalled(std::chrono::milliseconds &limit, std::chrono::milliseconds lowered)
    {
        m_stallWatch.callOnTimeout([this, &limit, usual = std::exchange(limit, lowered)] {
            if (sandbox().stalledCount() > 0) {
                limit = usual;
                m_stallWatch.stop();
            }
        });
        m_stallWatch.start(500ms);
    }

    QTimer m_stallWatch;
};

class FaultSweepShare : public FaultSweep, public testing::WithParamInterface<const char *> {};

} // namespace

TEST_P(FaultSweepShare, EndsWithOnePayment)
{
    play(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Fixed, FaultSweepShare,
                         testing::Values("GetObjects_1_s152", "archive_1_stalled", "RefreshToken_1_droppedAfter",
                                         "CreateOrder_2_droppedAfter", "GetPaymentInfo_1_dropped",
                                         "GetPaymentForm_1_garbage", "bank_2_droppedAfter"),
                         [](const auto &each) { return each.param; });

TEST_F(FaultSweep, Whole)
{
    if (qEnvironmentVariableIsSet(kCase))
        return play(qEnvironmentVariable(kCase));
    if (!qEnvironmentVariableIsSet(kSweep))
        GTEST_SKIP() << "Takes many minutes: scripts/fault-sweep runs it";

    orderAndPayByCard();
    ASSERT_FALSE(HasFailure());
    const QString wanted = qEnvironmentVariable(kSweep);
    const QStringList cases = casesOf(sandbox().exchanges()).filter(QRegularExpression(wanted == "all" ? "." : wanted));
    std::cout << cases.size() << " cases" << std::endl;

    QThreadPool pool;
    if (const int level = qEnvironmentVariableIntValue("CTEST_PARALLEL_LEVEL"); level > 0)
        pool.setMaxThreadCount(level);
    for (const QString &name : cases)
        pool.start([name] { playInOwnProcess(name); });
    pool.waitForDone();
}
