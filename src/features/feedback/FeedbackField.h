#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>

/// One input of the feedback form.
class FeedbackField : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the feedback screen")
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(bool error MEMBER m_error NOTIFY changed)

public:
    QString text() const { return m_typed.value_or(m_suggested); }
    /// None until the guest has touched the text.
    const std::optional<QString> &typed() const { return m_typed; }

    /// Also takes the error mark off.
    Q_INVOKABLE void edit(const QString &text);
    /// Shown only while the guest has typed nothing.
    void suggest(const QString &text);
    void markError();

signals:
    void changed();

private:
    std::optional<QString> m_typed;
    QString m_suggested;
    bool m_error = false;
};
