/*
 * Turns the JSON data of a check or order request into an OrderForm and checks the members as it
 * reads them. OrderForm::read takes what both kinds of delivery share, then passes the half-filled
 * form to the courier or the pick-up reader, chosen by the delivery id. Several values are read
 * and dropped: those calls are there only so that a malformed member is refused.
 */
#include "api/OrderForm.h"

namespace {

constexpr int kLargestAmount = 100'000;

/// Lines at amount 0 are left out.
std::vector<Line> readLines(const Fields &list, bool arePresents)
{
    std::vector<Line> lines;
    // Modifiers are lines too and are read by the same function, with arePresents false even below
    // a present, so their presentType must be empty.
    for (const Fields &entry : list.list()) {
        entry["name"].text();
        entry["dPrice"].number();
        const Line line{.id = entry["id"].integer(),
                        .amount = entry["amount"].integer(),
                        .price = centsOf(entry["price"].number()),
                        .modifiers = readLines(entry["modifiers"], false),
                        .presentType = entry["presentType"].text(),
                        .stepId = entry["stepId"].integer()};
        // The checks come before the filter on amount, so a line at amount 0 must still be well
        // formed to be left out.
        entry["id"].expect(line.id > 0, "be a product id");
        entry["amount"].expect(line.amount >= 0 && line.amount <= kLargestAmount, "be a number of units");
        if (arePresents)
            entry["presentType"].expect(line.presentType == "loyalty" || line.presentType == "steps", "name its kind");
        else
            entry["presentType"].expect(line.presentType.empty(), "be empty");
        if (line.amount > 0)
            lines.push_back(line);
    }
    return lines;
}

void readCourierDetails(const Fields &data, OrderForm &form)
{
    const Fields details = data["deliveryDetails"];
    const Fields street = details["address"]["street"];
    const int streetId = street["id"].integer();
    street["cityId"].integer();
    // With a street id the stored name is empty and the sent one is not read; with id 0 the name
    // is taken as sent. The city id must already be in the form.
    form.address = {{"cityId", form.cityId}, {"streetId", streetId}, {"street", streetId ? "" : street["name"].text()}};
    for (const char *part : {"house", "intercom", "entrance", "floor", "flat", "structure"})
        form.address[part] = details["address"][part].text();

    // Without a location, or with "custom", isLocated stays false, and Pricing leaves the delivery
    // price to a manager unless the basket earns free delivery.
    if (details.has("location")) {
        const Json &location = details["location"].json();
        details["location"].expect(location.is_object() || location == "custom", "be a match or \"custom\"");
        form.isLocated = location.is_object();
    }

    data["discontCard"]["name"].text();
    const Fields time = data["orderTime"]["to"];
    form.dueTime = time.time(true);
    time.expect(form.dueTime.empty() == data["isDeliveryAsap"].flag(), "be empty exactly for as soon as possible");
}

void readPickUpDetails(const Fields &data, OrderForm &form)
{
    const Fields details = data["deliveryDetails"];
    form.pointId = details["point"]["id"].id();
    details["point"]["cityId"].id();
    form.dueTime = details["time"].time();
}

} // namespace

OrderForm OrderForm::read(const Fields &data)
{
    for (const Fields &productId : data["analytics"]["fromRecommended"].list())
        productId.integer();
    data["persons"].text();
    data["city"]["name"].text();

    OrderForm form{.deliveryId = data["delivery"]["id"].integer(),
                   .cityId = data["city"]["id"].id(),
                   .phone = data["client"]["phone"].phone(),
                   .name = data["client"]["name"].text(),
                   .promoCode = data["promoCode"].text(),
                   .products = readLines(data["products"], false),
                   .presents = readLines(data["presents"], true)};
    // Must precede the branch below, whose else takes whatever is not courier for pick-up.
    data["delivery"]["id"].expect(form.deliveryId == kCourier || form.deliveryId == kPickUp, "be 1 or 2");
    if (form.deliveryId == kCourier)
        readCourierDetails(data, form);
    else
        readPickUpDetails(data, form);
    return form;
}
