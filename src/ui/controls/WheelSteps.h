#pragma once

#include <QQuickItem>

/// Turns the wheel and the touchpad into whole steps, for controls that move by pages or rows and not by pixels.
class WheelSteps : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    /// The horizontal wheel always counts.
    Q_PROPERTY(bool takesVertical MEMBER m_takesVertical NOTIFY rulesChanged)
    /// A sweep on a touchpad, with its momentum, makes one step at most.
    Q_PROPERTY(bool oncePerGesture MEMBER m_oncePerGesture NOTIFY rulesChanged)

public:
    using QQuickItem::QQuickItem;

signals:
    void rulesChanged();
    /// Positive towards the end of the content.
    void stepped(int steps);

protected:
    void wheelEvent(QWheelEvent *event) override;

private:
    bool m_takesVertical = false;
    bool m_oncePerGesture = false;
    int m_angle = 0;
    bool m_hasStepped = false;
    quint64 m_lastEventTime = 0;
};
