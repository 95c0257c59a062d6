#pragma once

#include <QJsonObject>
#include <QList>

#include <optional>

/// A cart sum at which a signed-in guest may take one free present.
struct MStep {
    int id = 0;
    /// The sum from which the guest is told how much is missing.
    double prompt = 0;
    /// The sum at which the step is reached.
    double step = 0;
    /// Product ids: those of every lower step, then its own.
    QList<int> presents;

    static MStep fromJson(const QJsonObject &record);
};

/// The owner's gift steps, and the one that the cart has reached.
class StepsManager {
public:
    static StepsManager &shared();

    /// Replaces the steps, one for each entry: one that is no record is the empty step, which every cart reaches.
    /// The current step stays.
    void add(const QJsonValue &steps);

    /// The lowest first.
    const QList<MStep> &items() const { return m_items; }
    bool isEnabled() const { return !m_items.isEmpty(); }
    /// The highest step that a cart of this price earns.
    std::optional<MStep> reachedAt(double price) const;
    std::optional<MStep> nextAbove(double price) const;

    /// The empty step when none is reached.
    MStep current() const { return m_current.value_or(MStep()); }
    /// For `GiftStepRules`, which follows the cart.
    void setCurrent(const std::optional<MStep> &step) { m_current = step; }

private:
    QList<MStep> m_items;
    std::optional<MStep> m_current;
};
