/*
 * Builds requests for the sandbox, sends them and unpacks the replies. A call goes through
 * envelope, which fills in the common members and signs the data if the login holds a session, and
 * then through send, which posts the JSON and splits the reply into code and data. Order data is
 * made the same way, by laying a test's changes over a complete default record.
 */
#include "Guest.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>

namespace {

QString sha256(const QString &text)
{
    return QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex();
}

// Replaces whole members and doesn't merge nested objects: a change of {"address": {"house": "7"}}
// would drop the street as well.
QJsonObject overlaid(QJsonObject record, const QJsonObject &changes)
{
    for (const QString &key : changes.keys())
        record[key] = changes[key];
    return record;
}

// Gives each line the members it lacks, and does the same for its modifiers by calling itself. A
// line without modifiers gets an empty array, which ends the recursion.
QJsonArray completedLines(const QJsonValue &lines)
{
    const QJsonObject defaults = jsonOf(R"({"name": "", "price": 0, "dPrice": 0, "presentType": "", "stepId": 0})");
    QJsonArray completed;
    for (const QJsonValue line : lines.toArray())
        completed << overlaid(overlaid(defaults, line.toObject()), {{"modifiers", completedLines(line["modifiers"])}});
    return completed;
}

} // namespace

QJsonObject Guest::envelope(const QString &name, QJsonObject data) const
{
    const QString service = name.section('.', 0, 0);
    const QString method = name.section('.', 1);
    // The caller's members win over these defaults, which lets a test send a wrong time or owner.
    // The token and signature are written later and so replace the caller's.
    data = overlaid(jsonOf(R"({"holder": {"id": 1001}, "owner": {"id": "2001"}, "lang": "en_US", "clientInfo": "{}",
        "time": "1710007500000.0421", "timestamp": "2024-03-09 18:05:00", "timezoneOffset": 0})"),
                    data);

    const auto part = [this](const char *key) { return login[key].toString(); };
    const bool isSigned = login.contains("session");
    if (isSigned) {
        data["token"] = part("token");
        // The time is read back from the merged data, so the signature covers the time that is
        // really sent. The order of the parts is part of the signature: changing it changes the
        // hash.
        data["signature"] = sha256(service + method + data["time"].toString() + part("token") +
                                   sha256("+" + part("login")) + part("session") + sha256(part("password")));
    }
    return {{"service", service}, {"method", method}, {"uid", "1"}, {"isSigned", isSigned}, {"data", data}};
}

Guest::Reply Guest::send(const QJsonObject &envelope) const
{
    const QByteArray body = sandbox.fetch(sandbox.apiUrl(), QJsonDocument(envelope).toJson()).body;
    const QJsonDocument reply = QJsonDocument::fromJson(body);
    // A body that isn't JSON, such as the empty one of a dropped exchange, gives an empty code and
    // undefined data instead of a failure here.
    return {reply["resultCode"].toString(), reply["data"]};
}

int Guest::balance() const
{
    // A reply without a balance also reads as 0, so an expected 0 alone doesn't prove that the
    // call succeeded.
    return call("LoyaltyController.GetBalance").data["item"]["balance"].toInt();
}

QJsonObject orderData(const QByteArray &changes)
{
    QJsonObject data = overlaid(jsonOf(R"({
        "analytics": {"fromRecommended": []}, "city": {"id": 1, "name": "Tallinn"}, "persons": "1", "promoCode": "",
        "client": {"phone": "+75550100001", "name": "Ann"}, "delivery": {"id": 1}, "discontCard": {"name": ""},
        "isDeliveryAsap": true, "orderTime": {"to": ""}, "comment": "", "currency": "EUR", "shortchange": "",
        "isDeaf": false, "paysystem": {"id": 1}, "products": [{"id": 105, "amount": 1}],
        "deliveryDetails": {"location": {}, "address": {"street": {"id": 2, "name": "", "cityId": 1}, "house": "5",
            "intercom": "", "entrance": "", "floor": "", "flat": "", "structure": ""}}})"),
                                jsonOf(changes));
    // Lines are completed after the changes are laid over, so a test's own {"id": 105, "amount":
    // 3} gets its name, price and modifiers too. Without presents the member becomes an empty
    // array.
    return overlaid(data,
                    {{"products", completedLines(data["products"])}, {"presents", completedLines(data["presents"])}});
}
