#pragma once

#include "features/news/NewsRows.h"

#include <QObject>
#include <QtQml/qqml.h>

/// Two slides that take turns, so that one can fade into the other.
struct NewsBannerRow {
    Q_GADGET
    QML_VALUE_TYPE(newsBannerRow)
    Q_PROPERTY(NewsRow even MEMBER even)
    Q_PROPERTY(NewsRow odd MEMBER odd)
    Q_PROPERTY(bool showsOdd MEMBER showsOdd)
    Q_PROPERTY(double heightRatio MEMBER heightRatio)
    Q_PROPERTY(QString nextPicture MEMBER nextPicture)

public:
    static constexpr auto kType = "MainHomeNewsRenderer";

    NewsRow even;
    NewsRow odd;
    bool showsOdd = false;
    double heightRatio = 0;
    QString nextPicture;

    /// Both slides count down as things stand now.
    void updateData();

    bool operator==(const NewsBannerRow &) const = default;
};
