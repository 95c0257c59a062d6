#pragma once

#include <QObject>
#include <QtQml/qqml.h>

/// The caption above the variants.
struct MultipleTextRow {
    Q_GADGET
    QML_VALUE_TYPE(multipleTextRow)

public:
    static constexpr auto kType = "MultipleTextRenderer";

    bool operator==(const MultipleTextRow &) const = default;
};

/// One variant. Reports `MULTIPLE`.
struct MultipleSelectRow {
    Q_GADGET
    QML_VALUE_TYPE(multipleSelectRow)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString priceText MEMBER priceText)
    Q_PROPERTY(bool isSelected MEMBER isSelected)

public:
    static constexpr auto kType = "MultipleSelectRenderer";

    QString name;
    QString priceText;
    bool isSelected = false;
    /// Among the variants of the choice.
    int position = 0;

    bool operator==(const MultipleSelectRow &) const = default;
};

/// The heading of a group of modifiers, with how many are chosen.
struct ModifierGroupRow {
    Q_GADGET
    QML_VALUE_TYPE(modifierGroupRow)
    Q_PROPERTY(QString title MEMBER title)

public:
    static constexpr auto kType = "ModifierGroupRenderer";

    QString title;

    bool operator==(const ModifierGroupRow &) const = default;
};

/// One modifier. A tap reports `MODIFIERS`; the stepper of a check row reports `ADD` with the change.
struct ModifierRow {
    Q_GADGET
    QML_VALUE_TYPE(modifierRow)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString priceText MEMBER priceText)
    Q_PROPERTY(int amount MEMBER amount)
    Q_PROPERTY(bool hasStepper MEMBER hasStepper)

public:
    static constexpr auto kType = "ModifierSimpleCheckRenderer";
    /// The child of a group of which only one can be chosen; it shares the record of the check row.
    static constexpr auto kRadioType = "ModifierSimpleRadioRenderer";

    QString name;
    QString priceText;
    int amount = 0;
    bool hasStepper = false;
    /// Among the top-level modifiers of the product.
    int node = 0;
    /// Among the children of that node; -1 for the node itself.
    int child = -1;

    bool operator==(const ModifierRow &) const = default;
};
