/*
 * Keeps one card list for the whole program, which items() lends by reference, so setItems changes
 * what holders see.
 */
#pragma once

#include <QJsonValue>
#include <QList>

struct PayCard {
    QString id;
    QString name;
};

/// The signed-in guest's saved bank cards.
class PayCards {
public:
    static const QList<PayCard> &items() { return m_items; }
    static void setItems(const QJsonValue &entries);

    static PayCard getModel(const QJsonValue &entry);

private:
    static inline QList<PayCard> m_items;
};
