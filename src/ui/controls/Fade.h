#pragma once

#include <QtGlobal>

class QQuickItem;
class QVariantAnimation;

/// The progress of a fade that an item draws by itself. It repaints the item while it runs, and costs nothing until it
/// is first started.
class Fade {
public:
    explicit Fade(QQuickItem *item) : m_item(item) {}

    void start(int milliseconds);
    void stop();
    /// From 0 to 1; 1 when no fade runs.
    qreal progress() const;

private:
    QQuickItem *m_item;
    QVariantAnimation *m_animation = nullptr;
};
