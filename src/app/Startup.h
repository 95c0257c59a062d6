#pragma once

#include "app/Main.h"

#include <QQmlComponent>
#include <QQuickView>

#include <memory>

/// The first object of the process. It opens the window under a launch picture, makes `Main`, and hands it the device
/// keys and the returns from the background.
class Startup : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by main()")
    /// Null until it has been initialised.
    Q_PROPERTY(Presenter *root READ root NOTIFY changed)
    /// "" on a device that has none.
    Q_PROPERTY(QString splash MEMBER m_splash NOTIFY changed)
    Q_PROPERTY(bool showsAge MEMBER m_showsAge NOTIFY changed)

public:
    explicit Startup(Main::StoreFactory makeStore);
    ~Startup() override;

    Main *root() const { return m_root.get(); }
    /// Logs an error that nothing caught. The guest is not told, and nothing changes.
    static void this_uncoughtErrorHandler(const QString &message);
    QQuickView &window() const { return *m_window; }

signals:
    void changed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void openWindow();
    void compileFirstViews();
    void showLaunchPicture();
    void startRoot();
    void awaitFirstScreen();
    void splash_completeHandler();
    void this_activateHandler();

    Main::StoreFactory m_makeStore;
    QString m_splash;
    bool m_showsAge = false;
    std::unique_ptr<Main> m_root;
    std::unique_ptr<QQuickView> m_window;
    /// Held until the launch is over, so that the engine keeps them compiled.
    std::vector<std::unique_ptr<QQmlComponent>> m_firstViews;
};
