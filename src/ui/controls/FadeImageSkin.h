#pragma once

#include "ui/controls/Skin.h"

/// The state skin of a control: the background of buttons, toggles, tabs and text inputs, and the box of check boxes.
/// Its owner names the texture of the control's present state, and the skin cross-fades from the one that it showed.
class FadeImageSkin : public Skin {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit FadeImageSkin(QQuickItem *parent = nullptr) : Skin(parent) { setFades(true); }
};
