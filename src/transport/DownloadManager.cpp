/*
 * Downloads a list of addresses one at a time, in order, and reports the steps through `reported`.
 * The address in progress stays first in `m_stack` until it succeeds. A failure leaves it there
 * and stops the run; the next `load` begins with it again.
 */
#include "transport/DownloadManager.h"

#include "transport/HttpTransfer.h"

void DownloadManager::load(const QStringList &sources)
{
    m_stack += sources;
    // Counts what is left as well: 2 waiting and 3 new make 5, and the index starts again from 1.
    m_batchTotal = static_cast<int>(m_stack.size());
    startNext();
}

void DownloadManager::clear()
{
    // The member is emptied before the cancel, so nothing that runs during it finds the old
    // transfer.
    if (m_transfer)
        std::exchange(m_transfer, nullptr)->cancel();
    m_stack.clear();
}

void DownloadManager::startNext()
{
    if (m_transfer || m_stack.isEmpty())
        return;
    const QString source = m_stack.first();
    m_transfer = HttpTransfer::get(source, TransferLimits::download, this);
    connect(m_transfer, &HttpTransfer::opened, this,
            [this, source] { emit reported({.type = DownloadEvent::OPEN, .source = source}); });
    connect(m_transfer, &HttpTransfer::statusKnown, this, [this, source](int status) {
        emit reported({.type = DownloadEvent::STATUS, .source = source, .status = status});
    });
    connect(m_transfer, &HttpTransfer::progressed, this, [this, source](qint64 loaded, qint64 total) {
        emit reported({.type = DownloadEvent::PROGRESS, .source = source, .bytesLoaded = loaded, .bytesTotal = total});
    });
    connect(m_transfer, &HttpTransfer::finished, this, &DownloadManager::finish);
}

void DownloadManager::finish(const HttpResult &result)
{
    // Cleared before reporting, so that a listener's `load` can start a transfer.
    m_transfer = nullptr;
    if (!result.isOk()) {
        emit reported(
            {.type = DownloadEvent::ERROR, .source = m_stack.first(), .id = result.fault, .text = result.faultCode()});
        return;
    }
    const QString source = m_stack.takeFirst();
    // With 4 in the batch and 3 left, the index is 1 and `loaded` is 25.
    const int index = m_batchTotal - static_cast<int>(m_stack.size());
    emit reported({.type = DownloadEvent::COMPLETE,
                   .source = source,
                   .byteArray = result.body,
                   .total = m_batchTotal,
                   .index = index,
                   .loaded = 100.0 * index / m_batchTotal});
    // Does nothing if a listener's `load` has already started the next one.
    startNext();
}
