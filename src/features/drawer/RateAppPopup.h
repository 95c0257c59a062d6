#pragma once

#include "ui/popups/BasePopup.h"

/// Asks for one to five stars, and reports only whether that is a positive or a negative rating.
class RateAppPopup : public BasePopup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened through the popup layer")
    Q_PROPERTY(int stars MEMBER m_stars NOTIFY rated)

public:
    RateAppPopup();

    Q_INVOKABLE void rate(int stars);

signals:
    void rated();

protected:
    void reportClosed() override {}

private:
    int m_stars = 0;
};
