#pragma once

#include <QObject>

/// Follows the cart of a signed-in guest: keeps the reached gift step current, takes out a gift that the cart no
/// longer earns, and tells the guest what is within reach.
class GiftStepRules : public QObject {
    Q_OBJECT

public:
    static GiftStepRules &shared();

signals:
    /// Something to tell the guest in a toast. Both texts are translated.
    void announced(const QString &text, const QString &title);

private:
    GiftStepRules();

    void followCart();
    void announce(const QString &text);

    double m_lastPrice = 0;
    bool m_hasReachedStep = false;
};
