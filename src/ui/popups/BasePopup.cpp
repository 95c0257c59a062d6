#include "ui/popups/BasePopup.h"

BasePopup::BasePopup(Screens::Id id, const QString &view, PopupStyle style)
    : Presenter(id, view), m_style(std::move(style))
{
    connect(&m_presence, &Tween::changed, this, &BasePopup::moved);
    connect(&m_dimming, &Tween::changed, this, &BasePopup::moved);
    connect(&m_presence, &Tween::arrived, this, &BasePopup::onArrived);
    connect(&m_dimming, &Tween::arrived, this, &BasePopup::onArrived);
}

void BasePopup::show()
{
    m_isClosing = false;
    emit moved();
    const int move = ++m_moves;
    const auto enter = [this] {
        m_presence.moveTo(1, m_style.entrance, m_style.easing.value_or(QEasingCurve::OutCubic));
    };
    if (m_style.entranceDelay.count() > 0)
        Scheduler::after(m_style.entranceDelay, this, [this, move, enter] {
            if (move == m_moves)
                enter();
        });
    else
        enter();
    if (m_style.dimming)
        m_dimming.moveTo(1, *m_style.dimming);
}

void BasePopup::hide()
{
    if (std::exchange(m_isClosing, true))
        return;
    emit moved();
    ++m_moves;
    const QEasingCurve::Type easing = m_style.exitEasing.value_or(m_style.easing.value_or(QEasingCurve::InQuad));
    m_presence.moveTo(0, m_style.exit, easing);
    if (m_style.dimming)
        m_dimming.moveTo(0, *m_style.dimming, easing);
}

void BasePopup::tapOutside()
{
    if (m_style.closesOnOutsideTap)
        hide();
}

void BasePopup::onArrived()
{
    const bool isGone = m_presence.value() == 0 && (!m_style.dimming || m_dimming.value() == 0);
    if (!m_isClosing || !isGone || std::exchange(m_hasClosed, true))
        return;
    emit closed();
    reportClosed();
}

bool BasePopup::beginClosing()
{
    const bool wasOpen = !m_isClosing;
    hide();
    return wasOpen;
}

// A second answer while it fades would act twice on one question: a repeat would send its request again, and an
// order's alert could both cancel it and switch it to cash.
void BasePopup::finish(Operations::Operation operation, const QVariant &item, const QVariant &value)
{
    if (beginClosing())
        send(operation, item, value);
}

double BasePopup::opacity() const
{
    return std::lerp(m_isClosing ? m_style.opacityAfter : m_style.opacityBefore, 1.0, m_presence.value());
}

QPointF BasePopup::shift() const
{
    const double away = m_isClosing && !m_style.slidesOut ? 0 : 1 - m_presence.value();
    switch (m_style.slidesFrom) {
    case PopupStyle::Edge::Top:
        return {0, -away};
    case PopupStyle::Edge::Right:
        return {away, 0};
    case PopupStyle::Edge::Bottom:
        return {0, away};
    case PopupStyle::Edge::Left:
        return {-away, 0};
    default:
        return {};
    }
}

QRectF BasePopup::place(double stageWidth, double stageHeight, double contentWidth, double contentHeight) const
{
    return m_style.placement.place({stageWidth, stageHeight}, {contentWidth, contentHeight});
}
