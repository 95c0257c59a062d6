import QtQuick
import Zorvik.Ui

SpinnerList {
    id: root

    required property PickerWheel modelData
    required property real widthPerWeight

    width: root.modelData.weight * root.widthPerWeight
    titles: root.modelData.titles
    selectedIndex: root.modelData.selectedIndex
    enabledFunction: (value, index) => index >= root.modelData.firstAllowed && index <= root.modelData.lastAllowed
    onChosen: index => root.modelData.turned(index)

    Accessible.description: root.modelData.name
}
