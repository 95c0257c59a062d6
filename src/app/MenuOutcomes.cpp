/*
 * Turns the end of a call-back request, a product put in the cart and a gift hint into popups and
 * toasts. The constructor registers one reply handler and connects two shared managers with this
 * object as context, so those connections end with it.
 */
#include "app/MenuOutcomes.h"

#include "app/Alerts.h"
#include "app/ReplyRouter.h"
#include "core/LocalesManager.h"
#include "domain/cart/CartManager.h"
#include "domain/cart/GiftStepRules.h"
#include "features/menu/CartAddPopup.h"
#include "features/menu/ComplicatedProductPopup.h"
#include "transport/ApiNames.h"
#include "ui/popups/PopupLayer.h"
#include "ui/popups/Toast.h"

using namespace std::chrono_literals;

namespace {

bool onSendMessage(const ApiEvent &event)
{
    // With no such popup open, value(0) gives null.
    ComplicatedProductPopup *popup = PopupLayer::opened<ComplicatedProductPopup>().value(0);
    // Any other code is left to the router, and the popup stays open.
    if (event.resultCode != "fb_100")
        return false;
    // With no call-back popup open, the message is the feedback form's, which thanks for it itself.
    if (popup) {
        popup->hide();
        createAlert({.icon = "alert-success",
                     .text = translate("ALERT_TEXT_fb_100"),
                     .buttons = {alertButton("ALERT_BUTTON_OK")}});
    }
    return true;
}

void showGiftHint(const QString &text, const QString &title)
{
    Toast::showToast(text, title, "toast-icon-present", 300ms);
}

} // namespace

MenuOutcomes::MenuOutcomes(ReplyRouter &replies)
{
    replies.onReply(ApiMethod::SEND_MESSAGE, onSendMessage);
    connect(&CartManager::shared(), &CartManager::productAdded, this,
            [](const QString &name) { PopupLayer::open<CartAddPopup>(name); });
    connect(&GiftStepRules::shared(), &GiftStepRules::announced, this, showGiftHint);
}
