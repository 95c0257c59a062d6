#pragma once

#include "transport/TransferLimits.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

class QNetworkAccessManager;
class QNetworkReply;

/// How a transfer ended.
struct HttpResult {
    Q_GADGET

public:
    enum Fault { NoFault, BadAddress, NetworkError, BadStatus, Timeout, TooLarge };
    Q_ENUM(Fault)

    Fault fault = NoFault;
    /// 0 when none arrived.
    int status = 0;
    /// Empty after a fault.
    QByteArray body;

    bool isOk() const { return fault == NoFault; }
    /// The name of the fault.
    QString faultCode() const;
};

/// One HTTP exchange, and the only way by which the app fetches anything. Addresses come from the server, so it speaks
/// only http and https, verifies certificates and keeps to its limits. It reports from the event loop only, and deletes
/// itself once finished or cancelled.
class HttpTransfer : public QObject {
    Q_OBJECT

public:
    /// Follows redirects, except from https to http.
    static HttpTransfer *get(const QString &url, TransferLimits limits, QObject *parent);
    /// Reaches the server at most once, and follows no redirect.
    static HttpTransfer *postJson(const QString &url, const QByteArray &json, TransferLimits limits, QObject *parent);

    ~HttpTransfer() override;

    /// No signal follows. May be called from any of them.
    void cancel();

signals:
    void opened();
    void statusKnown(int status);
    /// `bytesTotal` is 0 while unknown.
    void progressed(qint64 bytesLoaded, qint64 bytesTotal);
    void finished(const HttpResult &result);

private:
    HttpTransfer(TransferLimits limits, QObject *parent);

    void watch(QNetworkReply *reply);
    void readHeaders();
    void readBody();
    void complete();
    void finish(HttpResult::Fault fault);
    void release();

    TransferLimits m_limits;
    QTimer m_stallTimer;
    QPointer<QNetworkAccessManager> m_ownNetwork;
    QPointer<QNetworkReply> m_reply;
    HttpResult m_result;
    qint64 m_bytesTotal = 0;
    bool m_isOver = false;
};
