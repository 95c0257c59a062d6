/*
 * Gives the journeys over product pages, presents and choice sheets their shared steps: opening a
 * page by way of its section, swiping the pager, and checking the add bar. Plus and minus buttons
 * are told apart by their nearness to a name, and the bar check polls until the text is there.
 */
#pragma once

#include "support/journey/MenuJourney.h"

#include <QQuickWindow>

/// A journey over the product pages and the sheets.
class ProductJourney : public MenuJourney {
protected:
    static Target plusOf(int id) { return Target("+").near(nameOf(id)); }
    static Target minusOf(int id) { return Target("−").near(nameOf(id)); }
    static Target group(int id, const QString &count) { return sectionName(id).toUpper() + " (" + count + ')'; }

    static QString hint(const QString &name, int missing)
    {
        return translate("TOAST_POPUP_MODIFIERS_FILL_DATA")
            .replace("[%NAME%]", name)
            .replace("[%VALUE%]", QString::number(missing));
    }

    void openPage(int id)
    {
        openSection(product(id).parentId);
        tap(nameOf(id).section(", ", 0, 0));
        seeScreen(Screens::PRODUCT);
    }

    /// To the next page, or with -1 to the one before.
    void swipe(int direction)
    {
        // In a window 300 wide, direction 1 drags from x = 250 to x = 50 and so pulls the next
        // page in; -1 swaps the two ends.
        const QPointF middle(window()->width() / 2.0, 200);
        const QPointF half(direction * window()->width() / 3.0, 0);
        drag(middle + half, middle - half);
        const QQuickItem *pager = see(Target::ofType("Pager"));
        waitFor([pager] { return !pager->property("moving").toBool(); }, "the pager to stop");
    }

    void seeOnBar(const QString &text)
    {
        // The first bar type found in the scope decides, even when it lacks the text; the next
        // poll looks again.
        const auto shows = [&] {
            for (const char *bar : {"ProductAddRenderer", "ModifiersAddRenderer", "PresentAddRenderer"}) {
                if (QQuickItem *found = Target::ofType(bar).findIn(scope()); found)
                    return Target(text).findIn(found) != nullptr;
            }
            return false;
        };
        waitFor(shows, text + " on the add bar");
    }

    void tapAdd() { tap(Target::key("product_add")); }
};
