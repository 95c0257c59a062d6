/*
 * Answers the events that both order forms have in common, and opens the drawer for their other
 * choices. A picker or drawer is answered later, by a callback that first writes the order and
 * then refreshes the form. Such callbacks hold the form's id and not the form, which may be gone
 * by then. Typed text and the deaf mode switch need no answer, so they change the order and update
 * the form at once.
 */
#include "features/checkout/OrderFormHandler.h"

#include "core/LocalesManager.h"
#include "domain/order/CurrentOrder.h"
#include "domain/order/OrderTime.h"
#include "domain/place/Place.h"
#include "features/checkout/OrderFormScreen.h"
#include "features/checkout/OrderRows.h"
#include "platform/DialogExtension.h"
#include "ui/navigation/BaseHandler.h"
#include "ui/popups/PopupLayer.h"
#include "ui/popups/Toast.h"
#include "ui/web/BrowserPage.h"

#include <QCoreApplication>

namespace {

// These are keys, translated each time a picker opens.
const QString kAccept = QStringLiteral("POPUP_DATE_BUTTON_OK");
const QString kCancel = QStringLiteral("POPUP_DATE_BUTTON_DESTROY");

/// What an answer is bound to: it writes the stores, which outlive any form, so it must not end with the form.
QObject *answerContext()
{
    return QCoreApplication::instance();
}

/// Shows an answer on the form it came from, if the guest is still there; a covered form has been released.
void refreshForm(Screens::Id formId)
{
    if (BaseHandler::root().activeScreenId() == formId)
        BaseHandler::root().refreshActiveScreen();
}

// The deaf mode row sends a bare bool, while a text input sends a map with its field's number and
// the new text. The row's type therefore has to be tested before the value is read.
void onEdit(OrderFormScreen &form, const CustomEvent &event)
{
    if (event.item.canConvert<OrderDeafRow>()) {
        CurrentOrder::setDeafMode(event.value.toBool());
    } else {
        const QVariantMap edit = event.value.toMap();
        OrderForm::setText(static_cast<OrderForm::Field>(edit["field"].toInt()), edit["text"].toString());
    }
    form.update();
}

// Date and time share one dialog, and `apply` takes only its own half of the chosen moment: the
// day or the time of day.
void pickMoment(OrderFormScreen &form, DateTimeOptions::Mode mode, const QString &titleKey,
                void (*apply)(const QDateTime &chosen))
{
    OrderTime::keepAhead();

    // Read after keepAhead, so the dialog opens on the time as that call leaves it. The
    // dereference relies on the order having a time by now.
    const QDateTime current = *OrderTime::value();
    // For a date the time is midnight, since only the day of the answer is used.
    const DateTimeOptions options{
        .mode = mode,
        .title = translate(titleKey),
        .acceptLabel = translate(kAccept),
        .cancelLabel = translate(kCancel),
        .earliest = OrderTime::earliest(),
        .date = current.date(),
        .time = mode == DateTimeOptions::mode_time ? current.time() : QTime(0, 0),
    };
    DialogExtension::shared().showDateTime(options, answerContext(),
                                           [formId = form.id(), apply](const DateTimeChoice &choice) {
                                               apply(choice.date);
                                               refreshForm(formId);
                                           });
}

void applyDate(const QDateTime &chosen)
{
    OrderTime::setDay(chosen.date());
}

// A time can be refused. The guest is then told the place's working hours for that day, and the
// refresh that follows shows the time the order really has.
void applyTime(const QDateTime &chosen)
{
    if (!OrderTime::setTimeOfDay(chosen.time()))
        Toast::showToast(Place::getPlaceDayWorkTimeString(CurrentOrder::deliveryId(), chosen),
                         translate("TOAST_ORDER_TIME_IS_INCORRECT"));
}

// Unlike the other policy links, this one opens even while a screen slides in.
void onPolicy()
{
    const BrowserPage policy{"screen_browser_title_app_confidence_policy", Place::appConfidencePolicy()};
    BaseHandler::root().pushScreen(Screens::BROWSER, QVariant::fromValue(policy));
}

void onPersons(OrderFormScreen &form)
{
    // The number of persons is kept as text, because the last entry, "10+" at index 9, is not a
    // number. A value outside the list gives the index -1.
    const QStringList counts{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10+"};
    const PickerOptions options{
        .title = translate("FRAGMENT_ORDER_PERSONS_PANEL_TITLE"),
        .columns = {{.items = counts, .currentIndex = static_cast<int>(counts.indexOf(CurrentOrder::persons()))}},
        .acceptLabel = translate(kAccept),
        .cancelLabel = translate(kCancel),
    };
    DialogExtension::shared().showPicker(options, answerContext(), [formId = form.id()](const QString &text, int) {
        CurrentOrder::setPersons(text);
        refreshForm(formId);
    });
}

} // namespace

// The forms' own handlers come first and pass on what they do not know; an operation unknown here
// too is ignored.
void OrderFormHandler::perform(OrderFormScreen &form, const CustomEvent &event)
{
    switch (event.operation) {
    case Operations::SET:
        return onEdit(form, event);
    case Operations::DATE:
        return pickMoment(form, DateTimeOptions::mode_date, "screen_ordercourier_prompt_date", applyDate);
    case Operations::TIME:
        return pickMoment(form, DateTimeOptions::mode_time, "screen_ordercourier_prompt_time", applyTime);
    case Operations::PERSONS:
        return onPersons(form);
    case Operations::OPEN_CONFIDENCE_POLICY:
        return onPolicy();
    default:
        return;
    }
}

// The drawer reports after this call has returned, so the lambda holds copies of `key` and
// `apply`, not references to the arguments.
void OrderFormHandler::choose(OrderFormScreen &form, const QList<SearchDrawer::Item> &items, Operations::Operation key,
                              const QString &titleKey, const Choice &apply)
{
    const auto *drawer = PopupLayer::open<SearchDrawer>(items, key, translate(titleKey));
    QObject::connect(drawer, &SearchDrawer::reported, answerContext(),
                     [formId = form.id(), key, apply](const CustomEvent &event) {
                         // `key` was given to the drawer above; a report with another operation is
                         // not this choice's answer.
                         if (event.operation != key)
                             return;
                         if (apply(event.item))
                             refreshForm(formId);
                     });
}

void OrderFormHandler::askFor(OrderForm::Field field)
{
    Toast::showToast(translate(OrderForm::messageKey(field)));
}
