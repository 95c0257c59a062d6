/*
 * Drives one animation from 0 to 1 that repaints the item at each step, while the item reads
 * `progress()` as it draws.
 */
#include "ui/controls/Fade.h"

#include "ui/theme/AppTheme.h"

#include <QQuickItem>
#include <QVariantAnimation>

void Fade::start(int milliseconds)
{
    if (!m_animation) {
        m_animation = new QVariantAnimation(m_item);
        m_animation->setStartValue(0.0);
        m_animation->setEndValue(1.0);
        QObject::connect(m_animation, &QVariantAnimation::valueChanged, m_item, &QQuickItem::update);
    }
    // Starting a running animation does nothing, so without this stop a second fade would not
    // begin again from 0.
    m_animation->stop();
    m_animation->setDuration(AppTheme::ms(milliseconds));
    m_animation->start();
}

void Fade::stop()
{
    if (m_animation)
        m_animation->stop();
}

qreal Fade::progress() const
{
    // A fade stopped at 0.4 counts as 1.
    const bool isRunning = m_animation && m_animation->state() == QAbstractAnimation::Running;
    return isRunning ? m_animation->currentValue().toReal() : 1;
}
