/*
 * Checks a guest's message or order review and answers with a result code. A message is judged but
 * not stored, while a review is kept with its order, one for each order.
 */
#include "api/Methods.h"

namespace {

constexpr std::size_t kRatingCount = 3;
constexpr int kBestRating = 5;
constexpr char kJpegInBase64[] = "/9j/";

} // namespace

Reply Feedback::sendMessage(const Call &call)
{
    const Fields message = call.data["message"];
    message.expectTexts({"name", "title"});
    const bool isEmpty = message["text"].text().empty();
    // The phone needs at least one digit; its format is otherwise free.
    return {digitsOf(message["phone"].text()).empty() || isEmpty ? "fb_101" : "fb_100"};
}

Reply Feedback::sendOrderReview(const Call &call)
{
    const Fields answers = call.data["answers"];
    answers.expect(answers.list().size() == kRatingCount, "hold three ratings");
    for (const Fields &answer : answers.list())
        answer.expect(answer.integer() >= 0 && answer.integer() <= kBestRating, "be 0 to 5");
    const bool hasPhoto = call.data.has("camera");
    // Only the beginning of the text is compared, and the review keeps just the fact that there
    // was a photo.
    if (hasPhoto)
        call.data["camera"].expect(call.data["camera"].text().starts_with(kJpegInBase64), "be a JPEG file in Base64");
    const Json review = {{"answers", answers.json()}, {"comment", call.data["comment"].text()}, {"hasPhoto", hasPhoto}};

    // Looked up after the checks, so a malformed review is a violation even for an unknown order.
    Order *order = call.accessibleOrder(call.data["order"]);
    if (!order)
        return {"os901"};
    if (!order->reviews.empty())
        return {"os902"};
    order->reviews.push_back(review);
    return {"os900"};
}
