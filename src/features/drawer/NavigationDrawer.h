#pragma once

#include "ui/lists/RowModel.h"
#include "ui/popups/BasePopup.h"

/// The side menu at the left edge, built anew at every opening. It reports the tapped entry's operation with its
/// `DrawerEntryRow`, and closes.
class NavigationDrawer : public BasePopup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened through the popup layer")
    Q_PROPERTY(RowModel *rows READ rows CONSTANT)
    /// The lines of the header; all "" while the guest is not signed in.
    Q_PROPERTY(QString name MEMBER m_name CONSTANT)
    Q_PROPERTY(QString phone MEMBER m_phone CONSTANT)
    Q_PROPERTY(QString bonuses MEMBER m_bonuses CONSTANT)

public:
    NavigationDrawer();

    RowModel *rows() { return &m_rows; }
    /// Only the menu key, a tap outside and an entry close the drawer.
    void this_backHandler() override {}
    bool answersBackKey() const override { return false; }

    /// Whether the start-up chain has shown the choice of the delivery type in this run. Until then, in that mode,
    /// the drawer offers no change of the delivery type or of the owner.
    static bool showDeliveryChoice() { return s_showDeliveryChoice; }
    static void setShowDeliveryChoice() { s_showDeliveryChoice = true; }

private:
    void fillHeader();

    static inline bool s_showDeliveryChoice = false;

    RowModel m_rows;
    QString m_name;
    QString m_phone;
    QString m_bonuses;
};
