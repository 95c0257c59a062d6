#pragma once

#include <QHash>
#include <QPoint>
#include <QRandomGenerator>
#include <QStringList>

class QQuickItem;
class QQuickWindow;

/// Random fingers. They aim at controls, the seldom touched ones first, and wait for nothing.
class Monkey {
public:
    Monkey(QQuickWindow &window, quint32 seed) : m_window(window), m_random(seed) {}

    /// Sends one event, aimed at something in `scope`, and says what it was. `place` names the screen or popup.
    QString act(QQuickItem *scope, const QString &place);

private:
    struct Control {
        QString name;
        QRect area;
        bool isInput = false;
    };

    QList<Control> controlsIn(QQuickItem *scope) const;
    Control choose(const QList<Control> &controls);
    QPoint pointIn(const QRect &area);

    QString tap(const Control &control);
    QString drag(QPoint from);
    QString turnWheel(QPoint at);
    QString type();
    QString pressKey();

    QQuickWindow &m_window;
    QRandomGenerator m_random;
    QString m_place;
    QHash<QString, int> m_touches;
};
