#pragma once

#include "core/Operations.h"

#include <QObject>
#include <QtQml/qqml.h>

/// One input of an order form, ready to show.
struct OrderInput {
    Q_GADGET
    QML_VALUE_TYPE(orderInput)
    Q_PROPERTY(int field MEMBER field)
    Q_PROPERTY(QString caption MEMBER caption)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(int operation MEMBER operation)
    Q_PROPERTY(int maximumLength MEMBER maximumLength)
    Q_PROPERTY(QString phoneMask MEMBER phoneMask)
    Q_PROPERTY(bool isNumeric MEMBER isNumeric)
    Q_PROPERTY(bool isLocked MEMBER isLocked)
    Q_PROPERTY(bool isShown MEMBER isShown)
    Q_PROPERTY(bool hasError MEMBER hasError)

public:
    /// An `OrderForm::Field`, by which an edit finds its way back.
    int field = 0;
    /// What the input is called: its prompt, but for the phone, whose prompt is the mask.
    QString caption;
    QString text;
    /// What a tap asks for. `NONE` for an input that the guest types into.
    int operation = Operations::NONE;
    int maximumLength = 32767;
    QString phoneMask;
    bool isNumeric = false;
    bool isLocked = false;
    bool isShown = true;
    bool hasError = false;

    bool operator==(const OrderInput &) const = default;
};
