#pragma once

#include "domain/order/MOrderCheck.h"

#include <QStringList>

#include <optional>

/// The server's latest check, and how the guest has chosen to pay it.
class CurrentCheckManager {
public:
    static CurrentCheckManager &shared();

    /// Takes the data of a check reply, and starts over with the first pay system on offer and no change.
    void add(const QJsonObject &data);
    /// The chosen pay system stays.
    void clear();

    const MDelivery &delivery() const { return m_check.delivery; }
    const QList<MPaysystem> &paysystems() const { return m_check.paysystems; }
    const MOrderPrices &prices() const { return m_check.prices; }
    const QList<MOrderProduct> &presents() const { return m_check.presents; }
    const QList<MOrderProduct> &products() const { return m_check.products; }
    const QList<MWarning> &warnings() const { return m_check.warnings; }

    /// Cash without a name until a check offers something.
    const MPaysystem &paysystem() const { return m_paysystem; }
    void setPaysystem(const MPaysystem &paysystem);
    /// -1 when the chosen one is not on offer.
    int getCurrentPaysystemIndex() const;

    /// The note from which a guest who pays cash needs change.
    QString shortchange() const { return m_shortchange; }
    void setShortchange(const QString &shortchange) { m_shortchange = shortchange; }
    /// The text for no change, then the owner's values.
    QStringList getShortChangeArray() const;
    /// 0 when the change text is none of the options.
    int getCurrentShortChangeIndex() const;

    /// The data of "CreateOrder", with the cart as it is now. None when the check's delivery type is unknown.
    std::optional<QJsonObject> getOrderToCreate() const;

private:
    MOrderCheck m_check;
    MPaysystem m_paysystem;
    QString m_shortchange;
};
