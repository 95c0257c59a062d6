#include "domain/catalogue/PaysystemsManager.h"

#include "core/Config.h"
#include "core/Json.h"

MPaysystem MPaysystem::fromJson(const QJsonObject &record)
{
    return {.id = record.contains(u"id") ? Json::integer(record[u"id"]) : Config::paysytem_cash,
            .name = Json::text(record[u"name"])};
}

QJsonObject MPaysystem::toJson() const
{
    return {{"id", id}, {"name", name}};
}

PaysystemsManager &PaysystemsManager::shared()
{
    static PaysystemsManager instance;
    return instance;
}

void PaysystemsManager::setItems(const QJsonValue &list)
{
    clear();
    for (const QJsonValue entry : Json::list(list)) {
        const int bareId = Json::integer(entry);
        const MPaysystem paysystem =
            entry.isObject() ? MPaysystem::fromJson(entry.toObject()) : MPaysystem{bareId, getDefaultName(bareId)};
        if (paysystem.id == Config::paysytem_cash || paysystem.id == Config::paysystem_sber) {
            m_items.append(paysystem);
            m_index.insert(paysystem.id, paysystem);
        }
    }
}

void PaysystemsManager::clear()
{
    m_items.clear();
    m_index.clear();
}

QString PaysystemsManager::getDefaultName(int id)
{
    return id == Config::paysytem_cash ? QStringLiteral("Наличные") : QStringLiteral("Карта онлайн");
}
