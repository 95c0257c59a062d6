#pragma once

#include "ui/popups/BasePopup.h"

struct AlertButton {
    QString label;
    Operations::Operation operation = Operations::DESTROY;
};

/// The modal message box. It reports the operation of the first button pressed, and nothing when it closes.
class AlertPopup : public BasePopup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened through the popup layer")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString icon READ icon CONSTANT)
    Q_PROPERTY(QString text READ text CONSTANT)
    Q_PROPERTY(QStringList labels READ labels CONSTANT)

public:
    /// All texts come translated.
    struct Content {
        QString title;
        /// The name of a texture, which is shown in place of the title.
        QString icon;
        QString text;
        QList<AlertButton> buttons;
        /// Handed back as the item of the answer.
        QVariant request;
    };

    explicit AlertPopup(Content content);

    QString title() const { return m_content.title; }
    QString icon() const { return m_content.icon; }
    QString text() const { return m_content.text; }
    QStringList labels() const;

    Q_INVOKABLE void press(int index);
    void this_backHandler() override;

protected:
    void reportClosed() override {}

private:
    Content m_content;
};
