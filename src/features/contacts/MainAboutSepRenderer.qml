import Zorvik.Ui

// The gap after a point.
ListRow {
    implicitHeight: 16
}
