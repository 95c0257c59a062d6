import Zorvik.Ui

ListRow {
    implicitHeight: 16
}
