/*
 * Answers HTTP requests inside the test's own event loop and records each one that has arrived in
 * full. A new socket is connected to read(), which parses a request, appends it to m_exchanges and
 * then answers it from m_served or passes it to the handler. If neither applies, the test fetches
 * the exchange with request() and answers through its socket whenever it likes. Since all this
 * happens in the event loop, a test that blocks the loop gets no requests.
 */
#include "support/TestServer.h"

#include "support/TestSupport.h"

void TestServer::Exchange::reply(const QByteArray &content, int status, const QByteArray &extraHeaders) const
{
    // The length tells the client where the content ends, as the connection is not closed.
    write("HTTP/1.1 " + QByteArray::number(status) + " Status\r\nContent-Length: " +
          QByteArray::number(content.size()) + "\r\n" + extraHeaders + "\r\n" + content);
}

void TestServer::Exchange::redirect(const QString &url, int status) const
{
    reply("Moved", status, "Location: " + url.toUtf8() + "\r\n");
}

void TestServer::Exchange::write(const QByteArray &rawBytes) const
{
    if (isOpen())
        socket->write(rawBytes);
}

void TestServer::Exchange::close() const
{
    if (isOpen())
        socket->disconnectFromHost();
}

bool TestServer::Exchange::isOpen() const
{
    // The pointer becomes null once the socket is deleted, so an answer that comes too late does
    // nothing.
    return socket && socket->state() == QAbstractSocket::ConnectedState;
}

TestServer::TestServer()
{
    EXPECT_TRUE(m_server.listen(QHostAddress::LocalHost));
    QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
        // One signal may stand for several waiting connections, hence the loop.
        while (QTcpSocket *socket = m_server.nextPendingConnection())
            QObject::connect(socket, &QTcpSocket::readyRead, &m_server, [this, socket] { read(socket); });
    });
}

QString TestServer::url(const QString &path) const
{
    return "http://127.0.0.1:" + QString::number(m_server.serverPort()) + path;
}

void TestServer::serve(const QByteArray &path, const QByteArray &content, int status)
{
    m_served.insert(path, {content, status});
}

TestServer::Exchange TestServer::request(size_t index)
{
    if (waitUntil([&] { return m_exchanges.size() > index; }))
        return m_exchanges[index];
    // The failure is recorded and an empty exchange returned. It has no socket, so replying to it
    // does nothing.
    ADD_FAILURE() << "Request " << index << " did not come";
    return {};
}

QStringList TestServer::paths() const
{
    QStringList result;
    for (const Exchange &exchange : m_exchanges)
        result.append(exchange.path);
    return result;
}

void TestServer::read(QTcpSocket *socket)
{
    // Peeking leaves the bytes in the socket. An incomplete request is thus parsed again from its
    // start when more data arrives.
    const QByteArray received = socket->peek(socket->bytesAvailable());
    const qsizetype headEnd = received.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return;

    // Splitting at '\n' leaves a '\r' at the end of each line, which trimmed() removes from the
    // header values.
    QByteArrayList lines = received.first(headEnd).split('\n');
    const QByteArrayList requestLine = lines.takeFirst().split(' ');
    Exchange exchange{.method = requestLine.value(0), .path = requestLine.value(1), .socket = socket};
    for (const QByteArray &line : lines) {
        const qsizetype colon = line.indexOf(':');
        exchange.headers.insert(line.left(colon).toLower(), line.mid(colon + 1).trimmed());
    }
    const qsizetype bodyStart = headEnd + 4;
    // With the head ending at 80 and a content-length of 10, the body starts at 84 and the request
    // is 94 bytes long. A missing header counts as 0.
    const qsizetype length = bodyStart + exchange.headers.value("content-length").toInt();
    if (received.size() < length)
        return;
    exchange.body = socket->read(length).mid(bodyStart);
    // Recorded before it is answered, so a handler already finds it in paths() and requestCount().
    m_exchanges.push_back(exchange);

    // The path is compared whole, query included: serving "/a" does not answer "/a?b=1".
    if (const auto served = m_served.constFind(exchange.path); served != m_served.cend())
        exchange.reply(served->first, served->second);
    else if (m_handler)
        m_handler(exchange);
}
