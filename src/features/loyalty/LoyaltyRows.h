/*
 * Plain values that carry the loyalty tab's texts and numbers to QML, already formatted where a
 * text is expected. A `kType` names the renderer that draws the row; `ShareTile` has none because
 * it is only shown inside a `ShareRow`. The defaulted comparisons cover every member, so a member
 * added later counts as well.
 */
#pragma once

#include <QObject>
#include <QtQml/qqml.h>

struct BalanceCardRow {
    Q_GADGET
    QML_VALUE_TYPE(balanceCardRow)
    Q_PROPERTY(QString balanceText MEMBER balanceText)

public:
    static constexpr auto kType = "MainLoyaltyLoyaltyRenderer";

    QString balanceText;

    bool operator==(const BalanceCardRow &) const = default;
};

/// A way to earn bonuses.
struct ShareTile {
    Q_GADGET
    QML_VALUE_TYPE(shareTile)
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString picture MEMBER picture)
    Q_PROPERTY(QString priceText MEMBER priceText)

public:
    QString id;
    QString name;
    QString picture;
    /// "" hides the strip.
    QString priceText;

    bool operator==(const ShareTile &) const = default;
};

/// Two tiles side by side. A tap reports "SHARE" with the tile's id as value.
struct ShareRow {
    Q_GADGET
    QML_VALUE_TYPE(shareRow)
    Q_PROPERTY(ShareTile first MEMBER first)
    Q_PROPERTY(ShareTile second MEMBER second)
    Q_PROPERTY(bool hasSecond MEMBER hasSecond)

public:
    static constexpr auto kType = "MainLoyaltyShareRenderer";

    ShareTile first;
    ShareTile second;
    // False in the last row of an odd number of tiles; `second` is then an empty tile that must
    // not be drawn.
    bool hasSecond = false;

    bool operator==(const ShareRow &) const = default;
};

/// One bonus transaction.
struct TransactionRow {
    Q_GADGET
    QML_VALUE_TYPE(transactionRow)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString time MEMBER time)
    Q_PROPERTY(int value MEMBER value)
    Q_PROPERTY(bool isAccrual MEMBER isAccrual)

public:
    static constexpr auto kType = "MainLoyaltyHistoryRenderer";

    QString title;
    QString time;
    int value = 0;
    // `MainLoyaltyDp` sets it for a transaction whose operation is not 0. The direction is read
    // from here, not from the sign of `value`.
    bool isAccrual = false;

    bool operator==(const TransactionRow &) const = default;
};
