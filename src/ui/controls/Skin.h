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
    /// The texture of the control at rest: made in another state, the control fades from it to its first texture.
    Q_PROPERTY(QString restingTexture READ restingTexture WRITE setRestingTexture NOTIFY fadingChanged)
    /// Whether a new tint is reached over a while, in place of at once.
    Q_PROPERTY(bool tweenColorChange MEMBER m_tweenColorChange NOTIFY fadingChanged)

public:
    explicit Skin(QQuickItem *parent = nullptr);

    QString restingTexture() const { return m_restingTexture; }
    void setRestingTexture(const QString &texture);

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
    QString m_restingTexture;
    bool m_tweenColorChange = false;
    QColor m_drawnTint;
    QVariantAnimation *m_tintTween = nullptr;
    /// What the last frame showed; nothing before the first frame.
    std::optional<QString> m_drawn;
    QString m_leaving;
    Fade m_fade{this};
};
