#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QList>

/// One bonus transaction.
struct MLoyalty {
    QString created = QStringLiteral("0000-00-00 00:00:00");
    /// Milliseconds since 1970.
    double createdValue = 0;
    QDateTime createdDate = QDateTime::fromMSecsSinceEpoch(0);
    QString description;
    int id = 0;
    /// 0 for a deduction, anything else for an accrual.
    int operation = 0;
    QString title;
    int type = 0;
    int value = 0;

    static MLoyalty fromJson(const QJsonObject &record);
};

/// The signed-in guest's bonus balance and its history.
class LoyaltyManager {
public:
    static LoyaltyManager &shared();

    const QList<MLoyalty> &items() const { return m_items; }
    /// Replaces the history.
    void add(const QJsonValue &records);

    int total() const { return m_total; }
    void setTotal(int total) { m_total = total; }

    /// Forgets the history; the balance stays.
    void clear() { m_items.clear(); }

private:
    QList<MLoyalty> m_items;
    int m_total = 0;
};
