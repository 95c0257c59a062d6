#include "ui/controls/Skin.h"

#include "ui/controls/TextureNode.h"
#include "ui/theme/AppTheme.h"
#include "ui/theme/ScaleGrids.h"
#include "ui/theme/Textures.h"

namespace {

constexpr int kFadeMs = 500;

qreal easeIn(qreal progress)
{
    return progress * progress * progress;
}

qreal easeOut(qreal progress)
{
    return 1 - easeIn(1 - progress);
}

} // namespace

Skin::Skin(QQuickItem *parent) : TextureItem(parent)
{
    connect(this, &Skin::gridChanged, this, &QQuickItem::update);
    connect(this, &QQuickItem::smoothChanged, this, &QQuickItem::update);
    connect(this, &TextureItem::tintChanged, this, &Skin::followTint);
}

void Skin::followTint()
{
    if (!m_tweenColorChange || !m_drawn || !isVisible()) {
        if (m_tintTween)
            m_tintTween->stop();
        return;
    }
    if (!m_tintTween) {
        m_tintTween = new QVariantAnimation(this);
        m_tintTween->setEasingCurve(QEasingCurve::OutCubic);
        connect(m_tintTween, &QVariantAnimation::valueChanged, this, &QQuickItem::update);
    }
    // From the colour on the screen, also when an earlier change is still on its way.
    const QColor from = m_drawnTint.isValid() ? m_drawnTint : QColor(Qt::white);
    m_tintTween->stop();
    m_tintTween->setStartValue(from);
    m_tintTween->setEndValue(tint().isValid() ? tint() : QColor(Qt::white));
    m_tintTween->setDuration(AppTheme::ms(kFadeMs));
    m_tintTween->start();
}

QColor Skin::shownTint() const
{
    const bool isTweening = m_tintTween && m_tintTween->state() == QAbstractAnimation::Running;
    return isTweening ? m_tintTween->currentValue().value<QColor>() : tint();
}

void Skin::setRestingTexture(const QString &texture)
{
    if (std::exchange(m_restingTexture, texture) == texture)
        return;
    emit fadingChanged();
    // Set after the first texture, it still comes before the first frame.
    if (!m_drawn)
        textureChanged();
}

void Skin::textureChanged()
{
    const QSizeF natural = Textures::size(name());
    setImplicitSize(natural.width(), natural.height());

    // A tap takes a toggle through several states between two frames. Fading from the texture that was drawn, and not
    // from the one that was set last, keeps those states from flashing up.
    const bool startsAway = !m_restingTexture.isEmpty() && m_restingTexture != name();
    const bool isFirst = !m_drawn && (m_fadesInAtFirst || (m_fades && startsAway));
    if ((m_fades && m_drawn && m_drawn != name() && isVisible()) || isFirst) {
        m_leaving = m_drawn.value_or(m_fadesInAtFirst ? QString() : m_restingTexture);
        m_fade.start(kFadeMs);
    } else {
        m_fade.stop();
    }
}

QSGNode *Skin::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    const auto draw = [this](QSGNode *layer, const QString &texture, qreal opacity) {
        auto *node = static_cast<TextureNode *>(layer);
        node->setSmooth(smooth());
        const QRectF grid = m_scale9Grid.isNull() ? ScaleGrids::ofTexture(texture) : m_scale9Grid;
        node->show(window(), texture, m_drawnTint, boundingRect(), grid);
        node->setOpacity(opacity);
    };

    m_drawnTint = shownTint();
    // The software renderer does not know where a plain node is, and would draw a layer added to it at the origin.
    QSGNode *root = old ? old : new QSGTransformNode;
    const qreal progress = m_fade.progress();
    const int layers = progress < 1 ? 2 : 1;
    while (root->childCount() < layers)
        root->prependChildNode(new TextureNode);
    if (root->childCount() > layers)
        delete root->firstChild();

    if (progress < 1)
        draw(root->firstChild(), m_leaving, 1 - (m_fadesOutEarly ? easeOut(progress) : easeIn(progress)));
    draw(root->lastChild(), name(), easeOut(progress));
    m_drawn = name();
    return root;
}
