#pragma once

#include <QColor>
#include <QObject>
#include <QTimer>
#include <QtQml/qqml.h>

/// The hidden way to the server switch, in one stroke that begins on the app bar: hold at the right end, slide to the
/// left end and hold, slide to the middle and hold, slide to the left end, move on and hold, let go.
class SecretGesture : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the about screen")
    Q_PROPERTY(int stepCount MEMBER kStepCount CONSTANT)
    /// One colour for each step that is done.
    Q_PROPERTY(QList<QColor> bars READ bars NOTIFY progressed)

public:
    static constexpr int kStepCount = 7;

    explicit SecretGesture(QObject *parent = nullptr);

    int stepsDone() const { return m_step; }
    QList<QColor> bars() const;

    Q_INVOKABLE void press(double x);
    Q_INVOKABLE void move(double x);
    Q_INVOKABLE void release();
    Q_INVOKABLE void reset();

signals:
    void progressed();
    void completed();

private:
    /// The step that comes next.
    enum Step { HoldRight, LeaveRight, HoldLeft, LeaveLeft, HoldCentre, ReturnLeft, HoldAnywhere, Done };

    void holdWhile(bool isInBand);
    void advanceIf(bool isReached);
    void setStep(Step step);

    Step m_step = HoldRight;
    QTimer m_hold;
};
