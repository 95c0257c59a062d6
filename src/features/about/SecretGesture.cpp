/*
 * Follows one stroke through steps that alternate between holding and travelling. `press` starts
 * the chain, `move` tests the position that the current step asks for, and the timer completes
 * each hold; every change goes through `setStep`. `release` reports success only from the last
 * step.
 */
#include "features/about/SecretGesture.h"

#include "core/Scheduler.h"
#include "platform/DeviceManager.h"

namespace {

constexpr double kBand = 40;
constexpr Scheduler::Duration kHold{2000};
constexpr QRgb kBarColors[SecretGesture::kStepCount]{0xBB8FCE, 0xA569BD, 0x8E44AD, 0x7D3C98,
                                                     0x6C3483, 0x5B2C6F, 0x4A235A};

// Read at each touch: the stage turns with the device.
double stageWidth()
{
    return DeviceManager::shared().stageWidth();
}

} // namespace

SecretGesture::SecretGesture(QObject *parent) : QObject(parent)
{
    m_hold.setSingleShot(true);
    m_hold.setInterval(Scheduler::scaled(kHold));
    connect(&m_hold, &QTimer::timeout, this, [this] { advanceIf(true); });
}

QList<QColor> SecretGesture::bars() const
{
    return QList<QColor>(kBarColors, kBarColors + stepsDone());
}

void SecretGesture::press(double x)
{
    reset();
    // On a stage 400 wide, the right band lies beyond 360.
    holdWhile(x > stageWidth() - kBand);
}

void SecretGesture::move(double x)
{
    const bool isOutOfRightBand = x < stageWidth() - kBand;
    switch (m_step) {
    case HoldRight:
        // Only `press` starts this first hold, so sliding into the right band later does not.
        if (isOutOfRightBand)
            reset();
        return;
    case LeaveRight:
        return advanceIf(isOutOfRightBand);
    case HoldLeft:
        return holdWhile(x < kBand);
    case LeaveLeft:
        return advanceIf(x > kBand);
    case HoldCentre:
        return holdWhile(std::abs(x - stageWidth() / 2) < kBand);
    case ReturnLeft:
        return advanceIf(x < kBand);
    case HoldAnywhere:
        return holdWhile(true);
    case Done:
        return;
    }
}

void SecretGesture::release()
{
    // Read before `reset` puts the step back to the start.
    const bool isComplete = m_step == Done;
    reset();
    if (isComplete)
        emit completed();
}

void SecretGesture::reset()
{
    setStep(HoldRight);
}

// The way to a band is free, but leaving it before the hold is over ends the attempt.
void SecretGesture::holdWhile(bool isInBand)
{
    // A hold under way is not started again, or each small move would put off its end.
    if (isInBand && !m_hold.isActive())
        m_hold.start();
    else if (!isInBand && m_hold.isActive())
        reset();
}

void SecretGesture::advanceIf(bool isReached)
{
    if (isReached)
        setStep(static_cast<Step>(m_step + 1));
}

void SecretGesture::setStep(Step step)
{
    // Stopped first, so a hold begun for the old step cannot advance the new one.
    m_hold.stop();
    m_step = step;
    emit progressed();
}
