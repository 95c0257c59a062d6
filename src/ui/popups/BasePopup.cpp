#include "ui/popups/BasePopup.h"

BasePopup::BasePopup(Screens::Id id, const QString &view, PopupStyle style)
    : Presenter(id, view), m_style(std::move(style))
{
    connect(&m_presence, &Tween::changed, this, &BasePopup::moved);
    connect(&m_dimming, &Tween::changed, this, &BasePopup::moved);
    connect(&m_presence, &Tween::arrived, this, [this] {
        if (!m_isClosing)
            return;
        emit closed();
        reportClosed();
    });
}

void BasePopup::show()
{
    m_isClosing = false;
    emit moved();
    m_presence.moveTo(1, m_style.entrance, m_style.entranceEasing);
    if (m_style.dimming)
        m_dimming.moveTo(1, *m_style.dimming);
}

void BasePopup::hide()
{
    if (std::exchange(m_isClosing, true))
        return;
    emit moved();
    m_presence.moveTo(0, m_style.exit, m_style.exitEasing);
    if (m_style.dimming)
        m_dimming.moveTo(0, m_style.exit, QEasingCurve::InQuad);
}

void BasePopup::tapOutside()
{
    if (m_style.closesOnOutsideTap)
        hide();
}

bool BasePopup::beginClosing()
{
    const bool wasOpen = !m_isClosing;
    hide();
    return wasOpen;
}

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
