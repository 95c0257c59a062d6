#pragma once

#include "core/CustomEvent.h"
#include "ui/lists/ListLayout.h"

#include <QAbstractListModel>
#include <QPointF>

#include <concepts>
#include <functional>
#include <optional>

/// A record that can bring what it shows up to date from the stores by itself, so that its row is refreshed in place.
template <typename Record>
concept IRendererUpdate = requires(Record record)
{
    record.updateData();
};

/// One entry of a list: a typed record, ready to show, and the name of the renderer that shows it.
struct Row {
    Row() = default;

    /// `Record` is a `Q_GADGET` with `operator==` and a `kType`. Rows of one type that come and go need a `key`
    /// (such as their id) to keep their views when a neighbour leaves.
    template <std::equality_comparable Record>
    requires requires { Record::kType; }
    Row(const Record &record, QString key = {})
        : type(QString::fromLatin1(Record::kType)), key(std::move(key)), record(QVariant::fromValue(record))
    {
        if constexpr (IRendererUpdate<Record>) {
            update = [](const QVariant &shown) {
                auto updated = shown.value<Record>();
                updated.updateData();
                return QVariant::fromValue(updated);
            };
        }
    }

    /// A row of a list that may be thousands long: `make` gives its record once the row comes near the view.
    template <std::invocable Make>
    static Row deferred(Make make)
    {
        static const QString kType = QString::fromLatin1(std::invoke_result_t<Make>::kType);
        Row row;
        row.type = kType;
        row.makeRecord = [make] { return QVariant::fromValue(make()); };
        return row;
    }

    static Row ofObject(QObject *object);

    /// The record, made now if it has been deferred.
    const QVariant &ready() const;

    QString type;
    QString key;
    mutable QVariant record;
    std::function<QVariant()> makeRecord;
    /// The record brought up to date; none for a record that does not refresh in place.
    QVariant (*update)(const QVariant &record) = nullptr;
};

using Rows = QList<Row>;

/// The one list model. A provider hands it all the rows, as often as it likes; the model works out what changed and
/// changes that in place, so a list never jumps. It also carries the list's layout, scroll position and taps.
class RowModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a presenter")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(ListLayout layout READ layout NOTIFY layoutReplaced)
    /// The first row in view as x, and how far it is scrolled out as y. Rows differ in length and exist only near the
    /// view, so a plain distance would not lead back to the same place.
    Q_PROPERTY(QPointF position MEMBER m_position NOTIFY positionChanged)
    /// The rows that have a view, as the view last wrote them.
    Q_PROPERTY(QList<int> shownRows MEMBER m_shownRows)

public:
    enum Role { TypeRole = Qt::UserRole, RecordRole };

    explicit RowModel(const ListLayout &layout = {}, QObject *parent = nullptr);

    const Rows &rows() const { return m_rows; }
    void setRows(const Rows &rows);
    /// Refreshes in place each row that has a view at this moment and whose record refreshes itself. Nothing is
    /// added, removed or made anew; a row away from the view is refreshed when a view is next made for it.
    void updateData();
    int count() const { return static_cast<int>(m_rows.size()); }
    /// The places of the rows that have a view at this moment.
    QList<int> shownRows();
    /// -1 when no row has this key.
    int indexOfKey(const QString &key) const;

    ListLayout layout() const { return m_layout; }
    void setLayout(const ListLayout &layout);

    QPointF scrollPosition();
    void setScrollPosition(QPointF position);
    void scrollToRow(int index) { setScrollPosition(QPointF(index, 0)); }

    /// Reports an intent of the row at `index`, with the row's record as the item.
    Q_INVOKABLE void send(int index, int operation, const QVariant &value = {});

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void reported(const CustomEvent &event);
    void countChanged();
    void layoutReplaced();
    void positionChanged();
    /// Asks the view to write `position`.
    void positionWanted();
    /// Asks the view to go to `position`.
    void scrollWanted();
    /// Asks the view to write `shownRows`.
    void shownRowsWanted();

private:
    /// Applies the rows and the refresh asked for, unless a change is running: that one applies them once it ends.
    void applyPending();
    void replaceAll(const Rows &rows);
    void refreshShownRows();
    void merge(const Rows &rows);
    void removeRun(int first, int length);
    void insertRun(int first, const Rows &rows);
    void replaceRow(int at, const Row &row);

    Rows m_rows;
    ListLayout m_layout;
    QPointF m_position;
    QList<int> m_shownRows;
    bool m_changing = false;
    std::optional<Rows> m_pendingRows;
    bool m_pendingRefresh = false;
};
