#pragma once

#include <QColor>
#include <QDateTime>
#include <QObject>
#include <QtQml/qqml.h>

#include <optional>

/// The picture of a news item, with its countdown if it has one.
struct NewsRow {
    Q_GADGET
    QML_VALUE_TYPE(newsRow)
    Q_PROPERTY(int id MEMBER id)
    Q_PROPERTY(int place MEMBER place)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString picture MEMBER picture)
    Q_PROPERTY(double heightRatio MEMBER heightRatio)
    Q_PROPERTY(QString countdown MEMBER countdown)
    Q_PROPERTY(QColor countdownColor MEMBER countdownColor)
    Q_PROPERTY(bool isMeassure MEMBER isMeassure)

public:
    static constexpr auto kType = "MainNewsRenderer";
    /// The same record, shown with its countdown badge.
    static constexpr auto kTimedType = "MainNewsTimeRenderer";

    int id = 0;
    /// The item's place among the news held: the page opens that item, also where two share an id.
    int place = -1;
    QString name;
    QString picture;
    double heightRatio = 0;
    /// "" hides the badge.
    QString countdown;
    QColor countdownColor;
    /// Whether the picture sets the row's height; without it, it takes the size that it is given.
    bool isMeassure = false;
    /// What the countdown counts to, as the item had it when the row was made.
    std::optional<QDateTime> start;
    std::optional<QDateTime> end;

    /// Counts down to the item's start or end as it stands now.
    void updateData();

    bool operator==(const NewsRow &) const = default;
};
