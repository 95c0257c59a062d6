/*
 * Brings the app up inside the calling process and hands it to the benchmark as a Guest. The
 * constructor directs the data root, the API address and the language to its own sandbox before it
 * starts the app, and returns once the main screen is seen.
 */
#pragma once

#include "app/Startup.h"
#include "core/Config.h"
#include "core/Folders.h"
#include "core/LocalesManager.h"
#include "support/Sandbox.h"
#include "support/StandInStore.h"
#include "support/TestSupport.h"
#include "support/journey/Guest.h"

#include <QJsonArray>
#include <QTemporaryDir>

/// The whole app in this process, standing on its home screen, with a sandbox and a data folder of its own.
class RunningApp : public Guest {
public:
    explicit RunningApp(const QString &scenario) : m_sandbox(scenario)
    {
        Folders::setRoot(m_dataFolder.path());
        m_sandbox.patchNotifications({{"items", QJsonArray()}});
        Config::setApiUrl(m_sandbox.apiUrl());
        LocalesManager::shared().setCurrent("en_US");

        m_startup.emplace([this](const QUrl &) { return std::make_unique<StandInStore>(m_keyring.path()); });
        if (!waitUntil([this] { return m_startup->root() != nullptr; }))
            qFatal("The app did not start");
        seeScreen(Screens::MAIN);
    }

    Main &root() const { return *m_startup->root(); }
    QQuickWindow *window() const override { return &m_startup->window(); }

private:
    QTemporaryDir m_dataFolder;
    QTemporaryDir m_keyring;
    Sandbox m_sandbox;
    // Declared last and so destroyed first: the app is gone before the sandbox and the folders it
    // uses.
    std::optional<Startup> m_startup;
};
