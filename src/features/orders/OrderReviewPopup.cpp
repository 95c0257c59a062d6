/*
 * Collects the ratings, comment and photo for one order and sends them. Each change goes into
 * `m_review` and emits a signal; the photo has its own, so that rating or typing doesn't make the
 * view read the picture again. A photo is scaled down when it arrives and encoded only on submit.
 * The popup doesn't wait for the reply, which others recognise with `acceptedOrderOf`.
 */
#include "features/orders/OrderReviewPopup.h"

#include "api/ApiRequests.h"
#include "api/Messages.h"
#include "core/CharacterCount.h"
#include "core/Config.h"
#include "core/Json.h"
#include "core/LocalesManager.h"
#include "core/StringFormatter.h"
#include "features/orders/ReviewPhoto.h"
#include "platform/CameraExtension.h"
#include "transport/ApiEvent.h"
#include "ui/popups/PopupLayer.h"
#include "ui/popups/Toast.h"

namespace {

PopupStyle reviewStyle()
{
    PopupStyle style = PopupStyle::dialog(16);
    style.opacityBefore = 1;
    return style;
}

void reportUnusablePhoto()
{
    Toast::showToast(translate("toast_cant_get_image_from_camera"));
}

} // namespace

void OrderReviewPopup::openFor(int orderId)
{
    PopupLayer::open<OrderReviewPopup>(orderId);
}

std::optional<int> OrderReviewPopup::acceptedOrderOf(const ApiEvent &event)
{
    // The order's id comes from the request that was sent, not from the reply; any other result
    // code gives no value.
    return event.resultCode == "os900" ? std::optional(Json::integer(event.request.data["order"])) : std::nullopt;
}

OrderReviewPopup::OrderReviewPopup(int orderId)
    : BasePopup(Screens::POPUP_ORDER_REVIEW, "Orders/OrderReviewView", reviewStyle()), m_orderId(orderId)
{
}

QString OrderReviewPopup::title() const
{
    return StringFormatter::replaceFirst(translate("popup_order_review_title"), Config::pattern_order_id,
                                         QString::number(m_orderId));
}

void OrderReviewPopup::setComment(const QString &comment)
{
    m_review.comment = comment;
    emit changed();
}

QString OrderReviewPopup::counter() const
{
    return characterCountText(m_review.comment, maximumLength());
}

void OrderReviewPopup::rate(int line, int stars)
{
    // `at` throws for a line outside 0 to 2 instead of writing beyond the array.
    m_review.answers.at(line) = stars;
    emit changed();
}

void OrderReviewPopup::addPhoto()
{
    if (!CameraExtension::shared().isSupported()) {
        Toast::showToast(translate("toast_camera_not_supported"));
        return;
    }
    CameraExtension::shared().requestPermission(this, [this](bool isGranted) {
        if (isGranted)
            CameraExtension::shared().takePicture(this, [this](const QByteArray &file) { saveMedia(file); });
        else
            Toast::showToast(translate("toast_camera_no_permissions_granted"));
    });
}

void OrderReviewPopup::saveMedia(const QByteArray &file)
{
    // A file that can't be decoded gives a null photo, which also replaces an earlier one: after a
    // failed second shot the review has no photo.
    setPhoto(ReviewPhoto::fromFile(file));
    if (!hasPhoto())
        reportUnusablePhoto();
}

void OrderReviewPopup::setPhoto(const QImage &photo)
{
    m_review.photo = photo;
    emit photoChanged();
}

void OrderReviewPopup::submit()
{
    // Encoded before the popup starts to close: on failure it stays open without the photo, and
    // the guest can submit the rest.
    const QByteArray jpeg = hasPhoto() ? ReviewPhoto::toJpeg(m_review.photo) : QByteArray();
    if (hasPhoto() && jpeg.isEmpty()) {
        removePhoto();
        reportUnusablePhoto();
        return;
    }
    // The review is sent only if closing begins here, so a refused call sends nothing.
    if (!beginClosing())
        return;
    ApiRequests::sendOrderReview({m_orderId, m_review.answers, m_review.comment, jpeg});
}
