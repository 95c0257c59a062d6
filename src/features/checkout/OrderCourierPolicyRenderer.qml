import QtQuick
import Zorvik.Checkout
import Zorvik.Ui

OrderRow {
    id: root

    PolicyLine {
        width: root.fullWidth
        onLinkClicked: root.send(Operations.OPEN_CONFIDENCE_POLICY, undefined)
    }
}
