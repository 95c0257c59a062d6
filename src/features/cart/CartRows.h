#pragma once

#include "domain/catalogue/MModifier.h"

#include <QObject>
#include <QtQml/qqml.h>

/// The heading of a group of lines.
struct CartTitleRow {
    Q_GADGET
    QML_VALUE_TYPE(cartTitleRow)
    Q_PROPERTY(QString title MEMBER title)

public:
    static constexpr auto kType = "CartTitleRenderer";

    QString title;

    bool operator==(const CartTitleRow &) const = default;
};

/// A line of the cart, or a recommended product that is not in it yet.
struct CartLineRow {
    Q_GADGET
    QML_VALUE_TYPE(cartLineRow)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString picture MEMBER picture)
    Q_PROPERTY(QString modifiersText MEMBER modifiersText)
    Q_PROPERTY(QString priceText MEMBER priceText)
    Q_PROPERTY(int amount MEMBER amount)

public:
    static constexpr auto kType = "CartProductRenderer";

    QString name;
    QString picture;
    QString modifiersText;
    QString priceText;
    int amount = 0;
    int productId = 0;
    QString modifiersId;
    /// The line's choice, with which a tap makes the line again once the zero lines have been dropped.
    QList<MModifier> modifiers;
    /// Stands among the recommendations, where a tap makes a recommended line.
    bool isRecommendation = false;

    bool operator==(const CartLineRow &) const = default;
};

/// The invitation to choose the gift that the cart has earned.
struct CartStepAddRow {
    Q_GADGET
    QML_VALUE_TYPE(cartStepAddRow)

public:
    static constexpr auto kType = "CartStepAddRenderer";

    bool operator==(const CartStepAddRow &) const = default;
};

/// The gift in the cart.
struct CartStepRow {
    Q_GADGET
    QML_VALUE_TYPE(cartStepRow)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString picture MEMBER picture)
    Q_PROPERTY(QString priceText MEMBER priceText)

public:
    static constexpr auto kType = "CartStepRenderer";

    QString name;
    QString picture;
    QString priceText;

    bool operator==(const CartStepRow &) const = default;
};

/// A gift to choose.
struct StepAddRow {
    Q_GADGET
    QML_VALUE_TYPE(stepAddRow)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString picture MEMBER picture)
    Q_PROPERTY(bool isSelected MEMBER isSelected)

public:
    static constexpr auto kType = "StepAddRenderer";

    QString name;
    QString picture;
    bool isSelected = false;
    int presentId = 0;

    bool operator==(const StepAddRow &) const = default;
};
