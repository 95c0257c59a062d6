/*
 * Raises short-lived notices through the popup layer, at once or after a delay. showFault() goes
 * through showError(), which composes a translation key and hands the text to showToast(). Each
 * toast then hides itself when its lifetime runs out.
 */
#include "ui/popups/Toast.h"

#include "core/LocalesManager.h"
#include "ui/popups/PopupLayer.h"
#include "ui/theme/AppTheme.h"

namespace {

constexpr Scheduler::Duration kLifetime{3500};
constexpr int kSideMargin = 8;
constexpr int kBottomMargin = 30;

PopupStyle toastStyle()
{
    // Being non-modal, it leaves touches and the keyboard to the screen. It slides in at full
    // opacity and fades on the way out, since opacityAfter stays 0.
    return {.placement =
                AnchorLayoutDataBuilder(AnchorLayoutData::kFree, kSideMargin, kBottomMargin, kSideMargin).build(),
            .isModal = false,
            .slidesFrom = PopupStyle::Edge::Bottom,
            .opacityBefore = 1};
}

} // namespace

void Toast::showToast(const QString &text, const QString &title, const QString &icon, Scheduler::Duration delay)
{
    // Copies the texts, because a delayed call may run after the reference parameters are gone.
    const auto open = [=] {
        PopupLayer::open<Toast>(text, title, icon.isEmpty() ? AppTheme::texture_toast_icon : icon);
    };
    if (delay == delay.zero())
        open();
    else
        Scheduler::after(delay, &PopupLayer::shared(), open);
}

void Toast::showError(const QString &resultCode)
{
    // The code FAULT_ERROR, for example, becomes the key TOAST_FAULT_ERROR.
    showToast(translate("TOAST_" + resultCode), translate("toast_title_error"));
}

void Toast::showFault()
{
    showError(QStringLiteral("FAULT_ERROR"));
}

Toast::Toast(QString text, QString title, QString icon)
    : BasePopup(Screens::TOAST, "Ui/popups/ToastView", toastStyle()), m_text(std::move(text)),
      m_title(std::move(title)), m_icon(std::move(icon))
{
    // The time counts from construction, so the entrance is part of the 3500.
    Scheduler::after(kLifetime, this, [this] { hide(); });
}
