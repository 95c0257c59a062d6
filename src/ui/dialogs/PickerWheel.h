#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqml.h>

#include <limits>

/// One wheel of a picker: its rows, the selected one, and the run of them that may be chosen.
struct PickerWheel {
    Q_GADGET
    QML_VALUE_TYPE(pickerWheel)
    Q_PROPERTY(QStringList titles MEMBER titles)
    Q_PROPERTY(int selectedIndex MEMBER selectedIndex)
    Q_PROPERTY(int firstAllowed MEMBER firstAllowed)
    Q_PROPERTY(int lastAllowed MEMBER lastAllowed)
    Q_PROPERTY(double share MEMBER share)
    Q_PROPERTY(QString name MEMBER name)

public:
    static constexpr auto kType = "PickerWheel";

    QStringList titles;
    int selectedIndex = 0;
    int firstAllowed = 0;
    int lastAllowed = std::numeric_limits<int>::max();
    /// Its part of the picker's width.
    double share = 1;
    QString name;

    bool operator==(const PickerWheel &) const = default;
};
