#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// One input of the feedback form.
class FeedbackField : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the feedback screen")
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(bool error MEMBER m_error NOTIFY changed)

public:
    QString text() const { return m_text; }
    /// Also takes the error mark off.
    Q_INVOKABLE void edit(const QString &text);
    /// Replaces what was typed, as a commit does.
    void setText(const QString &text);
    void markError();

signals:
    void changed();

private:
    QString m_text;
    bool m_error = false;
};
