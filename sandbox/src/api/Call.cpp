/*
 * Gives the answering methods their shared view of a request: messages in the guest's language,
 * the chosen catalogue, orders the guest may touch, and the signature check.
 */
#include "api/Call.h"

std::string Call::say(const std::string &key, const Placeholders &values) const
{
    return world.content.message(key, locale, values);
}

Reply Call::refuse(const std::string &resultCode, const std::string &messageKey) const
{
    return {resultCode, {{"message", say(messageKey)}}};
}

const Catalogue &Call::catalogue() const
{
    const Fields id = data["owner"]["id"];
    const Catalogue *catalogue = world.content.catalogue(id.id());
    id.expect(catalogue != nullptr, "be one of the holder's owners");
    return *catalogue;
}

Order *Call::accessibleOrder(const Fields &id) const
{
    Order *order = world.ledger.order(id.id());
    // An order of client 7 is foreign to client 8 and to a request without a client, while one
    // with clientId 0 is open to both.
    const bool isForeign = order && order->clientId != 0 && (!client || client->id != order->clientId);
    return isForeign ? nullptr : order;
}

bool Call::isSignedBy(const Login &signer) const
{
    return data["signature"].text() == signer.signature(service, method, data["time"].text(), data["token"].text());
}
