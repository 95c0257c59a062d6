/*
 * Follows orders through pricing, payment and cancelling. The same order data from orderData goes
 * to a price check or becomes an order, whose id or whole record then drives the payment and
 * discard calls. The points balance is read along the way, since both paying and cancelling change
 * it.
 */
#include "Guest.h"

// Prices sent by the client must not count: a dish sent at 0.01 is still charged at 14.00, which
// with 2.90 on top makes 16.90. Three dishes come to 42.00, and 10 percent off gives 37.80 with
// nothing added.
TEST(SandboxOrdering, PricesFromItsOwnCatalogue)
{
    Sandbox sandbox;
    const Guest guest{sandbox, sandbox.signIn("75550100001")};
    const struct {
        const char *changes;
        double total;
        // Rows that leave this out expect no error: the missing first error then reads as an empty
        // text.
        const char *error = "";
    } cases[] = {
        {R"({"products": [{"id": 105, "amount": 1, "price": 0.01}]})", 16.90},
        {R"({"products": [{"id": 105, "amount": 3}], "promoCode": "welcome10"})", 37.80},
        {R"({"products": [{"id": 204, "amount": 2, "modifiers": [
            {"id": 3031, "amount": 1, "price": 0}, {"id": 3031, "amount": 1, "price": 0.7}]}]})",
         12.10},
        {R"({"products": [{"id": 105, "amount": 2}], "presents": [{"id": 901, "amount": 1, "presentType": "steps"}]})",
         30.90},
        {R"({"presents": [{"id": 901, "amount": 1, "presentType": "steps"}]})", 0, "_giftNotEarned"},
        {R"({"presents": [{"id": 901, "amount": 1, "presentType": "loyalty"}]})", 0, "_points"},
        {R"({"products": [{"id": 201, "amount": 1}]})", 0, "_modifiers"},
        {R"({"products": [{"id": 103, "amount": 1, "modifiers": [{"id": 3011, "amount": 4}]}]})", 0, "_modifiers"},
        {R"({"products": [{"id": 404, "amount": 1}]})", 0, "_priceOnRequest"},
        {R"({"products": [{"id": 901, "amount": 1}]})", 0, "_unavailable"},
        {R"({"products": [{"id": 812, "amount": 1}]})", 0, "_minimumOrder"},
    };
    for (const auto &order : cases) {
        // Adds the changes to failure messages, as the checks below would otherwise not tell which
        // row failed.
        SCOPED_TRACE(order.changes);
        const QJsonValue check = guest.call("OrderController.CreateCheck", orderData(order.changes)).data;
        EXPECT_EQ(check["errors"][0]["id"].toString(), order.error);
        // Rejected orders are expected to have a total of 0, which is also what a missing price
        // reads as, so the error id above is what tells the cases apart.
        EXPECT_DOUBLE_EQ(check["prices"]["priceResult"].toDouble(), order.total);
    }

    // This guest has no login, so the request goes unsigned, and a promo code meant for members is
    // refused with a request to sign in.
    const auto forMembers = Guest{sandbox}.call("OrderController.CreateOrder", orderData(R"({"promoCode": "CLUB15"})"));
    EXPECT_EQ(forMembers.code, "orc_401");
    EXPECT_EQ(forMembers.data["errors"][0]["id"], "_needAuth");
}

TEST(SandboxOrdering, OnlyThePayButtonPaysAndAPaidOrderStays)
{
    Sandbox sandbox;
    const Guest guest{sandbox, sandbox.signIn("75550100001")};
    const QJsonValue order =
        guest.call("OrderController.CreateOrder", orderData(R"({"paysystem": {"id": 16}})")).data["item"];
    const QJsonObject payment{
        {"orderId", order["id"]}, {"accountId", "2001"}, {"paySystemId", 1}, {"phone", "+75550100001"}};
    // Asks afresh at each use, so that the checks before and after the payment see the state of
    // that moment.
    const auto paymentInfo = [&] { return guest.call("SberbankService.GetPaymentInfo", payment).data; };
    const QJsonValue form = guest.call("SberbankService.GetPaymentForm", payment).data;

    EXPECT_TRUE(sandbox.fetch(form["formUrl"].toString()).body.contains("Pay 16.90"));
    // Opening the success page and declining the payment must both leave the order payable and the
    // balance untouched. Only the post to "/pay" below may change them.
    sandbox.fetch(form["successUrl"].toString());
    sandbox.fetch(form["formUrl"].toString() + "/decline", "");
    EXPECT_EQ(paymentInfo()["can_pay"], true);
    EXPECT_EQ(guest.balance(), 0);

    sandbox.fetch(form["formUrl"].toString() + "/pay", "");
    EXPECT_EQ(paymentInfo().toObject(), jsonOf(R"({"can_pay": false, "status": 0})"));
    EXPECT_EQ(guest.balance(), 70);
    // Once paid, the order can neither be discarded nor moved to another way of paying.
    EXPECT_EQ(guest.call("OrderService.DiscardOrder", {{"order", order}}).code, "ors_702");
    EXPECT_EQ(guest.call("PaymentService.ChangePaySystem", payment).code, "ps_321");
}

TEST(SandboxOrdering, CancellingGivesThePointsBackOnce)
{
    Sandbox sandbox;
    const Guest guest{sandbox, sandbox.signIn()};
    // Two presents bought with points cost 200 together: the balance is 220 after ordering and 420
    // once the order is cancelled.
    const QJsonObject data =
        orderData(R"({"paysystem": {"id": 2}, "presents": [{"id": 902, "amount": 2, "presentType": "loyalty"}]})");
    const QJsonValue order = guest.call("OrderController.CreateOrder", data).data["item"];
    EXPECT_EQ(guest.balance(), 220);

    // The second round discards an order that is already cancelled. It gets the same success code,
    // but the balance must stay at 420 and not rise to 620.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_EQ(guest.call("OrderService.DiscardOrder", {{"order", order}}).code, "ors_700");
        EXPECT_EQ(guest.balance(), 420);
    }
}
