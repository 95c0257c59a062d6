/*
 * Works out the whole bill in the constructor, in steps that build on each other. priceProducts
 * fills the product lines, applyDiscount sums them into the basket, and only then can
 * pricePresents and priceDelivery compare that basket with their thresholds. Problems do not stop
 * the steps: they collect as errors, which make the callers drop the bill, or as warnings, which
 * do not.
 */
#include "api/Pricing.h"

#include "api/ModifierPricing.h"

#include <algorithm>

Pricing::Pricing(const Call &call, const OrderForm &form) : m_call(call), m_form(form), m_catalogue(call.catalogue())
{
    if (!call.client && (intOf(at(call.rules(), {"signInRequired"})) || !form.presents.empty()))
        addError("_needAuth");
    checkDestination();
    priceProducts();
    applyDiscount(discountPercent());
    // pricePresents reads the client's balance and so needs a client; a guest who sent presents
    // already has _needAuth.
    if (call.client)
        pricePresents();
    if (form.deliveryId == kCourier)
        priceDelivery();
}

void Pricing::checkDestination()
{
    if (m_form.deliveryId == kPickUp) {
        if (!intOf(at(m_catalogue.point(m_form.pointId), {"isSelfPoint"})))
            addError("_point");
        return;
    }
    // A city without any streets in the catalogue takes any street; otherwise the street must be
    // listed under that city.
    const Json &street = m_catalogue.street(intOf(m_form.address["streetId"]));
    const bool isStreetKnown = intOf(at(street, {"cityId"})) == m_form.cityId;
    if (m_catalogue.city(m_form.cityId).is_null() || (m_catalogue.hasStreetsIn(m_form.cityId) && !isStreetKnown))
        addError("_address");
}

void Pricing::priceProducts()
{
    if (m_form.products.empty())
        addError("_emptyCart");

    bool hasPriceChanged = false;
    for (const Line &sent : m_form.products) {
        const Json &product = m_catalogue.product(sent.id);
        const auto modifiers = priceModifiers(m_catalogue.modifiersOf(sent.id), sent.modifiers);
        if (product.is_null() || intOf(at(product, {"isPresent"}))) {
            addError("_unavailable", sent.id);
        } else if (intOf(at(product, {"isComplicated"}))) {
            addError("_priceOnRequest", sent.id);
        } else if (!modifiers) {
            addError("_modifiers", sent.id);
        } else {
            // Only accepted lines reach the bill, at the catalogue's price. The 0 is the
            // discounted price until applyDiscount sets it.
            m_bill.products.push_back({sent.id, sent.amount, centsOf(at(product, {"price"})), 0, *modifiers});
            hasPriceChanged |= m_bill.products.back().price != sent.price;
        }
    }
    if (hasPriceChanged)
        addWarning("_priceChanged");
}

/// The better of the rank and the promo code; they do not add up.
int Pricing::discountPercent()
{
    const int forRank = m_call.client ? intOf(at(m_call.client->rank(m_call.rules()), {"discount"})) : 0;
    if (m_form.promoCode.empty())
        return forRank;

    std::string code = m_form.promoCode;
    // Codes are looked up in upper case, so "spring" finds "SPRING". The unsigned char matters:
    // toupper has undefined behaviour for negative char values.
    std::ranges::transform(code, code.begin(), [](unsigned char letter) { return std::toupper(letter); });
    const Json &promo = at(m_call.rules(), {"promoCodes", code});
    if (promo.is_null())
        addWarning("_promoCode", {{"code", m_form.promoCode}});
    if (!m_call.client && intOf(at(promo, {"signInRequired"})))
        addError("_needAuth");
    return std::max(forRank, intOf(at(promo, {"discount"})));
}

/// Each unit price is rounded by itself, so that the lines of the check add up to its total.
void Pricing::applyDiscount(int percent)
{
    const auto charge = [&](Line &line, Cents units) {
        // Adding 50 rounds half a cent up: 250 at 15 percent gives (21250 + 50) / 100 = 213, a
        // discount of 37 per unit.
        line.discountedPrice = (line.price * (100 - percent) + 50) / 100;
        // The basket adds up undiscounted prices; gift steps, the minimum order and free delivery
        // are all measured against it.
        m_bill.basket += line.price * units;
        m_bill.discount += (line.price - line.discountedPrice) * units;
    };
    for (Line &product : m_bill.products) {
        charge(product, product.amount);
        // A modifier's amount is per unit of its product: 2 on each of 3 units are charged as 6.
        // The cast makes the multiplication run in Cents rather than int.
        for (Line &modifier : product.modifiers)
            charge(modifier, Cents(modifier.amount) * product.amount);
    }
}

void Pricing::pricePresents()
{
    int gifts = 0;
    Cents cost = 0;
    for (Line line : m_form.presents) {
        const bool isGift = line.presentType == "steps";
        gifts += isGift ? line.amount : 0;
        // Counts units, not lines: a single gift line with amount 2 is refused too.
        if (isGift && (gifts > 1 || !m_catalogue.givesPresent(line.id, m_bill.basket)))
            addError("_giftNotEarned", line.id);
        if (!isGift && !m_catalogue.sellsPresent(line.id))
            addError("_unavailable", line.id);
        line.price = line.discountedPrice = isGift ? 0 : centsOf(at(m_catalogue.product(line.id), {"lPrice"}));
        line.modifiers.clear();
        cost += line.price * line.amount;
        m_bill.presents.push_back(line);
    }
    m_bill.pointsSpent = intOf(eurosOf(cost));
    const int balance = m_call.client->balance();
    // Without the test for cost, a balance below zero would refuse orders that spend no points.
    if (cost > 0 && m_bill.pointsSpent > balance)
        addError("_points", 0, {{"cost", std::to_string(m_bill.pointsSpent)}, {"balance", std::to_string(balance)}});
}

void Pricing::priceDelivery()
{
    const Json &rules = at(m_call.rules(), {"courier"});
    const Cents minimum = centsOf(at(rules, {"minimumOrder"}));
    // With refused lines the basket says nothing about the minimum.
    if (m_errors.empty() && m_bill.basket < minimum)
        addError("_minimumOrder", 0, {{"sum", moneyText(minimum)}});

    if (m_bill.basket >= centsOf(at(rules, {"freeFrom"})))
        return;
    if (m_form.isLocated) {
        m_bill.delivery = centsOf(at(rules, {"price"}));
    } else {
        m_bill.isDeliverySetByManager = true;
        addWarning("_addressNotLocated");
    }
}

// Keeps one entry per error id: if products 7 and 9 are both unavailable, one _unavailable lists
// both in its items. The description stays that of the first call. Product id 0 means that the
// error concerns no single product.
void Pricing::addError(const std::string &id, int productId, const Placeholders &values)
{
    auto error = std::find_if(m_errors.begin(), m_errors.end(), [&](const Json &known) { return known["id"] == id; });
    if (error == m_errors.end()) {
        const Json added = {{"id", id}, {"description", m_call.say("error" + id, values)}, {"items", Json::array()}};
        error = m_errors.insert(error, added);
    }
    if (productId != 0)
        (*error)["items"].push_back(productId);
}

void Pricing::addWarning(const std::string &id, const Placeholders &values)
{
    m_warnings.push_back({{"id", id}, {"description", m_call.say("warning" + id, values)}});
}
