#pragma once

#include "api/Messages.h"
#include "transport/RequestModel.h"

#include <optional>

class BusyLoader;
struct ClientModel;
struct StartNotification;

/// Every request that the app sends to the ordering server. An operation sends at once and gives back its envelope, or
/// none when its condition does not hold; the outcome reaches the callback of `ApiManager`.
class ApiRequests {
public:
    ApiRequests() = delete;

    using Sent = std::optional<RequestModel>;

    static inline const QString controller_loyalty = "LoyaltyController";
    static inline const QString method_create_token_by_session = "CreateTokenBySession";
    static inline const QString method_get_balance = "GetBalance";
    static inline const QString method_send_code_to_phone = "SendCodeToPhone";

    static BusyLoader *busyLoader() { return m_busyLoader; }
    static void setBusyLoader(BusyLoader *loader) { m_busyLoader = loader; }

    /// Files, stamps, signs and sends; also for sending an envelope again. A busy envelope goes on the busy loader,
    /// unless it is still filed: then it has never left the loader.
    /// Without a `url`, to the base address.
    static RequestModel sendRequest(RequestModel envelope, const QString &url = {},
                                    const QString &requestMethod = QStringLiteral("POST"));
    /// Adds `token` and `signature` to an envelope that has its `time`.
    static RequestModel sign(RequestModel envelope);

    // Start-up and the device.
    static RequestModel getObjects();
    static RequestModel getStartNotifications();
    /// Marks the notification as read.
    static RequestModel setInfo(const StartNotification &notification);
    static RequestModel dvc_register();
    static RequestModel registerNotifications(const QString &token, int status);

    // Signing in and out, with the values of the login record.
    static RequestModel sendCodeToPhone();
    static RequestModel createTokenBySession();
    static RequestModel refreshToken();
    static RequestModel deleteToken();

    // The account. What may give none is sent only while the guest is signed in.
    static Sent getProfile(bool busy = false);
    /// The store takes the profile only from the server's "prc300": a refused save would otherwise show the edit as
    /// saved, and a birthday stored unsent would refuse every retry as already added, so it would never reach the
    /// server. None for a profile that was never loaded, which would wipe the server's.
    static Sent saveProfile(const ClientModel &profile);
    /// None as well while an earlier one is under way.
    static Sent getProfileAddresses(bool busy = false);
    static RequestModel removeClientAddress(const QString &id);
    static Sent getProfileOrders(bool busy = false);
    static RequestModel getOrdersById(const QString &id);
    static Sent lc_getBalance();
    static Sent getTransactions();
    static RequestModel addSocialsActivity(const QJsonObject &record);

    // Ordering, with the values of the cart and of the order being composed.
    static RequestModel geocode(const QString &operation);
    /// None without a chosen owner.
    static Sent getAddressByCoords(double lat, double lng);
    /// None for an unknown delivery type.
    static Sent createCheck(bool busy = false);
    /// Without an order record it carries the common fields alone.
    static RequestModel createOrder(const std::optional<QJsonObject> &order);
    /// None while no order id is held.
    static Sent cancelOrder();

    // Paying for the order last created, at the bank of the chosen pay system.
    static RequestModel getPaymentInfo();
    static RequestModel getPaymentForm();
    static RequestModel changePaysystem(int paySystem);
    /// None without a chosen owner.
    static Sent sbs_getSavedCards();
    static RequestModel sbs_registerOrder(const QString &orderId, const std::optional<QString> &cardId = {});
    static RequestModel getBindings(bool busy = true);

    // Messages to the restaurant.
    static RequestModel sendRecall(const FeedbackMessage &message);
    static RequestModel sendOrderReview(const OrderReview &review);

private:
    enum class Signed { Never, Always, WhileAuthed };
    enum Waiting : bool { Quiet = false, Busy = true };

    static RequestModel send(const QString &service, const QString &method, Signed signing, bool busy,
                             const QJsonObject &data = {});
    static Sent sendIfAuthed(const QString &service, const QString &method, bool busy, const QJsonObject &data = {});
    /// Null while no owner is chosen.
    static QJsonValue ownerId();

    static inline BusyLoader *m_busyLoader = nullptr;
};
