#pragma once

#include "http/Http.h"
#include "state/World.h"

#include <string>

/// The page on which the guest pays by card, for both bank services.
namespace BankPage {

HttpReply form(World &world, const std::string &formKey);

/// A press on one of the two buttons. Leads on to the success or the fail address.
HttpReply decide(World &world, const std::string &formKey, bool pays);

/// What those two addresses show. Opening them changes nothing.
HttpReply result(bool isPaid);

} // namespace BankPage
