#pragma once

#include "domain/account/OrderDetails.h"
#include "features/orders/OrderDetailsRows.h"
#include "ui/navigation/ListScreen.h"

/// One past order, which the guest can review or repeat. Its data is an `OrderDetails`; it reports "REPEAT" with that.
class OrderDetailsScreen : public ListScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(bool canRepeat READ canRepeat NOTIFY orderChanged)
    Q_PROPERTY(bool canReview READ canReview NOTIFY orderChanged)
    Q_PROPERTY(OrderCardRow card READ card NOTIFY orderChanged)
    Q_PROPERTY(bool hasOrder READ hasOrder NOTIFY orderChanged)

public:
    OrderDetailsScreen();

    /// Only when every product can still be ordered as it was.
    bool canRepeat() const;
    bool canReview() const { return hasOrder() && order().reviewsCount == 0; }
    OrderCardRow card() const;
    /// A reply without an order still opens the screen, which then stays empty.
    bool hasOrder() const { return data().canConvert<OrderDetails>(); }

    Q_INVOKABLE void repeat() { send(Operations::REPEAT, data()); }
    Q_INVOKABLE void review();
    void api_eventHandler(const ApiEvent &event) override;

signals:
    void orderChanged();

protected:
    void commitData() override;
    void perform(const CustomEvent &) override {}

private:
    OrderDetails order() const { return data().value<OrderDetails>(); }
};
