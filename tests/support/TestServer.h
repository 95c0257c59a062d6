#pragma once

#include <QHash>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

#include <deque>
#include <functional>

/// An HTTP server on loopback that runs in the test's own event loop. It answers the paths that it was told to serve;
/// every other request waits until the test answers it, well or badly.
class TestServer {
public:
    /// One request, read in full, and the way to answer it.
    struct Exchange {
        QByteArray method;
        QByteArray path;
        /// By lower-case name.
        QHash<QByteArray, QByteArray> headers;
        QByteArray body;
        QPointer<QTcpSocket> socket;

        /// Leaves the connection open. Each of `extraHeaders` ends in "\r\n".
        void reply(const QByteArray &content, int status = 200, const QByteArray &extraHeaders = {}) const;
        void redirect(const QString &url, int status = 302) const;
        void write(const QByteArray &rawBytes) const;
        void close() const;
        bool isOpen() const;
    };

    TestServer();

    QString url(const QString &path = "/") const;
    void serve(const QByteArray &path, const QByteArray &content, int status = 200);
    /// Called for each request to a path that is not served.
    void setHandler(std::function<void(const Exchange &)> handler) { m_handler = std::move(handler); }

    /// Waits for the request with this number, counted from 0. Fails the test when it does not come.
    Exchange request(size_t index);
    size_t requestCount() const { return m_exchanges.size(); }
    /// Of all requests so far, in order.
    QStringList paths() const;

private:
    void read(QTcpSocket *socket);

    std::deque<Exchange> m_exchanges;
    QHash<QByteArray, std::pair<QByteArray, int>> m_served;
    std::function<void(const Exchange &)> m_handler;
    QTcpServer m_server;
};
