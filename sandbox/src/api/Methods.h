#pragma once

#include "api/Call.h"

// The methods of the API by subject, each group in the file of its name. docs/protocol.md describes them.

namespace StartUp {
Reply getObjects(const Call &call);
Reply getNotifications(const Call &call);
Reply setInfo(const Call &call);
Reply registerDevice(const Call &call);
Reply registerPushToken(const Call &call);
} // namespace StartUp

namespace Auth {
Reply sendCodeToPhone(const Call &call);
Reply createTokenBySession(const Call &call);
Reply refreshToken(const Call &call);
Reply deleteToken(const Call &call);
} // namespace Auth

namespace Profile {
Reply getProfile(const Call &call);
Reply saveProfile(const Call &call);
Reply getAddresses(const Call &call);
Reply removeAddress(const Call &call);
Reply getBalance(const Call &call);
Reply getTransactions(const Call &call);
Reply addSocialsActivity(const Call &call);
} // namespace Profile

namespace Geocoder {
Reply geocode(const Call &call);
Reply addressAt(const Call &call);
} // namespace Geocoder

namespace Orders {
Reply createCheck(const Call &call);
Reply createOrder(const Call &call);
Reply discardOrder(const Call &call);
} // namespace Orders

namespace History {
Reply getOrders(const Call &call);
Reply getOrdersById(const Call &call);
} // namespace History

namespace Payments {
Reply getPaymentInfo(const Call &call);
Reply getPaymentForm(const Call &call);
Reply changePaySystem(const Call &call);
Reply getSavedCards(const Call &call);
} // namespace Payments

namespace Feedback {
Reply sendMessage(const Call &call);
Reply sendOrderReview(const Call &call);
} // namespace Feedback
