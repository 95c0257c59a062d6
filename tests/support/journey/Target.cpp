/*
 * Turns a target into an item by walking the visible item tree, keeping what matches by text,
 * accessible name or type, and sorting that by its place on the stage. `near` and `nth` return
 * changed copies, so shared targets stay as they are. Nothing is remembered between searches: each
 * one reads the scene and the locale afresh.
 */
#include "support/journey/Target.h"

#include "core/LocalesManager.h"

#include <QQuickItem>

namespace {

// The attached object is a QObject child of the item, not a visual one, so `childItems` would miss
// it.
QString accessibleNameOf(const QQuickItem *item)
{
    for (const QObject *child : item->children()) {
        if (child->inherits("QQuickAccessibleAttached"))
            return child->property("name").toString();
    }
    return {};
}

// A row in the pool stays a visible child of its list, but the list no longer places it.
bool isPooled(QQuickItem *item)
{
    // A row's parent is the list's content item, and the parent of that is the list itself.
    QQuickItem *list = item->parentItem() ? item->parentItem()->parentItem() : nullptr;
    const QVariant index = item->property("index");
    if (!list || !list->inherits("QQuickItemView") || !index.isValid())
        return false;
    QQuickItem *placed = nullptr;
    QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, placed), Q_ARG(int, index.toInt()));
    // Another item, or none, at this index means that the list has let this one go.
    return placed != item;
}

// A pager keeps the pages beside the shown one ready, but the guest cannot read them.
bool isPageAside(const QQuickItem *item)
{
    const QQuickItem *pager = item->parentItem() ? item->parentItem()->parentItem() : nullptr;
    return pager && pager->inherits("QQuickItemView") && pager->property("page").isValid() &&
           pager->property("currentItem").value<QQuickItem *>() != item;
}

bool isListContent(const QQuickItem *item)
{
    return item->parentItem() && item->parentItem()->inherits("QQuickFlickable");
}

} // namespace

QList<QQuickItem *> visibleItems(QQuickItem *scope)
{
    // Returning here drops the whole subtree, so children of a transparent item are left out even
    // if their own opacity is 1.
    if (!scope || !scope->isVisible() || scope->opacity() == 0 || isPooled(scope) || isPageAside(scope))
        return {};
    QList<QQuickItem *> items{scope};
    for (QQuickItem *child : scope->childItems())
        items += visibleItems(child);
    return items;
}

QString shownTextOf(const QQuickItem *item)
{
    const bool showsText =
        item->inherits("QQuickText") || item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit");
    return showsText ? item->property("text").toString() : QString();
}

Target Target::key(const QString &key)
{
    return {key, Kind::Key};
}

Target Target::containing(const QString &part)
{
    return {part, Kind::Part};
}

Target Target::ofType(const QString &type)
{
    return {type, Kind::Type};
}

Target Target::near(const QString &text) const
{
    Target result = *this;
    result.m_near = text;
    return result;
}

Target Target::nth(int index) const
{
    Target result = *this;
    result.m_index = index;
    return result;
}

bool Target::matches(const QQuickItem *item) const
{
    // QML adds a suffix to its class names: "StyledButton_QMLTYPE_12" is compared as
    // "StyledButton".
    if (m_kind == Kind::Type)
        return QString(item->metaObject()->className()).section('_', 0, 0) == m_text;
    if (m_kind == Kind::Part)
        return shownTextOf(item).contains(m_text);
    const QString text = m_kind == Kind::Key ? translate(m_text) : m_text;
    // Items without text give "", so an empty target would match nearly all of them.
    return !text.isEmpty() && (shownTextOf(item) == text || accessibleNameOf(item) == text);
}

QList<QQuickItem *> Target::matchesIn(QQuickItem *scope) const
{
    QList<QQuickItem *> found;
    // Parents come before their children in this list, so comparing with the last match is enough
    // to skip the parts inside it.
    for (QQuickItem *item : visibleItems(scope)) {
        // A button and its label are one match.
        if (matches(item) && (found.isEmpty() || !found.last()->isAncestorOf(item)))
            found.append(item);
    }
    // Corners (200, 10), (0, 50) and (20, 10) come out as (20, 10), (200, 10), (0, 50): by y
    // first, then by x.
    std::ranges::stable_sort(found, {}, [](const QQuickItem *item) {
        const QPointF corner = item->mapToScene({});
        return std::pair(corner.y(), corner.x());
    });
    return found;
}

QQuickItem *Target::findIn(QQuickItem *scope) const
{
    // An index beyond the matches gives null.
    if (m_near.isEmpty())
        return matchesIn(scope).value(m_index);

    for (QQuickItem *anchor : Target(m_near).matchesIn(scope)) {
        // Climbs from the text until an ancestor holds enough matches, so the closest one wins:
        // from a name label up to its row, where the button is found. Stopping at the list's
        // content keeps the search from taking a button of another row.
        for (QQuickItem *around = anchor; around && !isListContent(around); around = around->parentItem()) {
            if (QQuickItem *match = matchesIn(around).value(m_index))
                return match;
        }
    }
    return nullptr;
}

QString Target::description() const
{
    return '"' + m_text + '"' + (m_near.isEmpty() ? QString() : " near \"" + m_near + '"');
}
