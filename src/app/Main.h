#pragma once

#include "app/AccountOutcomes.h"
#include "app/DrawerOperations.h"
#include "app/EventRouter.h"
#include "app/GeocodeOutcome.h"
#include "app/HistoryOutcomes.h"
#include "app/MenuOutcomes.h"
#include "app/NavigationRoutes.h"
#include "app/OrderOutcomes.h"
#include "app/PNotifications.h"
#include "app/ReplyRouter.h"
#include "app/SignInOutcomes.h"
#include "app/StartupChain.h"
#include "platform/ProtectedStore.h"
#include "ui/navigation/BaseHandler.h"
#include "ui/popups/ClBusyLoader.h"
#include "ui/popups/PopupLayer.h"

/// The application root. It owns what lives for the whole run and wires it together; the duties are its members'.
class Main : public Presenter, public Root {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by Startup")
    Q_PROPERTY(ClStackScreenNavigator *navigator READ navigatorObject CONSTANT)
    Q_PROPERTY(PopupLayer *popups READ popups CONSTANT)
    Q_PROPERTY(bool usesCustomServer READ usesCustomServer CONSTANT)
    /// The colour of the marker that tells a server of the developers', which no style of the theme gives.
    Q_PROPERTY(QColor serverMarkerColor READ serverMarkerColor CONSTANT)

public:
    /// Makes the store for the login record, once the server is known.
    using StoreFactory = std::function<std::unique_ptr<ProtectedStore>(const QUrl &api)>;

    Main();
    ~Main() override;

    void init(const StoreFactory &makeStore);
    void this_activateHandler();
    void pressBackKey();
    void pressMenuKey();

    ClStackScreenNavigator &navigator() override { return m_navigator; }
    void this_eventHandler(const CustomEvent &event) override { m_events.route(event); }
    void updatePlaceInfo() override { m_chain.updatePlaceInfo(); }

    PopupLayer *popups() { return &m_popups; }
    bool usesCustomServer() const;
    static QColor serverMarkerColor() { return QColor::fromRgb(0x00FF00); }

private:
    ClStackScreenNavigator *navigatorObject() { return &m_navigator; }
    void initPlatform();

    ClStackScreenNavigator m_navigator;
    PopupLayer m_popups;
    ClBusyLoader m_busyLoader;
    EventRouter m_events;
    ReplyRouter m_replies{m_busyLoader};
    StartupChain m_chain{m_events, m_replies};
    NavigationRoutes m_navigation{m_events};
    DrawerOperations m_drawer{m_events, m_chain};
    OrderOutcomes m_orders{m_events, m_replies, m_navigator};
    GeocodeOutcome m_geocode{m_replies};
    HistoryOutcomes m_history{m_events, m_replies};
    AccountOutcomes m_account{m_replies};
    SignInOutcomes m_signIn{m_events, m_replies};
    MenuOutcomes m_menu{m_replies};
    PNotifications m_push;
};
