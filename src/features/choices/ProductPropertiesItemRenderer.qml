import QtQuick
import Zorvik.Ui

// One property of a product. The catalogue gives properties no picture yet, so the cell stays empty.
Picture {
    width: 40
    height: 40
    fill: Picture.Crop
    fallback: ""
}
