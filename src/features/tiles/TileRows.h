#pragma once

#include <QObject>
#include <QtQml/qqml.h>

/// The heading of a section of a tab.
struct TitleRow {
    Q_GADGET
    QML_VALUE_TYPE(titleRow)
    Q_PROPERTY(QString title MEMBER title)

public:
    static constexpr auto kType = "MainHomeTitleRenderer";

    QString title;

    bool operator==(const TitleRow &) const = default;
};

struct SpacerRow {
    Q_GADGET
    QML_VALUE_TYPE(spacerRow)

public:
    static constexpr auto kType = "MainHomeSpacerRenderer";

    bool operator==(const SpacerRow &) const = default;
};

/// A picture across the list that asks for one operation.
struct BannerRow {
    Q_GADGET
    QML_VALUE_TYPE(bannerRow)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString picture MEMBER picture)
    Q_PROPERTY(double heightRatio MEMBER heightRatio)
    Q_PROPERTY(int operation MEMBER operation)

public:
    static constexpr auto kType = "MainHomeRenderer";

    QString name;
    QString picture;
    double heightRatio = 0;
    int operation = 0;
    /// The outside link that the operation opens, if any.
    QString link;

    bool operator==(const BannerRow &) const = default;
};

/// A banner with the bonus balance on it.
struct BalanceRow {
    Q_GADGET
    QML_VALUE_TYPE(balanceRow)
    Q_PROPERTY(BannerRow banner MEMBER banner)
    Q_PROPERTY(QString balanceText MEMBER balanceText)

public:
    static constexpr auto kType = "MainHomeLoyaltyRenderer";

    BannerRow banner;
    QString balanceText;

    /// Shows the balance as it stands now.
    void updateData();

    bool operator==(const BalanceRow &) const = default;
};

/// A section of the menu as a picture tile. A section that the catalogue lacks has the `id` 0.
struct CategoryRow {
    Q_GADGET
    QML_VALUE_TYPE(categoryRow)
    Q_PROPERTY(int id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(bool showsName MEMBER showsName)
    Q_PROPERTY(QString picture MEMBER picture)
    Q_PROPERTY(double heightRatio MEMBER heightRatio)

public:
    static constexpr auto kType = "MainHomeCategoryRenderer";

    int id = 0;
    QString name;
    bool showsName = true;
    QString picture;
    double heightRatio = 0;

    bool operator==(const CategoryRow &) const = default;
};

/// Two tiles side by side.
struct CategoryPairRow {
    Q_GADGET
    QML_VALUE_TYPE(categoryPairRow)
    Q_PROPERTY(CategoryRow first MEMBER first)
    Q_PROPERTY(CategoryRow second MEMBER second)
    Q_PROPERTY(bool hasSecond MEMBER hasSecond)

public:
    static constexpr auto kType = "MainHomeCategoriesRenderer";

    CategoryRow first;
    CategoryRow second;
    bool hasSecond = false;

    bool operator==(const CategoryPairRow &) const = default;
};
