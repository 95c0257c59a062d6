#pragma once

#include "ui/dialogs/PickerWheel.h"
#include "ui/lists/RowModel.h"
#include "ui/popups/BasePopup.h"

/// The base of the pickers: a sheet with wheels, a cancel button and an accept button.
class PickerPopup : public BasePopup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened through DialogExtension")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString acceptLabel MEMBER m_acceptLabel CONSTANT)
    Q_PROPERTY(QString cancelLabel MEMBER m_cancelLabel CONSTANT)
    Q_PROPERTY(RowModel *wheels READ wheels CONSTANT)

public:
    QString title() const { return m_title; }
    RowModel *wheels() { return &m_wheels; }

    /// The guest has brought `row` of a wheel under the mark. The picker decides what becomes selected.
    Q_INVOKABLE virtual void turn(int wheel, int row) = 0;
    Q_INVOKABLE void accept();

protected:
    PickerPopup(Screens::Id id, QString title, QString acceptLabel, QString cancelLabel);

    void showWheels(const QList<PickerWheel> &wheels);
    /// Tells the caller what the wheels show.
    virtual void answer() = 0;

private:
    QString m_title;
    QString m_acceptLabel;
    QString m_cancelLabel;
    RowModel m_wheels;
};
