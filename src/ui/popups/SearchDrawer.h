#pragma once

#include "ui/lists/RowModel.h"
#include "ui/popups/BasePopup.h"

struct DefaultDrawerRow {
    Q_GADGET
    QML_VALUE_TYPE(defaultDrawerRow)
    Q_PROPERTY(QString text MEMBER text)

public:
    static constexpr auto kType = "DefaultDrawerRenderer";

    QString text;
    /// Its place among the drawer's items, whatever the filter.
    int position = 0;

    bool operator==(const DefaultDrawerRow &) const = default;
};

/// A panel at the right edge in which the guest finds and picks one of many items. It reports the caller's operation
/// with the chosen item.
class SearchDrawer : public BasePopup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened through the popup layer")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(RowModel *rows READ rows CONSTANT)

public:
    struct Item {
        /// A translation key or a plain text.
        QString name;
        QVariant item;
    };

    SearchDrawer(QList<Item> items, Operations::Operation key, QString title);

    QString title() const { return m_title; }
    RowModel *rows() { return &m_rows; }

    /// Keeps the items whose stored name contains `text`, in any case.
    Q_INVOKABLE void filter(const QString &text);

private:
    QList<Item> m_items;
    QString m_title;
    RowModel m_rows;
};
