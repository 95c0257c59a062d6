#pragma once

#include "ui/lists/RowModel.h"
#include "ui/popups/BasePopup.h"

struct InfoPopupRow {
    Q_GADGET
    QML_VALUE_TYPE(infoPopupRow)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString text MEMBER text)

public:
    static constexpr auto kType = "InfoPopupRenderer";

    QString title;
    QString text;

    bool operator==(const InfoPopupRow &) const = default;
};

/// Lists several messages under one title. When one of them asks the guest to sign in, a button reports "LOGIN".
class InfoPopup : public BasePopup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened through the popup layer")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(RowModel *rows READ rows CONSTANT)
    Q_PROPERTY(QStringList labels READ labels CONSTANT)

public:
    /// The title and the text are translation keys or plain texts.
    struct Message {
        QString title;
        QString text;
        QString id;
    };

    InfoPopup(QString title, const QList<Message> &messages);

    QString title() const { return m_title; }
    RowModel *rows() { return &m_rows; }
    QStringList labels() const;

    Q_INVOKABLE void press(int index);

private:
    QString m_title;
    RowModel m_rows;
    bool m_offersSignIn = false;
};
