#pragma once

#include "domain/place/Content.h"
#include "ui/lists/RowModel.h"

#include <QObject>
#include <QtQml/qqml.h>

/// A heading with a text that folds away. The row itself keeps whether it is open, and a tap on the heading turns it.
struct InfoRow {
    Q_GADGET
    QML_VALUE_TYPE(infoRow)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString text MEMBER text)

public:
    static constexpr auto kType = "MainLoyaltyInfoRenderer";

    QString title;
    QString text;

    bool operator==(const InfoRow &) const = default;
};

/// Makes the information rows of a list.
class InfoBlocks {
public:
    /// `group` tells apart several runs of blocks in the list. `renderer` names the row that a list shows them with.
    static Rows rows(const QList<MInfo> &blocks, int group = 0, const QString &renderer = InfoRow::kType);
};
