/*
 * Gives the names that requests carry to the server one spelling in code, grouped by the kind of
 * thing they name. The constants are plain strings without a check of which method belongs to
 * which controller or service, so the sender must pair them correctly. Being inline, each exists
 * once in the program however many files include it, and a file's own statics defined below the
 * include may use them.
 */
#pragma once

#include <QString>

/// The server's operations, sent as the `method` of a request.
struct ApiMethod {
    // The string is what counts outside the program: a constant can be renamed freely, but a
    // changed string names another operation.
    static inline const QString ADD_DATA = QStringLiteral("AddData");
    static inline const QString ADD_SOCIALS_ACTIVITY = QStringLiteral("AddSocialsActivity");
    static inline const QString AUTOCOMPLETE = QStringLiteral("Autocomplete");
    static inline const QString CHANGE_PAY_SYSTEM = QStringLiteral("ChangePaySystem");
    static inline const QString CREATE_CHECK = QStringLiteral("CreateCheck");
    static inline const QString CREATE_ORDER = QStringLiteral("CreateOrder");
    static inline const QString CREATE_TRANSACTION_FOR_PROMOCODE = QStringLiteral("CreateTransactionForPromocode");
    static inline const QString DISCARD_ORDER = QStringLiteral("DiscardOrder");
    static inline const QString DELETE_TOKEN = QStringLiteral("DeleteToken");
    static inline const QString GEOCODE = QStringLiteral("Geocode");
    static inline const QString GET_ADDRESSES = QStringLiteral("GetAddresses");
    static inline const QString GET_BINDINGS = QStringLiteral("GetBindings");
    static inline const QString GET_INFO = QStringLiteral("GetInfo");
    static inline const QString GET_OBJECTS = QStringLiteral("GetObjects");
    static inline const QString GET_ORDERS = QStringLiteral("GetOrders");
    static inline const QString GET_ORDERS_BY_ID = QStringLiteral("GetOrdersById");
    static inline const QString GET_PAYMENT_INFO = QStringLiteral("GetPaymentInfo");
    static inline const QString GET_PAYMENT_FORM = QStringLiteral("GetPaymentForm");
    static inline const QString GET_NOTIFICATIONS = QStringLiteral("GetNotifications");
    static inline const QString GET_TRANSACTIONS = QStringLiteral("GetTransactions");
    static inline const QString GET_PROFILE = QStringLiteral("GetProfile");
    static inline const QString GET_UPDATES = QStringLiteral("GetUpdates");
    static inline const QString LOGIN = QStringLiteral("Login");
    static inline const QString REFRESH_TOKEN = QStringLiteral("RefreshToken");
    static inline const QString REMOVE_CLIENT_ADDRESS = QStringLiteral("RemoveClientAddress");
    static inline const QString REGISTER = QStringLiteral("Register");
    static inline const QString SAVE_PROFILE = QStringLiteral("SaveProfile");
    // The value begins with a small letter, unlike the others in this struct. QString compares
    // with case, so "SaveUserToken" would not match it.
    static inline const QString SAVE_USER_TOKEN = QStringLiteral("saveUserToken");
    // An operation of its own with a capital S, so its value cannot be made by adding "Error" to
    // the one above.
    static inline const QString SAVE_USER_TOKEN_ERROR = QStringLiteral("SaveUserTokenError");
    static inline const QString SEND_MESSAGE = QStringLiteral("SendMessage");
    static inline const QString SEND_ORDER_REVIEW = QStringLiteral("SendOrderReview");
    static inline const QString SET_ACCOUNT_CHOICE = QStringLiteral("SetAccountChoice");
    static inline const QString SET_INFO = QStringLiteral("SetInfo");
    // This constant and the next are in small letters, but their values follow the same pattern as
    // the rest.
    static inline const QString registration_order = QStringLiteral("RegistrationOrder");
    static inline const QString get_saved_cards = QStringLiteral("GetSavedCards");
};

/// The server's controllers, sent as the `service` of a request.
struct ApiController {
    static inline const QString ADDRESS = QStringLiteral("AddressController");
    // The authorisation name with the "Controller" ending; the service for clients is
    // `ApiService::CLIENT_AUTH`, with a different string.
    static inline const QString AUTH = QStringLiteral("AuthController");
    static inline const QString FEEDBACK = QStringLiteral("FeedbackController");
    static inline const QString CLIENT = QStringLiteral("ClientController");
    static inline const QString LOYALTY = QStringLiteral("LoyaltyController");
    // `ApiService` has a NOTIFICATION too. The struct's name in front decides between
    // "NotificationController" and "NotificationService", and the compiler accepts either, as both
    // are QString.
    static inline const QString NOTIFICATION = QStringLiteral("NotificationController");
    // The same holds for ORDER: "OrderController" here, "OrderService" there.
    static inline const QString ORDER = QStringLiteral("OrderController");
    static inline const QString OWNER = QStringLiteral("OwnerController");
    static inline const QString PROFILE = QStringLiteral("ProfileController");
};

/// The server's services. One that shares its name with a controller is still another thing.
struct ApiService {
    static inline const QString ALFABANK = QStringLiteral("AlfaBankService");
    // Spelled so by the server.
    static inline const QString ANALYTICS = QStringLiteral("AnaliticsService");
    static inline const QString SBERBANK = QStringLiteral("SberbankService");
    // Clients have two services, this one and `CLIENT_USER`, but a single controller,
    // `ApiController::CLIENT`.
    static inline const QString CLIENT_AUTH = QStringLiteral("ClientAuthService");
    static inline const QString CLIENT_USER = QStringLiteral("ClientUserService");
    static inline const QString NOTIFICATION = QStringLiteral("NotificationService");
    static inline const QString ORDER = QStringLiteral("OrderService");
    static inline const QString PAYMENT = QStringLiteral("PaymentService");
    // Separate from NOTIFICATION above, so the two must not be exchanged.
    static inline const QString PUSH_MESSAGE = QStringLiteral("PushMessageService");
    static inline const QString POLYGON = QStringLiteral("PolygonService");
};
