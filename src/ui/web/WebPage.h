#pragma once

#include <QObject>
#include <QTimer>
#include <QUrl>
#include <QtQml/qqml.h>

#include <chrono>

/// What a `WebPageView` shows and how its loading goes. Only http, https and a given HTML text are shown, and the page
/// has no way into the application.
class WebPage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a screen")
    Q_PROPERTY(State state READ state NOTIFY stateChanged)
    Q_PROPERTY(QUrl url MEMBER m_url NOTIFY loadWanted)
    Q_PROPERTY(QString html MEMBER m_html NOTIFY loadWanted)

public:
    enum State { Empty, Loading, Shown, Failed };
    Q_ENUM(State)

    /// How long a server may take to begin its answer: a page that never arrives would keep the guest waiting for
    /// good. The time is real, whatever the scheduler's speed; tests lower it here.
    static inline std::chrono::milliseconds timeout = std::chrono::seconds(30);

    explicit WebPage(QObject *parent = nullptr);

    void loadUrl(const QString &address);
    void loadHtml(const QString &html);
    Q_INVOKABLE void reload();

    State state() const { return m_state; }

    /// A frame inside the page may also hold what the page has made itself.
    Q_INVOKABLE bool allowsNavigation(const QUrl &target, bool isMainFrame) const;

    // What the view reports.
    Q_INVOKABLE void reportLocation(const QUrl &location);
    Q_INVOKABLE void reportStart();
    Q_INVOKABLE void reportProgress(int percent);
    Q_INVOKABLE void reportFailure();

signals:
    void stateChanged();
    /// Asks the view to load `url` or, without one, `html`.
    void loadWanted();
    void locationChanged(const QUrl &location);
    /// The page cannot be shown, or its server has not answered in time.
    void failed();

private:
    bool isAllowed(const QUrl &location) const;
    void setState(State state);

    QUrl m_url;
    QString m_html;
    /// The last location told, so that a failed load's address, which the view tells again, is no second change.
    QUrl m_location;
    State m_state = Empty;
    QTimer m_patience;
};
