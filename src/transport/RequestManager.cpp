#include "transport/RequestManager.h"

#include <algorithm>

namespace {

QList<RequestManagerModel> records;

RequestManagerModel *find(const QString &uid)
{
    const auto record = std::ranges::find(records, uid, &RequestManagerModel::uid);
    return record == records.end() ? nullptr : &*record;
}

} // namespace

void RequestManager::registerRequest(const RequestModel &request, QObject *frame, const QString &type,
                                     const QString &status, const QString &url, const QString &requestMethod)
{
    if (!find(request.uid))
        records.append({request, frame, type, status, url, requestMethod});
}

void RequestManager::remove(const QString &uid)
{
    records.removeIf([&uid](const RequestManagerModel &record) { return record.uid() == uid; });
}

void RequestManager::removeByType(const QString &type)
{
    const auto record = std::ranges::find(records, type, &RequestManagerModel::type);
    if (record != records.end())
        records.erase(record);
}

void RequestManager::clear()
{
    records.clear();
}

void RequestManager::setRecordState(const QString &uid, const QString &state)
{
    if (RequestManagerModel *record = find(uid))
        record->state = state;
}

std::optional<RequestManagerModel> RequestManager::getRecord(const QString &uid)
{
    const RequestManagerModel *record = find(uid);
    return record ? std::optional(*record) : std::nullopt;
}

std::optional<RequestModel> RequestManager::getRequest(const QString &uid)
{
    const RequestManagerModel *record = find(uid);
    return record ? std::optional(record->request) : std::nullopt;
}

QList<RequestManagerModel> RequestManager::requests()
{
    return records;
}

std::optional<QString> RequestManager::checkRequest(const QString &service, const QString &method)
{
    for (const RequestManagerModel &record : std::as_const(records)) {
        if (record.request.service == service && record.request.method == method)
            return record.uid();
    }
    return std::nullopt;
}
