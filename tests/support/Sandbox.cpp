/*
 * Runs the sandbox server as a child process and steers it from a test over plain HTTP. The public
 * methods that ask or change something are thin wrappers around command(), which posts its
 * arguments as JSON to "/control/NAME" and returns the "result" member of the answer. command()
 * relies on fetch(), which opens one blocking socket per call. The base of these addresses is the
 * origin, read from the child's first line of output or handed to the second constructor. The
 * destructor asks for the remaining violations before it kills the child, since a dead server
 * could not answer.
 */
#include "support/Sandbox.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkProxy>
#include <QProcess>
#include <QTcpSocket>
#include <QUrl>

#include <gtest/gtest.h>

#include <csignal>
#include <stdexcept>
#include <sys/prctl.h>

namespace {

constexpr int kPatienceMs = 60'000;
constexpr int kHttpOk = 200;

QList<QJsonObject> recordsOf(const QJsonValue &list)
{
    // A value that is no array gives an empty list, and an entry that is no object becomes an
    // empty record, so a failed command yields nothing rather than a crash.
    QList<QJsonObject> records;
    for (const QJsonValue entry : list.toArray())
        records << entry.toObject();
    return records;
}

// Adds to a copy of the fault's record what it shall hit: failNext() sets "target", failExchange()
// sets "exchange". Fault::drop() aimed at "tile" becomes {"kind": "drop", "value": null, "target":
// "tile"}.
QJsonObject aimed(const Fault &fault, const QString &key, const QJsonValue &value)
{
    QJsonObject record = fault.toJson();
    record[key] = value;
    return record;
}

} // namespace

Sandbox::Sandbox(const QString &scenario) : m_process(std::make_unique<QProcess>())
{
    // Only the error output is passed through. Standard output stays a pipe, because the origin is
    // read from it below.
    m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // A test that crashes must not leave its server behind.
    m_process->setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    m_process->start(SANDBOX_PROGRAM, {"--control", "--sms-code", kSmsCode, "--scenario", scenario});
    // Waits for a whole line, as a first chunk may end in the middle of the address. Each wait has
    // the full 60 seconds again, but ends early when the process fails to start or exits.
    while (!m_process->canReadLine()) {
        if (!m_process->waitForReadyRead(kPatienceMs))
            throw std::runtime_error("The sandbox did not start");
    }
    m_origin = QUrl(m_process->readLine().trimmed()).toString(QUrl::RemovePath);
    // Nobody reads the output from here on, and QProcess would otherwise keep collecting it in
    // memory.
    m_process->closeReadChannel(QProcess::StandardOutput);
}

// m_process stays null, which tells the destructor neither to kill the server nor to ask for
// violations.
Sandbox::Sandbox(const QUrl &origin) : m_origin(origin.toString()) {}

Sandbox::~Sandbox()
{
    if (!m_process)
        return;
    for (const QString &violation : takeViolations())
        ADD_FAILURE() << "The sandbox refused a malformed request: " << violation.toStdString();
    m_process->kill();
    // Lets the killed child end before its QProcess is destroyed.
    m_process->waitForFinished();
}

// Runs the program once more, as a separate process, and blocks until it ends. A program that
// cannot start or that crashes gives a negative code, so it counts as failure like any exit code
// but 0.
bool Sandbox::writeLargeAccountData(const QString &path, int productCount)
{
    const QStringList arguments{"--products", QString::number(productCount), "--write-account-data", path};
    return QProcess::execute(SANDBOX_PROGRAM, arguments) == 0;
}

QList<QJsonObject> Sandbox::requests(const QString &method) const
{
    QList<QJsonObject> envelopes;
    for (const QJsonObject &exchange : exchanges(method)) {
        if (exchange.contains("request"))
            envelopes << exchange["request"].toObject();
    }
    return envelopes;
}

QJsonObject Sandbox::lastData(const QString &method) const
{
    const QList<QJsonObject> envelopes = requests(method);
    EXPECT_FALSE(envelopes.isEmpty()) << "The sandbox has received no " << method.toStdString();
    // EXPECT_FALSE does not stop the function. With no envelopes the index is -1, for which
    // value() returns an empty record instead of reading outside the list.
    return envelopes.value(envelopes.size() - 1).value("data").toObject();
}

QList<QJsonObject> Sandbox::exchanges(const QString &target) const
{
    return recordsOf(command("exchanges", {{"target", target}}));
}

QList<QJsonObject> Sandbox::orders() const
{
    return recordsOf(command("orders"));
}

