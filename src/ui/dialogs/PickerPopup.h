#pragma once

#include "ui/dialogs/PickerWheel.h"
#include "ui/popups/BasePopup.h"

/// The base of the pickers: a sheet with wheels, a cancel button and an accept button.
class PickerPopup : public BasePopup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened through DialogExtension")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString acceptLabel MEMBER m_acceptLabel CONSTANT)
    Q_PROPERTY(QString cancelLabel MEMBER m_cancelLabel CONSTANT)
    Q_PROPERTY(QList<QObject *> wheels MEMBER m_wheels CONSTANT)
    Q_PROPERTY(double totalWeight MEMBER m_totalWeight CONSTANT)

public:
    QString title() const { return m_title; }

    Q_INVOKABLE void accept();

protected:
    PickerPopup(Screens::Id id, QString title, QString acceptLabel, QString cancelLabel);

    PickerWheel *addWheel(const QStringList &titles, const QString &name = {}, double weight = 1);
    /// Tells the caller what the wheels show.
    virtual void answer() = 0;

private:
    QString m_title;
    QString m_acceptLabel;
    QString m_cancelLabel;
    QList<QObject *> m_wheels;
    double m_totalWeight = 0;
};
