/*
 * Plays the bank's side of a card payment. The form key finds the order; form shows the sum and
 * the buttons while the order can still be paid, and decide records the press. The result address
 * is chosen from the payment stored in the order, not from the button.
 */
#include "web/BankPage.h"

#include "web/Site.h"

#include <algorithm>

namespace {

// The browser follows a 303 with GET, so reloading the result page does not repeat the press.
constexpr int kSeeOther = 303;

Order *orderWithForm(World &world, const std::string &formKey)
{
    auto &orders = world.ledger.orders();
    const auto found = std::ranges::find(orders, formKey, &Order::formKey);
    return found == orders.end() ? nullptr : &*found;
}

HttpReply redirectToResult(const World &world, const Order &order)
{
    // Every state but Paid leads to the fail address, Awaited and Unknown included.
    const std::string outcome = order.payment == Payment::Paid ? "success" : "fail";
    return {.status = kSeeOther,
            .location = world.content.origin() + "/payment/" + outcome + "?order=" + std::to_string(order.id)};
}

} // namespace

HttpReply BankPage::form(World &world, const std::string &formKey)
{
    const Order *order = orderWithForm(world, formKey);
    if (!order)
        return HttpReply::notFound();
    if (!order->canBePaid())
        return redirectToResult(world, *order);

    const std::string sum = moneyText(order->bill.total());
    Placeholders values{{"key", formKey}, {"sum", sum}, {"bank", order->paySystem == kSberCard ? "green" : "red"}};
    for (const std::string name : {"order", "pay", "decline", "note"})
        values[name] =
            world.content.message("bank_" + name, order->locale, {{"order", std::to_string(order->id)}, {"sum", sum}});
    return Site::page("bank", values);
}

HttpReply BankPage::decide(World &world, const std::string &formKey, bool pays)
{
    Order *order = orderWithForm(world, formKey);
    if (!order)
        return HttpReply::notFound();
    // A late press on a paid, refused or cancelled order changes nothing, while a declined order
    // can still be paid.
    if (order->canBePaid())
        world.ledger.setPayment(*order, pays ? Payment::Paid : Payment::Declined);
    return redirectToResult(world, *order);
}

HttpReply BankPage::result(bool isPaid)
{
    return Site::page("result",
                      {{"sign", isPaid ? "&#10003;" : "&#10005;"}, {"colour", isPaid ? "#1f8a4c" : "#c0392b"}});
}
