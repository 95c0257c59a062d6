pragma ComponentBehavior: Bound

import QtQuick
import Zorvik.Contacts

AboutRow {
    id: root

    required property aboutLinksRow record

    implicitHeight: 40

    Row {
        spacing: 4

        Repeater {
            model: root.record.links

            MainAboutLinksItemRenderer {
                id: link

                onClicked: root.send(link.modelData.operation, link.modelData.address)
            }
        }
    }
}
