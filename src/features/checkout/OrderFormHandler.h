#pragma once

#include "domain/order/OrderForm.h"
#include "ui/popups/SearchDrawer.h"

#include <functional>

class OrderFormScreen;

/// What the rows of both order forms ask for: typing, the pickers of date, time and persons, and the privacy policy.
class OrderFormHandler {
public:
    /// Takes the chosen item; gives whether the order changed, and the form is refreshed only then.
    using Choice = std::function<bool(const QVariant &item)>;

    static void perform(OrderFormScreen &form, const CustomEvent &event);

    /// Lets the guest pick one of the items in a drawer, applies the choice and refreshes the form.
    static void choose(OrderFormScreen &form, const QList<SearchDrawer::Item> &items, Operations::Operation key,
                       const QString &titleKey, const Choice &apply);
    /// Records that have a name and an id, as items whose value is the id.
    template <typename Record>
    static QList<SearchDrawer::Item> itemsOf(const QList<Record> &records)
    {
        QList<SearchDrawer::Item> items;
        for (const Record &record : records)
            items.append({record.name, record.id});
        return items;
    }

    /// Tells the guest which field has to be filled first.
    static void askFor(OrderForm::Field field);
};
