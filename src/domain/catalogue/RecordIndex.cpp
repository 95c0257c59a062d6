#include "domain/catalogue/RecordIndex.h"

#include "core/Json.h"

void RecordIndex::add(const QJsonValue &records)
{
    const auto addAll = [this](const auto &elements) {
        m_records.reserve(m_records.size() + elements.size());
        for (const auto &element : elements) {
            QJsonObject record = element.toObject();
            const int id = Json::integer(record.value(QLatin1String("id")));
            if (id != 0 || m_idZero == IdZero::Kept)
                m_records.emplace(id, std::move(record));
        }
    };
    // Json::list would sort a record's keys, which an index does not need.
    if (records.isObject())
        addAll(records.toObject());
    else
        addAll(records.toArray());
}
