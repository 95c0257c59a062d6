#pragma once

#include "domain/order/OrderForm.h"
#include "features/checkout/OrderInput.h"
#include "ui/lists/RowModel.h"

#include <QDateTime>

#include <optional>

/// The rows and inputs that the two order forms share.
class OrderFormDp {
public:
    using Field = OrderForm::Field;

    /// A part in which the forms differ.
    struct Section {
        QString titleKey;
        Row row;
    };

    /// The whole form. The inputs of the `marked` fields show as errors.
    static Rows rows(const Section &where, const Section &when, const QList<Field> &marked = {});
    /// The key of the heading under which a required field stands.
    static QString sectionOf(Field field);

    static OrderInput input(Field field, const QString &captionKey, const QString &text,
                            Operations::Operation operation = Operations::NONE);
    static OrderInput cityInput(bool isShown);
    static OrderInput dateInput(const std::optional<QDateTime> &moment, const QString &pattern);
    static OrderInput timeInput(const std::optional<QDateTime> &moment);
};
