#include "transport/HttpTransfer.h"

#include "core/WebAddress.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QLoggingCategory>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <algorithm>

namespace {

Q_LOGGING_CATEGORY(lcHttp, "zorvik.http", QtWarningMsg)

constexpr int kMaxRedirects = 5;
constexpr qint64 kChunkBytes = 16 << 10;

/// When a connection drops, Qt silently sends again any body that it can rewind, which would place an order twice.
class OneShotBody : public QIODevice {
public:
    OneShotBody(const QByteArray &bytes, QObject *parent) : QIODevice(parent)
    {
        m_bytes.setData(bytes);
        m_bytes.open(ReadOnly);
        QIODevice::open(ReadOnly | Unbuffered);
    }

    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    qint64 bytesAvailable() const override { return m_bytes.bytesAvailable() + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char *data, qint64 size) override { return m_bytes.atEnd() ? -1 : m_bytes.read(data, size); }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QBuffer m_bytes;
};

bool isSuccess(int status)
{
    return status >= 200 && status < 300;
}

/// Owns every connection, and goes before the application does: Qt cannot close a TLS connection after that.
struct Network : QObject {
    QNetworkAccessManager *manager = new QNetworkAccessManager(this);
};

Network *sharedNetwork()
{
    static QPointer<Network> network;
    if (!network) {
        network = new Network;
        qAddPostRoutine([] { delete network; });
    }
    return network;
}

} // namespace

QString HttpResult::faultCode() const
{
    return QMetaEnum::fromType<Fault>().valueToKey(fault);
}

HttpTransfer *HttpTransfer::get(const QString &url, TransferLimits limits, QObject *parent)
{
    QNetworkRequest request{QUrl(url)};
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(kMaxRedirects);

    auto *transfer = new HttpTransfer(limits, parent);
    if (WebAddress::isValid(request.url()))
        transfer->watch(sharedNetwork()->manager->get(request));
    return transfer;
}

HttpTransfer *HttpTransfer::postJson(const QString &url, const QByteArray &json, TransferLimits limits, QObject *parent)
{
    QNetworkRequest request{QUrl(url)};
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json; charset=UTF-8");
    request.setHeader(QNetworkRequest::ContentLengthHeader, json.size());
    request.setRawHeader("Connection", "close");
    request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);

    auto *transfer = new HttpTransfer(limits, parent);
    if (WebAddress::isValid(request.url())) {
        // A call that cannot be repeated must not meet an idle connection that the server has closed meanwhile. With a
        // manager of its own it always gets a fresh one.
        transfer->m_ownNetwork = new QNetworkAccessManager(sharedNetwork());
        transfer->watch(transfer->m_ownNetwork->post(request, new OneShotBody(json, transfer)));
    }
    return transfer;
}

HttpTransfer::HttpTransfer(TransferLimits limits, QObject *parent) : QObject(parent), m_limits(limits)
{
    m_stallTimer.callOnTimeout(this, [this] { finish(HttpResult::Timeout); });
    const auto begin = [this] {
        if (!m_reply)
            finish(HttpResult::BadAddress);
        else if (!m_isOver)
            emit opened();
    };
    QMetaObject::invokeMethod(this, begin, Qt::QueuedConnection);
}

HttpTransfer::~HttpTransfer()
{
    if (m_reply)
        m_reply->disconnect(this);
    delete m_reply;
    delete m_ownNetwork;
}

void HttpTransfer::cancel()
{
    disconnect();
    release();
}

void HttpTransfer::watch(QNetworkReply *reply)
{
    m_reply = reply;
    m_stallTimer.start(m_limits.timeout);
    connect(sharedNetwork(), &QObject::destroyed, this, &HttpTransfer::cancel);
    connect(reply, &QNetworkReply::uploadProgress, this, [this] { m_stallTimer.start(); });
    connect(reply, &QNetworkReply::metaDataChanged, this, &HttpTransfer::readHeaders);
    connect(reply, &QNetworkReply::readyRead, this, &HttpTransfer::readBody);
    connect(reply, &QNetworkReply::finished, this, &HttpTransfer::complete);
}

void HttpTransfer::readHeaders()
{
    m_stallTimer.start();
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // The headers of a redirect that is being followed say nothing about the answer.
    if (status / 100 == 3 && !m_reply->isFinished())
        return;
    m_bytesTotal = std::max(0LL, m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong());
    if (status != 0 && std::exchange(m_result.status, status) != status)
        emit statusKnown(status);
    if (m_bytesTotal > m_limits.maxBytes)
        finish(HttpResult::TooLarge);
    else
        m_result.body.reserve(m_bytesTotal);
}

void HttpTransfer::readBody()
{
    // In chunks, because Qt inflates a compressed reply as it is read, and a small one can hold gigabytes.
    const qint64 bytesBefore = m_result.body.size();
    while (!m_isOver) {
        char chunk[kChunkBytes];
        const qint64 size = m_reply->read(chunk, kChunkBytes);
        if (size <= 0)
            break;
        m_result.body.append(chunk, size);
        if (m_result.body.size() > m_limits.maxBytes)
            finish(HttpResult::TooLarge);
    }
    if (m_isOver || m_result.body.size() == bytesBefore)
        return;
    m_stallTimer.start();
    emit progressed(m_result.body.size(), m_bytesTotal);
}

void HttpTransfer::complete()
{
    readHeaders();
    readBody();
    if (m_result.status != 0 && !isSuccess(m_result.status))
        finish(HttpResult::BadStatus);
    else if (m_result.status == 0 || m_reply->error() != QNetworkReply::NoError)
        finish(HttpResult::NetworkError);
    else
        finish(HttpResult::NoFault);
}

void HttpTransfer::finish(HttpResult::Fault fault)
{
    if (m_isOver)
        return;
    m_result.fault = fault;
    if (!m_result.isOk()) {
        // Qt's error text holds the address, which may be a bank's.
        qCInfo(lcHttp) << fault << "status" << m_result.status << (m_reply ? m_reply->error() : QNetworkReply::NoError);
        m_result.body.clear();
    }
    release();
    emit finished(m_result);
}

void HttpTransfer::release()
{
    m_isOver = true;
    m_stallTimer.stop();
    // The destructor ends the exchange: aborting a reply from inside one of its own signals is not safe.
    if (m_reply)
        m_reply->disconnect(this);
    deleteLater();
}
