/*
 * Plain records for the parts of a news page, which QML reads through their properties. `kType`
 * names the renderer of each row. The defaulted comparison covers every field, so two rows are
 * equal only when everything in them is, and a new field joins the comparison by itself.
 */
#pragma once

#include <QObject>
#include <QtQml/qqml.h>

/// The full picture at the top of a news page.
struct NewsImageRow {
    Q_GADGET
    QML_VALUE_TYPE(newsImageRow)
    Q_PROPERTY(QString picture MEMBER picture)
    Q_PROPERTY(double heightRatio MEMBER heightRatio)

public:
    static constexpr auto kType = "NewsImageRenderer";

    QString picture;
    /// 0 while the picture's size is unknown.
    double heightRatio = 0;

    bool operator==(const NewsImageRow &) const = default;
};

struct NewsTitleRow {
    Q_GADGET
    QML_VALUE_TYPE(newsTitleRow)
    Q_PROPERTY(QString text MEMBER text)

public:
    static constexpr auto kType = "NewsTitleRenderer";

    QString text;

    bool operator==(const NewsTitleRow &) const = default;
};

struct NewsDescriptionRow {
    Q_GADGET
    QML_VALUE_TYPE(newsDescriptionRow)
    Q_PROPERTY(QString text MEMBER text)

public:
    static constexpr auto kType = "NewsDescriptionRenderer";

    QString text;

    bool operator==(const NewsDescriptionRow &) const = default;
};
