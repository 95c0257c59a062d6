/*
 * Holds the records that carry a product's data to QML, which reads their members directly as
 * properties of value types. A record with a `kType` names the renderer that draws it as a list
 * row. `ProductAddRow` has none, since a sheet exposes it as its `bar` property.
 */
#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqml.h>

struct ProductImageRow {
    // The macro ends in a private section, so the `public:` below is needed to keep the members
    // open to C++ code.
    Q_GADGET
    QML_VALUE_TYPE(productImageRow)
    Q_PROPERTY(QString preview MEMBER preview)
    Q_PROPERTY(QString standard MEMBER standard)
    Q_PROPERTY(int standardWidth MEMBER standardWidth)
    Q_PROPERTY(int standardHeight MEMBER standardHeight)

public:
    static constexpr auto kType = "ProductImageRenderer";

    QString preview;
    QString standard;
    /// The size of the large picture in pixels, 0 where the server does not give it.
    int standardWidth = 0;
    int standardHeight = 0;

    // Compares member by member, so a member added later takes part without a change here.
    bool operator==(const ProductImageRow &) const = default;
};

struct ProductTitleRow {
    Q_GADGET
    QML_VALUE_TYPE(productTitleRow)
    Q_PROPERTY(QString name MEMBER name)

public:
    static constexpr auto kType = "ProductTitleRenderer";

    QString name;

    bool operator==(const ProductTitleRow &) const = default;
};

struct ProductDescriptionRow {
    Q_GADGET
    QML_VALUE_TYPE(productDescriptionRow)
    Q_PROPERTY(QString text MEMBER text)

public:
    static constexpr auto kType = "ProductDescriptionRenderer";

    QString text;

    bool operator==(const ProductDescriptionRow &) const = default;
};

/// The nutrition values, column by column.
struct ProductValuesRow {
    Q_GADGET
    QML_VALUE_TYPE(productValuesRow)
    Q_PROPERTY(QStringList amounts MEMBER amounts)
    Q_PROPERTY(QStringList names MEMBER names)

public:
    // Only the default: the variant sheet makes a `Row` of this record and then sets its type to
    // `MultipleDp::CELLID_values`.
    static constexpr auto kType = "ProductValuesRenderer";

    QStringList amounts;
    QStringList names;

    bool operator==(const ProductValuesRow &) const = default;
};

/// A strip of the product's properties, one cell each.
struct ProductPropertiesRow {
    Q_GADGET
    QML_VALUE_TYPE(productPropertiesRow)
    Q_PROPERTY(int count MEMBER count)

public:
    static constexpr auto kType = "ProductPropertiesRenderer";

    int count = 0;

    bool operator==(const ProductPropertiesRow &) const = default;
};

/// What stands beside the Add button.
struct ProductAddRow {
    Q_GADGET
    QML_VALUE_TYPE(productAddRow)
    Q_PROPERTY(QString priceText MEMBER priceText)
    Q_PROPERTY(QString oldPriceText MEMBER oldPriceText)

public:
    QString priceText;
    /// "" when no old price shows.
    QString oldPriceText;

    bool operator==(const ProductAddRow &) const = default;
};
