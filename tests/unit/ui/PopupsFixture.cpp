/*
 * Sets up the stage on which popup tests run and gives them ways to find labels by their text.
 * SetUp() puts a button that logs its clicks under a view of the popup layer, so a test can tell
 * whether a tap went through. Tests call settle() before they look, and placeOf() turns a label
 * into a rectangle to check or tap.
 */
#include "PopupsFixture.h"

#include "core/LocalesManager.h"
#include "ui/theme/AppTranslates.h"

#include <QQmlContext>

namespace {

// Goes through the whole tree and keeps the last match, so a label in a later child wins over one
// in an earlier child or in the item itself.
QQuickItem *findLabel(QQuickItem *item, const QString &text)
{
    // A hidden item hides its children too, so the whole branch is left out.
    if (!item->isVisible())
        return nullptr;
    QQuickItem *found = item->inherits("QQuickText") && item->property("text") == text ? item : nullptr;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *above = findLabel(child, text))
            found = above;
    }
    return found;
}

} // namespace

void PopupsFixture::SetUp()
{
    ControlsFixture::SetUp();
    AppTranslates::addAppTranslates();
    LocalesManager::shared().setCurrent("en_US");
    // The scene below binds to this name, so it has to be set before show().
    m_engine.rootContext()->setContextProperty("popupLayer", &m_layer);
    show(R"(StyledButton { anchors.fill: parent; styleName: "style-button-quiet"; onClicked: root.log.push("screen") }
            PopupLayerView { anchors.fill: parent; popups: popupLayer })",
         kStage);
}

void PopupsFixture::settle()
{
    // True at once for an empty layer. On a timeout the assertion leaves only this method, and the
    // calling test goes on with the failure recorded.
    ASSERT_TRUE(waitUntil([this] { return std::ranges::all_of(m_layer.popups(), &BasePopup::isAtRest); }));
    // Grabbing renders a frame, so places asked for next come from a finished layout.
    m_window.grabWindow();
}

QList<Operations::Operation> PopupsFixture::operations() const
{
    QList<Operations::Operation> result;
    for (const CustomEvent &event : m_events)
        result.append(event.operation);
    return result;
}

QQuickItem *PopupsFixture::label(const QString &text) const
{
    return findLabel(m_root.get(), text);
}

QRect PopupsFixture::placeOf(const QString &text) const
{
    const QQuickItem *item = label(text);
    if (!item)
        throw std::runtime_error("No label shows " + text.toStdString());
    return item->mapRectToScene({QPointF(), item->size()}).toRect();
}
