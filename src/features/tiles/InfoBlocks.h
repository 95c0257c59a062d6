#pragma once

#include "domain/place/Content.h"
#include "ui/lists/RowModel.h"

#include <QObject>
#include <QtQml/qqml.h>

/// A heading with a text that folds away. A tap on the heading asks for `OPEN`.
struct InfoRow {
    Q_GADGET
    QML_VALUE_TYPE(infoRow)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(bool isOpen MEMBER isOpen)

public:
    static constexpr auto kType = "MainLoyaltyInfoRenderer";

    QString title;
    QString text;
    // Held by the record: a recycled row would carry its own fold to whichever block it shows next.
    bool isOpen = true;
    QString key;

    bool operator==(const InfoRow &) const = default;
};

/// Makes the information rows of a list, and folds and unfolds them there.
class InfoBlocks {
public:
    /// Each starts open. `group` tells apart several runs of blocks in the list. `renderer` names the row that a list
    /// shows them with.
    static Rows rows(const QList<MInfo> &blocks, int group = 0, const QString &renderer = InfoRow::kType);
    /// Only that row changes.
    static void toggle(RowModel &list, const InfoRow &row);
};
