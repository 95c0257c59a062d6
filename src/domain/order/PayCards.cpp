/*
 * Fills the shared card list from JSON, one card per entry; each call replaces the former list.
 */
#include "domain/order/PayCards.h"

#include "core/Json.h"

void PayCards::setItems(const QJsonValue &entries)
{
    m_items.clear();
    for (const QJsonValue &entry : Json::list(entries))
        m_items.append(getModel(entry));
}

PayCard PayCards::getModel(const QJsonValue &entry)
{
    return {.id = Json::text(entry["id"]), .name = Json::text(entry["name"])};
}
