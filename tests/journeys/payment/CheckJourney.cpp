/*
 * Walks to the check and works it for the payment tests, then compares the app with the sandbox
 * behind it.
 */
#include "CheckJourney.h"

#include "core/Config.h"
#include "core/Json.h"
#include "domain/cart/CartManager.h"
#include "domain/order/CurrentCheckManager.h"
#include "support/journey/OrderForms.h"

void CheckJourney::reachCheck()
{
    OrderForms(*this).reachCheckByCourier();
}

void CheckJourney::choosePaySystem(int id)
{
    // The id has to be among the offered pay systems. A button shows each space of the name as a
    // line break, so the text to tap does too.
    const QList<MPaysystem> &offered = CurrentCheckManager::shared().paysystems();
    tap(QString(std::ranges::find(offered, id, &MPaysystem::id)->name).replace(' ', '\n'));
}

QJsonObject CheckJourney::order()
{
    const QList<QJsonObject> orders = sandbox().orders();
    // With no orders yet the index is -1, for which value() returns an empty object.
    return orders.value(orders.size() - 1);
}

QString CheckJourney::textWithOrder(const QString &key)
{
    return translate(key).replace(Config::pattern_order_id, Json::text(order()["id"]));
}

void CheckJourney::expectCheckoutOver()
{
    seeScreen(Screens::MAIN);
    // The cart and the request count are read only after the replies are in.
    waitForReplies();
    EXPECT_EQ(CartManager::shared().amount(), 0);
    EXPECT_EQ(sandbox().count("CreateOrder"), 1);
}
