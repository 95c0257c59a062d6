/*
 * Builds the list of rows that both order forms show, from the current order and the settings. The
 * caller hands in the two sections in which the forms differ, and they are set between the shared
 * personal part and the shared persons, additional and policy parts. Each input is stamped with
 * its field's number, by which a later edit is written back to the right place. The list is built
 * anew on each call, so a form shows a change by asking for its rows again.
 */
#include "features/checkout/OrderFormDp.h"

#include "core/Config.h"
#include "core/DateTime.h"
#include "core/LocalesManager.h"
#include "core/StringFormatter.h"
#include "domain/catalogue/SettingsManager.h"
#include "domain/order/CurrentOrder.h"
#include "features/checkout/OrderRows.h"

using Field = OrderForm::Field;

namespace {

constexpr int kNameLength = 50;
constexpr int kCommentLength = 250;
constexpr int kCodeLength = 30;

/// A heading's key is its icon, which no other heading has.
Row heading(const QString &titleKey, const QString &icon)
{
    return {OrderTitleRow{translate(titleKey), icon}, icon};
}

// Name and phone are the only inputs marked here; marks on the address have to be in the section
// that the caller hands in.
OrderPersonalRow personalRow(const QList<Field> &marked)
{
    OrderInput name =
        OrderFormDp::input(Field::Name, "FRAGMENT_ORDER_PERSONAL_PANEL_INPUT_PROMPT_NAME", CurrentOrder::name());
    name.maximumLength = kNameLength;
    name.hasError = marked.contains(Field::Name);

    // One mask both formats the stored number and goes along with the input, so the text and the
    // mask agree.
    const QString mask = Config::phonePrompt();
    OrderInput phone = OrderFormDp::input(Field::Phone, "FRAGMENT_PROFILE_INFO_PANEL_INPUT_PROMPT_PHONE",
                                          StringFormatter::getPhoneNumberWithFormat(CurrentOrder::phone(), mask));
    phone.phoneMask = mask;
    phone.isNumeric = true;
    phone.isLocked = OrderForm::isPhoneLocked();
    phone.hasError = marked.contains(Field::Phone);
    return {name, phone};
}

// The comment, the card and the promo code share one row type. The renderer therefore replaces the
// row's type, and the untranslated caption key serves as the row's key, so the three stay
// distinct.
Row textRow(const char *renderer, Field field, const QString &captionKey, const QString &text, int maximumLength)
{
    OrderInput input = OrderFormDp::input(field, captionKey, text);
    input.maximumLength = maximumLength;
    Row row(OrderTextRow{input}, captionKey);
    row.type = renderer;
    return row;
}

// The comment is there in any case, and each other row has a setting of its own, which gives one
// to four rows. A row that is left out does not clear what the order holds for it.
Rows additionalRows()
{
    const SettingsManager &settings = SettingsManager::shared();
    Rows rows{textRow("OrderCourierCommentRenderer", Field::Comment, "FRAGMENT_ORDER_ADDITIONAL_PANEL_COMMENT_PROMPT",
                      CurrentOrder::comment(), kCommentLength)};
    if (settings.isEnabledOrderDiscont)
        rows.append(textRow("OrderCourierDiscontRenderer", Field::DiscontCard,
                            "FRAGMENT_ORDER_ADDITIONAL_PANEL_CARD_PROMPT", CurrentOrder::discontCard(), kCodeLength));
    if (settings.isEnabledOrderPromoCode)
        rows.append(textRow("OrderCourierPromocodeRenderer", Field::PromoCode,
                            "FRAGMENT_ORDER_ADDITIONAL_PANEL_PROMOCODE_PROMPT", CurrentOrder::promoCode(),
                            kCodeLength));
    if (settings.isEnabledOrderDeaf)
        rows.append(OrderDeafRow{CurrentOrder::deafMode()});
    return rows;
}

} // namespace

Rows OrderFormDp::rows(const Section &where, const Section &when, const QList<Field> &marked)
{
    // Nine rows stand here; with one to four additional rows and the two of the policy, the form
    // has 12 to 15.
    Rows rows{
        heading("FRAGMENT_ORDER_PERSONAL_PANEL_TITLE", sectionOf(Field::Name)),
        personalRow(marked),
        heading(where.titleKey, sectionOf(Field::City)),
        where.row,
        heading(when.titleKey, sectionOf(Field::Time)),
        when.row,
        heading("FRAGMENT_ORDER_PERSONS_PANEL_TITLE", "order-persons"),
        OrderPersonsRow{
            input(Field::Persons, "FRAGMENT_ORDER_PERSONS_PANEL_TITLE", CurrentOrder::persons(), Operations::PERSONS)},
        heading("FRAGMENT_ORDER_ADDITIONAL_PANEL_TITLE", "order-additional"),
    };
    rows += additionalRows();
    rows.append(heading("FRAGMENT_ORDER_CONFIDENCE_PANEL_TITLE", "order-confidence"));
    rows.append(OrderPolicyRow());
    return rows;
}

// Meant for required fields only: whatever is not name, phone or time falls to the address, even
// the comment or the date.
QString OrderFormDp::sectionOf(Field field)
{
    if (field == Field::Name || field == Field::Phone)
        return "order-personal";
    return field == Field::Time ? "order-time" : "order-address";
}

// Members not named here keep the defaults of OrderInput: shown, unlocked, without an error.
OrderInput OrderFormDp::input(Field field, const QString &captionKey, const QString &text,
                              Operations::Operation operation)
{
    return {.field = static_cast<int>(field), .caption = translate(captionKey), .text = text, .operation = operation};
}

// A hidden city input still carries its text and operation.
OrderInput OrderFormDp::cityInput(bool isShown)
{
    OrderInput city = input(Field::City, "FRAGMENT_ORDER_ADDRESS_PANEL_INPUT_CITY_PROMPT",
                            translate(CurrentOrder::city().name), Operations::CITY);
    city.isShown = isShown;
    return city;
}

// The moment may be empty: the pick-up form passes none until a point is chosen.
OrderInput OrderFormDp::dateInput(const std::optional<QDateTime> &moment, const QString &pattern)
{
    return input(Field::Date, "screen_ordercourier_prompt_date", DateTime::getStringWithFormat(moment, pattern),
                 Operations::DATE);
}

OrderInput OrderFormDp::timeInput(const std::optional<QDateTime> &moment)
{
    return input(Field::Time, "screen_ordercourier_prompt_time", DateTime::getStringWithFormat(moment, "H:mm"),
                 Operations::TIME);
}
