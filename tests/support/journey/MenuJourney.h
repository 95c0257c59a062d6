/*
 * Lets tests of the menu speak in ids: names and prices are looked up in the app's shared
 * managers, so the targets built from them match what the app shows in its current locale.
 */
#pragma once

#include "domain/cart/CartManager.h"
#include "domain/catalogue/DataManager.h"
#include "support/journey/Journey.h"
#include "ui/navigation/BaseHandler.h"

#include <QQuickItem>

/// A journey that names sections and products by the ids of the demo restaurant.
class MenuJourney : public Journey {
protected:
    static MProduct product(int id) { return ProductsManager::shared().getProduct(id); }
    static QString nameOf(int id) { return translate(product(id).name); }
    static QString price(double amount) { return CurrenciesManager::shared().getPriceString(amount); }
    static QString sectionName(int id) { return translate(CategoriesManager::shared().getItem(id).name); }
    // Rows repeat the same button type, so the product's name picks the row.
    static Target addButtonOf(int id) { return Target::ofType("StyledButton").near(nameOf(id)); }
    static CartManager &cart() { return CartManager::shared(); }

    // For part P and id 105 the sandbox gets {"menu": {P: {"105": patch}}}.
    void patchMenu(const QString &part, int id, const QJsonObject &patch)
    {
        const QJsonObject menu{{part, QJsonObject{{QString::number(id), patch}}}};
        sandbox().patchAccountData(Sandbox::kFirstOwnerId, {{"menu", menu}});
    }

    void openSection(int id)
    {
        tap(sectionName(id));
        // The screen id is the same for each section, so the screen's data tells which one has
        // opened.
        waitFor([id] { return BaseHandler::root().navigator().activeScreen()->data() == id; }, "the section");
        seeScreen(Screens::MENU);
    }

    double topOf(const Target &target) { return see(target)->mapToScene({0, 0}).y(); }
};
