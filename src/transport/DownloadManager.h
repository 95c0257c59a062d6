#pragma once

#include <QObject>
#include <QStringList>

class HttpTransfer;
struct HttpResult;

/// One step of a download. Each transfer ends in one COMPLETE or one ERROR.
struct DownloadEvent {
    enum Type { OPEN, STATUS, PROGRESS, COMPLETE, ERROR };

    Type type = OPEN;
    /// The address being fetched.
    QString source;

    /// STATUS.
    int status = 0;

    /// PROGRESS. The total is 0 while unknown.
    qint64 bytesLoaded = 0;
    qint64 bytesTotal = 0;

    /// COMPLETE: the file, its place in the batch counted from 1, and the percentage of the batch that is done.
    QByteArray byteArray;
    int total = 0;
    int index = 0;
    double loaded = 0;

    /// ERROR: the number and the name of an HttpResult::Fault.
    int id = 0;
    QString text;
};

/// Downloads files one after another. A failure stops the queue with the failed address still first.
class DownloadManager : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    /// Appends the addresses and starts the queue, also after a failure.
    void load(const QStringList &sources);
    /// Drops the queue. The transfer in progress reports nothing more.
    void clear();

    QStringList stack() const { return m_stack; }

signals:
    void reported(const DownloadEvent &event);

private:
    void startNext();
    void finish(const HttpResult &result);

    QStringList m_stack;
    int m_batchTotal = 0;
    HttpTransfer *m_transfer = nullptr;
};
