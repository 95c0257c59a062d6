/*
 * Shows the past order that the screen's data holds. The class keeps no copy: every getter reads
 * the data again, so a change to the order has to go back through `setData`. A commit refills the
 * rows and emits `orderChanged`, on which the QML properties are read anew.
 */
#include "features/orders/OrderDetailsScreen.h"

#include "core/LocalesManager.h"
#include "domain/catalogue/DataManager.h"
#include "domain/place/Place.h"
#include "features/orders/OrderDetailsDp.h"
#include "features/orders/OrderReviewPopup.h"
#include "ui/popups/Toast.h"

OrderDetailsScreen::OrderDetailsScreen()
    : ListScreen(Screens::ORDER_DETAILS, "Orders/OrderDetailsView",
                 VerticalLayoutBuilder().setPadding(16).setGap(12).build())
{
    setTitleKey("SCREEN_ORDER_DETAILS_TITLE");
}

bool OrderDetailsScreen::canRepeat() const
{
    const auto isStillPlain = [](const OrderDetailsProduct &line) {
        // The product is judged as the catalogue has it now: one that has gained modifiers since
        // the order blocks the repeat.
        const MProduct product = DataManager::shared().products().getProduct(line.id);
        // A price-on-request product without a price would reach the cart at 0, a wrong total.
        return product.id != 0 && !product.hasModifiers && !(product.isComplicated && product.price == 0);
    };
    const OrderDetails past = order();
    // `all_of` is true for an empty list, so the test for products keeps an order without any from
    // being repeated.
    return past.syncSystem == Place::syncSystem() && !past.products.isEmpty() &&
           std::ranges::all_of(past.products, isStillPlain);
}

OrderCardRow OrderDetailsScreen::card() const
{
    return hasOrder() ? OrderDetailsDp::card(order()) : OrderCardRow();
}

void OrderDetailsScreen::review()
{
    if (canReview())
        OrderReviewPopup::openFor(order().id.toInt());
    else
        Toast::showToast(translate("toast_max_order_reviews_to_order"));
}

void OrderDetailsScreen::api_eventHandler(const ApiEvent &event)
{
    // Replies that accept no review leave below as well, since an empty optional never equals a
    // number.
    OrderDetails reviewed = order();
    // A review of another order, sent from a push message over this screen, is not this order's.
    if (OrderReviewPopup::acceptedOrderOf(event) != reviewed.id.toInt())
        return;
    // Raising the count in the copy and storing it makes `canReview` false without asking the
    // server for the order again.
    ++reviewed.reviewsCount;
    setData(QVariant::fromValue(reviewed));
}

void OrderDetailsScreen::commitData()
{
    if (!hasOrder())
        return;
    rows()->setRows(OrderDetailsDp::rows(order()));
    emit orderChanged();
}
