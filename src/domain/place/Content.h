#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

// What the account data puts on the home tab, the loyalty tab and the side drawer. Titles and texts are translation
// keys.

/// A section of the home tab.
struct MMainContent {
    /// One of the `content_main_` constants of `Config`.
    QString id;
    QString title;
    /// The image id of the banner.
    int standard = 0;
    /// A translation key; the messenger banner opens its text as a link.
    QString string_param;

    static MMainContent fromJson(const QJsonObject &record);
};

/// A heading with a text that folds away.
struct MInfo {
    QString title;
    QString text;

    static MInfo fromJson(const QJsonObject &record);
};

/// A way to earn bonuses.
struct MLoyaltyTile {
    /// One of the `loyaltyPresent` constants of `Config`.
    QString id;
    /// The address of the picture.
    QString source;
    double price = 0;

    static MLoyaltyTile fromJson(const QJsonObject &record);
};

/// An entry of the drawer's information block.
struct MDrawerEntry {
    QString type;
    QString title;
    /// The image id of the icon.
    int rc_preview = 0;
    /// The address that it opens.
    QString source;

    static MDrawerEntry fromJson(const QJsonObject &record);
};

/// A franchise offer and the address that it opens.
struct MFranchise {
    QString name;
    QString source;

    static MFranchise fromJson(const QJsonObject &record);
};
