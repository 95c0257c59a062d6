#pragma once

#include "ui/controls/Fade.h"
#include "ui/controls/TextureItem.h"

#include <QVariantAnimation>
#include <optional>

/// A texture stretched over the item on its nine-slice grid. As the state skin of a control it cross-fades from one
/// texture to the next.
class Skin : public TextureItem {
    Q_OBJECT
    QML_ELEMENT
    /// A grid of the theme's, in place of the one that the texture was drawn for.
    Q_PROPERTY(QRectF scale9Grid MEMBER m_scale9Grid NOTIFY gridChanged)
    Q_PROPERTY(bool fades MEMBER m_fades NOTIFY fadingChanged)
    Q_PROPERTY(bool fadesOutEarly MEMBER m_fadesOutEarly NOTIFY fadingChanged)
    /// Whether the first texture fades in from nothing, in place of showing at once.
    Q_PROPERTY(bool fadesInAtFirst MEMBER m_fadesInAtFirst NOTIFY fadingChanged)
    /// Whether a new tint is reached over a while, in place of at once.
    Q_PROPERTY(bool tweenColorChange MEMBER m_tweenColorChange NOTIFY fadingChanged)

public:
    explicit Skin(QQuickItem *parent = nullptr);

signals:
    void gridChanged();
    void fadingChanged();

protected:
    void setFades(bool fades) { m_fades = fades; }
    void textureChanged() override;
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;

private:
    void followTint();
    QColor shownTint() const;

    QRectF m_scale9Grid;
    bool m_fades = false;
    bool m_fadesOutEarly = false;
    bool m_fadesInAtFirst = false;
    bool m_tweenColorChange = false;
    QColor m_drawnTint;
    QVariantAnimation *m_tintTween = nullptr;
    /// What the last frame showed; nothing before the first frame.
    std::optional<QString> m_drawn;
    QString m_leaving;
    Fade m_fade{this};
};
