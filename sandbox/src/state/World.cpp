/*
 * Builds the state of one run and fills it with clients who already have a past. The constructor
 * passes each entry of guests.json through seedClient, which gets the client by phone and hands
 * the addresses, orders and bonuses to the ledger. Past orders take their prices from the loaded
 * catalogue, not from the description.
 */
#include "state/World.h"

#include <stdexcept>

namespace {

std::time_t creationTimeOf(const Json &record)
{
    return parseWireTime(textOf(at(record, {"created"}))).value_or(std::time(nullptr));
}

Order pastOrder(const Content &content, const Client &client, const Json &description)
{
    // The first catalogue is looked up even when the description names an owner, so at least one
    // has to exist.
    Order order{.ownerId = description.value("owner", content.catalogues().begin()->first),
                .clientId = client.id,
                .phone = client.phone,
                .created = creationTimeOf(description),
                .deliveryId = description.value("delivery", kCourier),
                .dueTime = description.value("due", ""),
                .paySystem = description.value("paySystem", 1),
                .status = description.value("status", intOf(at(content.rules(), {"statuses", "completed"}))),
                // The description gives the points, so the order adds none.
                .isRewarded = true};
    for (const Json &line : description.at("products")) {
        const int id = line.at("id");
        const Json &product = content.catalogues().at(order.ownerId).product(id);
        if (product.is_null())
            throw std::runtime_error("a past order holds the unknown product " + std::to_string(id));
        const Cents price = centsOf(at(product, {"price"}));
        // Both prices are the same, so a past order carries no discount; 3 pieces at 250 cents add
        // 750 to the basket.
        const Line &added = order.bill.products.emplace_back(Line{id, line.value("amount", 1), price, price});
        order.bill.basket += price * added.amount;
    }
    return order;
}

} // namespace

// Members are built in the order World.h declares them, so content has to stay before the ledger
// that takes it.
World::World(const std::string &origin, const std::string &scenario, const std::string &smsCode)
    : content(origin, scenario), ledger(content), logins(smsCode)
{
    for (const Json &guest : content.load("guests.json"))
        seedClient(guest);
}

Client &World::seedClient(const Json &description)
{
    Client &client = ledger.clientWithPhone(digitsOf(textOf(description.at("phone"))));
    client.name = description.value("name", client.name);
    client.birthday = description.value("birthday", client.birthday);
    // Added up, while the name and birthday are replaced.
    client.spent += centsOf(at(description, {"spent"}));
    for (const Json &address : at(description, {"addresses"})) {
        Json value = {{"streetId", 0}, {"street", ""}, {"house", ""},     {"entrance", ""},
                      {"floor", ""},   {"flat", ""},   {"structure", ""}, {"intercom", ""}};
        // The address overrides the blanks key by key, so the ledger gets all eight fields even
        // from a sparse description.
        value.update(address);
        ledger.saveAddress(client, value);
    }
    for (const Json &order : at(description, {"orders"}))
        ledger.place(pastOrder(content, client, order));
    for (const Json &bonus : at(description, {"bonuses"})) {
        ledger.addPoints(client, {0, creationTimeOf(bonus), bonus.at("points"), bonus.value("reason", "points_gift"),
                                  bonus.value("order", 0)});
    }
    return client;
}
