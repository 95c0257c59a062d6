#pragma once

#include "core/Config.h"
#include "ui/theme/AppTheme.h"

#include <QObject>
#include <QtQml/qqml.h>

/// A product or a present in a list, with its add button.
struct MenuProductRow {
    Q_GADGET
    QML_VALUE_TYPE(menuProductRow)
    Q_PROPERTY(int id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString description MEMBER description)
    Q_PROPERTY(bool hidesDescription MEMBER hidesDescription)
    Q_PROPERTY(int descriptionHeight READ descriptionHeight CONSTANT)
    Q_PROPERTY(QString picture MEMBER picture)
    Q_PROPERTY(QString priceText MEMBER priceText)
    Q_PROPERTY(QString oldPriceText MEMBER oldPriceText)

public:
    static constexpr auto kType = "MenuProductRenderer";

    int id = 0;
    QString name;
    QString description;
    /// The owner hides the descriptions of lists: the group is then a spacer.
    bool hidesDescription = false;
    QString picture;
    /// The add button's label.
    QString priceText;
    /// "" shows no old price.
    QString oldPriceText;

    /// The height at which the description is cut: a few lines of its font, with a little room.
    static int descriptionHeight()
    {
        const int size = AppTheme::getFontTextFormat(QStringLiteral("renderer.MenuScreenProductRenderer.desc")).size();
        return 4 + Config::maxLines_menuDescription * (size + 4);
    }

    bool operator==(const MenuProductRow &) const = default;
};
