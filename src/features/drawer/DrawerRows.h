#pragma once

#include "core/Operations.h"

#include <QObject>
#include <QtQml/qqml.h>

/// The heading of a block of entries.
struct DrawerTitleRow {
    Q_GADGET
    QML_VALUE_TYPE(drawerTitleRow)
    Q_PROPERTY(QString title MEMBER title)

public:
    static constexpr auto kType = "NavigationDrawerTitleRenderer";

    QString title;

    bool operator==(const DrawerTitleRow &) const = default;
};

/// An entry of the side drawer.
struct DrawerEntryRow {
    Q_GADGET
    QML_VALUE_TYPE(drawerEntryRow)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(QString picture MEMBER picture)

public:
    static constexpr auto kType = "NavigationDrawerRenderer";

    QString title;
    /// A second line, if there is one.
    QString text;
    /// The name of a texture. A page of the account data has the address of a `picture` instead.
    QString icon;
    QString picture;
    Operations::Operation operation = Operations::NONE;
    /// A page's place in `Place::drawerInfo`, and its address.
    int index = 0;
    QString source;

    bool operator==(const DrawerEntryRow &) const = default;
};
