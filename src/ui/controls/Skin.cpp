#include "ui/controls/Skin.h"

#include "ui/controls/TextureNode.h"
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
}

void Skin::textureChanged()
{
    const QSizeF natural = Textures::size(name());
    setImplicitSize(natural.width(), natural.height());

    // A tap takes a toggle through several states between two frames. Fading from the texture that was drawn, and not
    // from the one that was set last, keeps those states from flashing up.
    if (m_fades && m_drawn && m_drawn != name() && isVisible()) {
        m_leaving = *m_drawn;
        m_fade.start(kFadeMs);
    } else {
        m_fade.stop();
    }
}

QSGNode *Skin::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    const auto draw = [this](QSGNode *layer, const QString &texture, qreal opacity) {
        auto *node = static_cast<TextureNode *>(layer);
        const QRectF grid = m_scale9Grid.isNull() ? ScaleGrids::ofTexture(texture) : m_scale9Grid;
        node->show(window(), texture, tint(), boundingRect(), grid);
        node->setOpacity(opacity);
    };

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
