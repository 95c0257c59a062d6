pragma ComponentBehavior: Bound

import QtQuick
import Zorvik.Ui

BottomSheet {
    id: root

    required property PickerPopup presenter

    // The guest accepts what is under the marks, also while a wheel is still turning.
    signal accepting

    popup: root.presenter
    title: root.presenter.title
    sidePadding: 24

    footer: StyledButtonGroup {
        width: root.width
        labels: [root.presenter.cancelLabel, root.presenter.acceptLabel]
        onChosen: index => {
            if (index === 0) {
                root.presenter.hide();
                return;
            }
            root.accepting();
            root.presenter.accept();
        }
    }

    Row {
        id: row

        spacing: 8
        bottomPadding: 8

        Repeater {
            id: wheels

            model: root.presenter.wheels

            SpinnerList {
                id: wheel

                required property int index
                required property pickerWheel record

                width: Math.round((root.contentWidth - row.spacing * (wheels.count - 1)) * wheel.record.share)
                titles: wheel.record.titles
                selectedIndex: wheel.record.selectedIndex
                enabledFunction: (value, place) => place >= wheel.record.firstAllowed && place <= wheel.record.lastAllowed
                onChosen: place => root.presenter.turn(wheel.index, place)
                Component.onCompleted: root.accepting.connect(wheel.settle)

                Accessible.description: wheel.record.name
            }
        }
    }
}
