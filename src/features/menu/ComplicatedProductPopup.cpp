/*
 * Checks the contact typed for a call-back and reports it together with the product that the popup
 * was opened for. The sending is left to whoever listens for the report.
 */
#include "features/menu/ComplicatedProductPopup.h"

#include "core/Config.h"
#include "core/LocalesManager.h"
#include "ui/popups/Toast.h"

namespace {

PopupStyle callBackStyle()
{
    PopupStyle style = PopupStyle::dialog(24);
    style.closesOnOutsideTap = true;
    return style;
}

} // namespace

ComplicatedProductPopup::ComplicatedProductPopup(MProduct product)
    : BasePopup(Screens::POPUP_COMPLICATED_PRODUCT, "Menu/ComplicatedProductView", callBackStyle()),
      m_product(std::move(product))
{
}

QString ComplicatedProductPopup::phoneMask()
{
    return Config::phonePrompt();
}

void ComplicatedProductPopup::submit(const QString &name, const QString &phone)
{
    // A tap that arrives while the popup is closing must not report a second request.
    if (isClosing())
        return;
    // Only empty fields are held back; the popup stays open with its toast so that the guest can
    // complete them.
    if (name.isEmpty() || phone.isEmpty())
        Toast::showToast(translate("toast_fill_inputs"));
    else
        send(Operations::APPLY, QVariant::fromValue(m_product), QVariant::fromValue(Contact{name, phone}));
}
