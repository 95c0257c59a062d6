#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqml.h>

/// The name of a point.
struct AboutTitleRow {
    Q_GADGET
    QML_VALUE_TYPE(aboutTitleRow)
    Q_PROPERTY(QString title MEMBER title)

public:
    static constexpr auto kType = "MainAboutTitleRenderer";

    QString title;

    bool operator==(const AboutTitleRow &) const = default;
};

/// The address or the phone number of a point.
struct AboutButtonRow {
    Q_GADGET
    QML_VALUE_TYPE(aboutButtonRow)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(int operation MEMBER operation)

public:
    static constexpr auto kType = "MainAboutButtonRenderer";

    QString title;
    QString icon;
    int operation = 0;
    /// Where the address leads on the map, as the point gives it; "" when that is unknown.
    QString latitude;
    QString longitude;
    QString placeId;

    bool operator==(const AboutButtonRow &) const = default;
};

/// One icon of a strip of links.
struct AboutLink {
    Q_GADGET
    QML_VALUE_TYPE(aboutLink)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(int operation MEMBER operation)
    Q_PROPERTY(QString address MEMBER address)

public:
    QString name;
    QString icon;
    int operation = 0;
    QString address;

    bool operator==(const AboutLink &) const = default;
};

struct AboutLinksRow {
    Q_GADGET
    QML_VALUE_TYPE(aboutLinksRow)
    Q_PROPERTY(QVariantList links MEMBER links)

public:
    static constexpr auto kType = "MainAboutLinksRenderer";

    /// Of `AboutLink`.
    QVariantList links;

    bool operator==(const AboutLinksRow &) const = default;
};

/// The opening hours: a badge for a week without change, else a line per group of days.
struct AboutWorkRow {
    Q_GADGET
    QML_VALUE_TYPE(aboutWorkRow)
    Q_PROPERTY(QString badge MEMBER badge)
    Q_PROPERTY(bool isClosed MEMBER isClosed)
    Q_PROPERTY(QString days MEMBER days)
    Q_PROPERTY(QString times MEMBER times)

public:
    static constexpr auto kType = "MainAboutWorkRenderer";

    QString badge;
    bool isClosed = false;
    QString days;
    QString times;

    bool operator==(const AboutWorkRow &) const = default;
};

struct AboutGalleryRow {
    Q_GADGET
    QML_VALUE_TYPE(aboutGalleryRow)
    Q_PROPERTY(QStringList thumbnails MEMBER thumbnails)
    Q_PROPERTY(QString name MEMBER name)

public:
    static constexpr auto kType = "MainAboutGalleryRenderer";

    /// The point's name, which each thumbnail carries for a screen reader.
    QString name;

    /// Only those that can reach into the strip, which does not scroll.
    QStringList thumbnails;
    QStringList pictures;

    bool operator==(const AboutGalleryRow &) const = default;
};

/// The gap after a point.
struct AboutSepRow {
    Q_GADGET
    QML_VALUE_TYPE(aboutSepRow)

public:
    static constexpr auto kType = "MainAboutSepRenderer";

    bool operator==(const AboutSepRow &) const = default;
};
