import QtQuick
import Qt.labs.qmlmodels
import Zorvik.Profile
import Zorvik.Ui

Item {
    id: root

    required property ProfileAddressesScreen presenter

    RowList {
        anchors.fill: parent
        rows: root.presenter.rows

        DelegateChoice { roleValue: "ProfileAddressRenderer"; ProfileAddressRenderer {} }
    }

    EmptyRenderer {
        anchors.fill: parent
        visible: root.presenter.rows.count === 0 && !root.presenter.isLoading
        icon: AppTheme.texture_emptyAddresses
        title: Tr.texts.of("SCREEN_PROFILE_ADDRESSES_MESSAGE_EMPTY")
    }

    Spinner {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        visible: root.presenter.isLoading
        color: AppColors.primary
    }
}
