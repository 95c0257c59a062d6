#pragma once

#include "platform/PushService.h"

#include <QFileSystemWatcher>
#include <QTimer>

/// Push messaging without a network. Each JSON file that appears in the inbox is delivered as a message and removed.
/// Permission is granted unless the refusal file exists.
class SimulatedPushService : public PushService {
    Q_OBJECT

public:
    /// "push-inbox" in the data folder.
    static QString inboxFolder();
    /// "push-denied" in the data folder.
    static QString refusalFile();

    void setup() override;
    Authorisation authorisation() const override { return m_authorisation; }
    void requestAuthorisation() override;
    void requestToken() override;

private:
    void deliverInbox();

    Authorisation m_authorisation = Authorisation::NotDetermined;
    QFileSystemWatcher m_watcher;
    QTimer m_settling;
};
