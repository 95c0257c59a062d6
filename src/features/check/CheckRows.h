#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqml.h>

/// A line of the receipt: a product, one of its modifiers or a present.
struct CheckLineRow {
    Q_GADGET
    QML_VALUE_TYPE(checkLineRow)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString discountText MEMBER discountText)
    Q_PROPERTY(QString priceText MEMBER priceText)

public:
    static constexpr auto kType = "CheckProductRenderer";

    QString title;
    /// "" for a line without a discount.
    QString discountText;
    QString priceText;

    bool operator==(const CheckLineRow &) const = default;
};

/// The totals of the receipt.
struct CheckPricesRow {
    Q_GADGET
    QML_VALUE_TYPE(checkPricesRow)
    Q_PROPERTY(QString basketText MEMBER basketText)
    Q_PROPERTY(QString discountText MEMBER discountText)
    Q_PROPERTY(QString deliveryText MEMBER deliveryText)
    Q_PROPERTY(QString totalText MEMBER totalText)

public:
    static constexpr auto kType = "CheckPricesRenderer";

    QString basketText;
    QString discountText;
    /// "" for a pick-up.
    QString deliveryText;
    QString totalText;

    bool operator==(const CheckPricesRow &) const = default;
};

struct CheckWarningRow {
    Q_GADGET
    QML_VALUE_TYPE(checkWarningRow)
    Q_PROPERTY(QString text MEMBER text)

public:
    static constexpr auto kType = "CheckWarningRenderer";

    QString text;

    bool operator==(const CheckWarningRow &) const = default;
};

/// The pay systems on offer.
struct CheckPayRow {
    Q_GADGET
    QML_VALUE_TYPE(checkPayRow)
    Q_PROPERTY(QStringList labels MEMBER labels)
    Q_PROPERTY(int selectedIndex MEMBER selectedIndex)

public:
    static constexpr auto kType = "CheckPayRenderer";

    QStringList labels;
    int selectedIndex = -1;

    bool operator==(const CheckPayRow &) const = default;
};

/// The note from which the guest needs change: typed, or one of the owner's amounts.
struct CheckChangeRow {
    Q_GADGET
    QML_VALUE_TYPE(checkChangeRow)
    Q_PROPERTY(QString prompt MEMBER prompt)
    Q_PROPERTY(QString typed MEMBER typed)
    Q_PROPERTY(QStringList presets MEMBER presets)
    Q_PROPERTY(int selectedPreset MEMBER selectedPreset)

public:
    static constexpr auto kType = "CheckChangeRenderer";

    QString prompt;
    QString typed;
    QStringList presets;
    /// -1 while the input counts.
    int selectedPreset = -1;

    bool operator==(const CheckChangeRow &) const = default;
};

/// A row that always looks the same.
struct CheckFixedRow {
    static constexpr auto kType = "CheckSpacerRenderer";

    bool operator==(const CheckFixedRow &) const = default;
};
