#pragma once

#include "transport/DownloadManager.h"
#include "ui/navigation/BaseHandler.h"

class EventRouter;
class LoadScreen;
class ReplyRouter;
struct ApiEvent;
struct CustomEvent;

/// Takes the app from the loading screen to its root screen. One pass runs: owners, language, delivery type, owner,
/// version gate, account data, start notifications, hand-over. Each step either goes on or waits for a reply or for the
/// guest, and `updatePlaceInfo` or `startInstance` picks up from there.
class StartupChain : public QObject, private BaseHandler {
    Q_OBJECT

public:
    StartupChain(EventRouter &events, ReplyRouter &replies);

    /// Shows the loading screen and begins the first pass.
    void start();
    /// Begins a new pass from the owners request.
    void repeat();
    /// Makes the next pass ask for the delivery type again.
    void forgetDeliveryChoice() { m_deliveryChecked = false; }
    /// The part of a pass that follows the language.
    void updatePlaceInfo();

private:
    enum class Notifications { Pending, Failed, Received };

    bool onGetObjects(const ApiEvent &event);
    bool onGetNotifications(const ApiEvent &event);
    void onNotificationsFailed();

    // The steps of `updatePlaceInfo`. Each gives false when the pass cannot go on yet.
    bool settleDeliveryType();
    bool settleOwner();
    bool passVersionGate();

    void chooseDeliveryType(int id);
    void loadAccountData();
    void downloadManager_handler(const DownloadEvent &event);
    void saveAccountData(const DownloadEvent &event);
    void startInstance();
    void this_cacheHandler(const CustomEvent &report);
    /// Makes the loading screen the only one unless it is active already, and leaves its state as it is.
    LoadScreen &bringLoadScreen();
    void showLoadScreen(const QString &state);

    ReplyRouter &m_replies;
    DownloadManager m_download;
    QString m_archiveAddress;
    /// The chosen owner's account data is open and current for this pass.
    bool m_dataLoaded = false;
    bool m_deliveryChecked = false;
    Notifications m_notifications = Notifications::Pending;
};