QJsonObject Sandbox::order(int id) const
{
    return command("order", {{"order", id}}).toObject();
}

QJsonObject Sandbox::holder() const
{
    return command("holder").toObject();
}

QJsonObject Sandbox::accountData(int ownerId) const
{
    return command("accountData", {{"owner", ownerId}}).toObject();
}

QStringList Sandbox::takeViolations()
{
    return command("takeViolations").toVariant().toStringList();
}

void Sandbox::failNext(const QString &target, const Fault &fault)
{
    command("planFault", aimed(fault, "target", target));
}

void Sandbox::failExchange(int number, const Fault &fault)
{
    command("planFault", aimed(fault, "exchange", number));
}

void Sandbox::clearFaults()
{
    command("clearFaults");
}

int Sandbox::stalledCount() const
{
    return command("stalledCount").toInt();
}

void Sandbox::release()
{
    command("release");
}

void Sandbox::goDown()
{
    command("setDown", {{"isDown", true}});
}

void Sandbox::goUp()
{
    command("setDown", {{"isDown", false}});
}

void Sandbox::expireTokens()
{
    command("expireTokens");
}

void Sandbox::setSmsCode(const QString &code)
{
    command("setSmsCode", {{"code", code}});
}

void Sandbox::refuseRefresh()
{
    command("refuseRefresh");
}

void Sandbox::patchHolder(const QJsonObject &patch)
{
    command("patchHolder", {{"patch", patch}});
}

void Sandbox::patchOwner(int ownerId, const QJsonObject &patch)
{
    command("patchOwner", {{"owner", ownerId}, {"patch", patch}});
}

void Sandbox::keepOwners(const QList<int> &ownerIds)
{
    QJsonArray ids;
    for (const int id : ownerIds)
        ids << id;
    command("keepOwners", {{"owners", ids}});
}

void Sandbox::patchAccountData(int ownerId, const QJsonObject &patch)
{
    command("patchAccountData", {{"owner", ownerId}, {"patch", patch}});
}

void Sandbox::patchNotifications(const QJsonObject &patch)
{
    command("patchNotifications", {{"patch", patch}});
}

void Sandbox::patchRules(const QJsonObject &patch)
{
    command("patchRules", {{"patch", patch}});
}

void Sandbox::setPayment(int orderId, const QString &payment)
{
    command("setPayment", {{"order", orderId}, {"payment", payment}});
}

QJsonObject Sandbox::signIn(const QString &phone)
{
    return command("signIn", {{"phone", phone}}).toObject();
}

// A blocking socket, because waiting in an event loop would let the app run on in the middle of a test's step.
Sandbox::HttpResult Sandbox::fetch(const QString &url, const std::optional<QByteArray> &body) const
{
    const QUrl address(url);
    // An absent body and an empty one both send no content. The optional itself decides the method
    // below, so an empty body still makes a POST.
    const QByteArray content = body.value_or("");
    QTcpSocket socket;
    // Keeps a proxy set for the whole application out of this exchange.
    socket.setProxy(QNetworkProxy::NoProxy);
    socket.connectToHost(address.host(), address.port());
    socket.write((body ? "POST " : "GET ") + address.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority) +
                 " HTTP/1.1\r\nConnection: close\r\nContent-Type: application/json\r\nContent-Length: " +
                 QByteArray::number(content.size()) + "\r\n\r\n" + content);

    QByteArray reply;
    // The reply ends when the server hangs up, as "Connection: close" asks, or when nothing new
    // comes for 60 seconds. Its Content-Length is not looked at.
    while (socket.waitForReadyRead(kPatienceMs))
        reply += socket.readAll();
    const QByteArray endOfHeaders = "\r\n\r\n";
    if (!reply.contains(endOfHeaders))
        return {};
    // In "HTTP/1.1 200 OK" the first space is at index 8, so the three characters from index 9 are
    // the status, 200.
    return {reply.mid(reply.indexOf(' ') + 1, 3).toInt(), reply.mid(reply.indexOf(endOfHeaders) + endOfHeaders.size())};
}

QJsonValue Sandbox::command(const QString &name, const QJsonObject &arguments) const
{
    const HttpResult result = fetch(m_origin + "/control/" + name, QJsonDocument(arguments).toJson());
    // A bad status fails the test but does not end it. A body that is no JSON object then gives an
    // undefined value, which the callers turn into an empty record, an empty list or 0.
    EXPECT_EQ(result.status, kHttpOk) << "The sandbox did not do " << name.toStdString() << ": "
                                      << result.body.toStdString();
    return QJsonDocument::fromJson(result.body).object().value("result");
}
