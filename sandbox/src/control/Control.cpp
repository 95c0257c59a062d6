#include "control/Control.h"

#include <stdexcept>

namespace {

Json orderReport(const Order &order)
{
    return {{"id", order.id},
            {"owner", order.ownerId},
            {"client", order.clientId},
            {"status", order.status},
            {"isCancelled", order.isCancelled},
            {"paySystem", order.paySystem},
            {"payment", order.payment},
            {"basket", eurosOf(order.bill.basket)},
            {"discount", eurosOf(order.bill.discount)},
            {"delivery", eurosOf(order.bill.delivery)},
            {"total", eurosOf(order.bill.total())},
            {"reviews", order.reviews},
            {"request", order.request}};
}

/// Without the past orders of seeded clients, which no request made.
Json createdOrders(World &world)
{
    Json reports = Json::array();
    for (const Order &order : world.ledger.orders()) {
        if (!order.request.is_null())
            reports.push_back(orderReport(order));
    }
    return reports;
}

Order &orderNamedIn(World &world, const Json &arguments)
{
    Order *order = world.ledger.order(arguments.at("order"));
    if (!order)
        throw std::runtime_error("no such order");
    return *order;
}

Json exchangesWith(const Traffic &traffic, const std::string &target)
{
    Json matching = Json::array();
    for (const Json &exchange : traffic.exchanges) {
        if (target.empty() || exchange["target"] == target)
            matching.push_back(exchange);
    }
    return matching;
}

Json signIn(World &world, const std::string &phone)
{
    Login &login = world.logins.begin(digitsOf(phone));
    world.logins.issueTokens(login, intOf(at(world.content.rules(), {"tokenLifetimeSeconds"})));
    return {{"login", login.phone},
            {"password", login.code},
            {"session", login.session},
            {"token", login.token},
            {"refreshToken", login.refreshToken}};
}

void releaseStalled(Traffic &traffic)
{
    traffic.faults.clearStalls();
    traffic.stalledCount = 0;
    ++traffic.releaseCount;
    traffic.released.notify_all();
}

void change(World &world, Traffic &traffic, const std::string &name, const Json &arguments)
{
    Content &content = world.content;
    const Json &patch = at(arguments, {"patch"});
    if (name == "planFault")
        traffic.faults.plan(Fault::fromJson(arguments));
    else if (name == "clearFaults")
        traffic.faults.clear();
    else if (name == "release")
        releaseStalled(traffic);
    else if (name == "setDown")
        traffic.isDown = arguments.at("isDown");
    else if (name == "expireTokens")
        world.logins.expireTokens();
    else if (name == "refuseRefresh")
        world.logins.revokeRefreshTokens();
    else if (name == "setSmsCode")
        world.logins.setFixedCode(arguments.at("code"));
    else if (name == "patchHolder")
        content.patchHolder(patch);
    else if (name == "patchOwner")
        content.patchOwner(arguments.at("owner"), patch);
    else if (name == "keepOwners")
        content.keepOwners(arguments.at("owners"));
    else if (name == "patchAccountData")
        content.patchAccountData(arguments.at("owner"), patch);
    else if (name == "patchNotifications")
        content.patchNotifications(patch);
    else if (name == "patchRules")
        content.patchRules(patch);
    else if (name == "setPayment")
        world.ledger.setPayment(orderNamedIn(world, arguments), arguments.at("payment"));
    else
        throw std::runtime_error("no such command");
}

} // namespace

Json runControlCommand(World &world, Traffic &traffic, const std::string &name, const Json &arguments)
{
    if (name == "exchanges")
        return exchangesWith(traffic, arguments.at("target"));
    if (name == "stalledCount")
        return traffic.stalledCount;
    if (name == "takeViolations")
        return std::exchange(world.violations, {});
    if (name == "orders")
        return createdOrders(world);
    if (name == "order")
        return orderReport(orderNamedIn(world, arguments));
    if (name == "holder")
        return world.content.holder();
    if (name == "accountData")
        return world.content.catalogues().at(arguments.at("owner")).data();
    if (name == "signIn")
        return signIn(world, arguments.at("phone"));
    change(world, traffic, name, arguments);
    return nullptr;
}
