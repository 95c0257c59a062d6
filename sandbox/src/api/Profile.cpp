/*
 * Shows and changes the data of the signed-in client: profile, saved addresses, bonus points and
 * their history. Except for addSocialsActivity, which only acknowledges, the methods use
 * call.client without testing it, so a client must be present before they run. Changes go straight
 * into that client's record, apart from birthday points, which go through the ledger.
 */
#include "api/Methods.h"

#include <algorithm>

namespace {

constexpr std::time_t kSecondsPerDay = 86400;
constexpr char kNoDate[] = "0000-00-00 00:00:00";

Json rankRecord(const Call &call)
{
    const Json rank = call.client->rank(call.rules());
    if (rank.is_null())
        return nullptr;
    const int days = intOf(at(rank, {"days"}));
    // Counting in whole days makes ttl fall on midnight UTC and stay the same all day: at
    // 1700000000 today is 19675, and 30 days more give 19705 * 86400 = 1702512000.
    const std::time_t today = std::time(nullptr) / kSecondsPerDay;
    return {{"name", call.say(textOf(at(rank, {"name"})))},
            {"discount", at(rank, {"discount"})},
            {"ttl", days == 0 ? Json("never") : Json((today + days) * kSecondsPerDay)}};
}

Json clientRecord(const Call &call)
{
    const Client &client = *call.client;
    // The phone is stored without its plus sign, and the client counts as new until something is
    // spent.
    return {{"id", std::to_string(client.id)}, {"name", client.name},        {"phone", "+" + client.phone},
            {"birthday", client.birthday},     {"isNew", client.spent == 0}, {"rank", rankRecord(call)}};
}

} // namespace

Reply Profile::getProfile(const Call &call)
{
    return {"prc200", {{"item", clientRecord(call)}}};
}

Reply Profile::saveProfile(const Call &call)
{
    Client &client = *call.client;
    const Fields item = call.data["item"];
    item["id"].expect(item["id"].id() == client.id, "be the id of the signed-in client");
    item["phone"].text();
    item["isNew"].flag();
    const std::string name = item["name"].text();
    const std::string birthday = item["birthday"].text() == kNoDate ? "" : item["birthday"].time(true);

    // A birthday earns presents, so it is set once.
    if (!client.birthday.empty() && birthday != client.birthday)
        return {"prc301"};
    // Looks at the stored birthday, so it must run before the assignment below; points are granted
    // only on the step from no date to a date.
    if (client.birthday.empty() && !birthday.empty()) {
        const int points = intOf(at(call.rules(), {"birthdayPoints"}));
        call.world.ledger.addPoints(client, {0, std::time(nullptr), points, "points_birthday"});
    }
    client.name = name;
    client.birthday = birthday;
    return {"prc300", {{"item", clientRecord(call)}}};
}

Reply Profile::getAddresses(const Call &call)
{
    const Catalogue &catalogue = call.catalogue();
    Json items = Json::array();
    for (const SavedAddress &address : call.client->addresses) {
        const int cityId = intOf(at(address.value, {"cityId"}));
        const Json city = {{"cityId", cityId}, {"city", textOf(at(catalogue.city(cityId), {"name"}))}};
        items.push_back({{"id", address.id}, {"addressValue", address.value}, {"address", serialised(city)}});
    }
    return {"cus800", {{"items", items}}};
}

Reply Profile::removeAddress(const Call &call)
{
    const int id = call.data["address"].id();
    // erase_if returns how many entries it removed; 0 means that the client has no such address.
    const auto removed = std::erase_if(call.client->addresses, [id](const auto &address) { return address.id == id; });
    return {removed ? "cus_1300" : "cus_1301"};
}

Reply Profile::getBalance(const Call &call)
{
    return {"lc_1100", {{"item", {{"balance", call.client->balance()}}}}};
}

Reply Profile::getTransactions(const Call &call)
{
    // A copy, so that sorting leaves the client's own list in its order.
    std::vector<Transaction> transactions = call.client->transactions;
    // Newest first; of two entries with the same time the higher id leads.
    std::ranges::sort(transactions, std::greater(),
                      [](const auto &entry) { return std::pair(entry.created, entry.id); });

    Json items = Json::array();
    for (const Transaction &entry : transactions) {
        // createdValue is in milliseconds. The sign of the points moves into operation: -50
        // becomes operation 0 with value 50.
        items.push_back({{"id", entry.id},
                         {"created", wireTime(entry.created)},
                         {"createdValue", entry.created * 1000},
                         {"title", call.say(entry.reason, {{"order", std::to_string(entry.orderId)}})},
                         {"description", ""},
                         {"type", 1},
                         {"operation", entry.points > 0 ? 1 : 0},
                         {"value", std::abs(entry.points)}});
    }
    return {"loc_200", {{"items", items}, {"balance", call.client->balance()}}};
}

Reply Profile::addSocialsActivity(const Call &)
{
    return {"cus900"};
}
