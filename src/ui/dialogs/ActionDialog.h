#pragma once

#include "platform/DialogRecords.h"
#include "ui/lists/RowModel.h"
#include "ui/popups/BasePopup.h"

struct AlertFieldRow {
    Q_GADGET
    QML_VALUE_TYPE(alertFieldRow)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(QString prompt MEMBER prompt)
    Q_PROPERTY(bool isSecure MEMBER isSecure)
    Q_PROPERTY(bool autoFocus MEMBER autoFocus)
    Q_PROPERTY(Qt::InputMethodHints inputMethodHints MEMBER inputMethodHints)

public:
    static constexpr auto kType = "AlertField";

    QString text;
    QString prompt;
    bool isSecure = false;
    bool autoFocus = false;
    Qt::InputMethodHints inputMethodHints;

    bool operator==(const AlertFieldRow &) const = default;
};

/// A question that the guest answers with one of several actions: an alert, which may have text fields, or an action
/// sheet.
class ActionDialog : public BasePopup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened through DialogExtension")
    Q_PROPERTY(QString title MEMBER m_title CONSTANT)
    Q_PROPERTY(QString message MEMBER m_message CONSTANT)
    Q_PROPERTY(QStringList labels READ labels CONSTANT)
    Q_PROPERTY(RowModel *fields READ fields CONSTANT)

public:
    explicit ActionDialog(const AlertDialogOptions &alert);
    explicit ActionDialog(const ActionSheetOptions &sheet);

    QString title() const { return m_title; }
    QString message() const { return m_message; }
    /// An alert's cancel button comes first.
    QStringList labels() const;
    RowModel *fields() { return &m_fields; }

    Q_INVOKABLE bool isCancel(int button) const;
    Q_INVOKABLE void setFieldText(int field, const QString &text) { m_values[field] = text; }
    Q_INVOKABLE void press(int button);

signals:
    void answered(const MAlertAction &pressed);

private:
    QString m_title;
    QString m_message;
    QList<MAlertAction> m_buttons;
    /// Whether the first button is an alert's own cancel button, which gives no answer.
    bool m_startsWithCancel = false;
    RowModel m_fields;
    QStringList m_values;
};
