/*
 * Holds the popups from bottom to top, mirrors them into the frames model and searches them from
 * the top down. add() takes ownership and connects `closed` before it shows a popup. That signal
 * later takes the popup off the list and deletes it.
 */
#include "ui/popups/PopupLayer.h"

namespace {
PopupLayer *instance = nullptr;
}

PopupLayer::PopupLayer(QObject *parent) : QObject(parent)
{
    instance = this;
}

PopupLayer::~PopupLayer()
{
    instance = nullptr;
}

PopupLayer &PopupLayer::shared()
{
    // Requires a live layer, as the pointer is null before one is made and after it is destroyed.
    return *instance;
}

BasePopup *PopupLayer::topModal() const
{
    const auto top = std::find_if(m_popups.crbegin(), m_popups.crend(), std::mem_fn(&BasePopup::isModal));
    return top == m_popups.crend() ? nullptr : *top;
}

bool PopupLayer::pressBackKey()
{
    // A modal popup that is closing still swallows the key, so a second press cannot reach what
    // lies below; a closing non-modal one is skipped.
    const auto top = std::find_if(m_popups.crbegin(), m_popups.crend(),
                                  [](const BasePopup *popup) { return popup->isModal() || !popup->isClosing(); });
    if (top == m_popups.crend())
        return false;
    if (!(*top)->isClosing())
        (*top)->this_backHandler();
    return true;
}

void PopupLayer::add(BasePopup *popup)
{
    popup->setParent(this);
    connect(popup, &BasePopup::closed, this, [this, popup] {
        m_popups.removeOne(popup);
        updateFrames();
        popup->deleteLater();
    });
    if (popup->liesUnder())
        m_popups.prepend(popup);
    else
        m_popups.append(popup);
    updateFrames();
    popup->show();
    emit added(popup);
}

void PopupLayer::updateFrames()
{
    Rows rows;
    for (BasePopup *popup : std::as_const(m_popups))
        rows.append(Row::ofObject(popup));
    m_frames.setRows(rows);
    emit popupsChanged();
}
