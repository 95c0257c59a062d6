#pragma once

#include "api/Fields.h"
#include "state/World.h"

#include <string>

struct Reply {
    std::string resultCode;
    Json data = Json::object();
};

/// One request whose envelope has been found in order, as the method that answers it sees it.
struct Call {
    World &world;
    std::string service;
    std::string method;
    Fields data;
    std::string locale;
    /// Both are set when the request carries a token that was issued here.
    Login *login = nullptr;
    Client *client = nullptr;

    const Json &rules() const { return world.content.rules(); }
    std::string say(const std::string &key, const Placeholders &values = {}) const;
    Reply refuse(const std::string &resultCode, const std::string &messageKey) const;

    /// The chosen owner's catalogue. Having chosen none is a violation.
    const Catalogue &catalogue() const;

    /// None when the order is unknown or belongs to another client. The orders of guests who were not signed in
    /// belong to no client.
    Order *accessibleOrder(const Fields &id) const;

    bool isSignedBy(const Login &signer) const;
};
