#pragma once

#include "domain/cart/CartManager.h"
#include "domain/catalogue/DataManager.h"
#include "support/journey/Journey.h"
#include "ui/popups/PopupLayer.h"

/// A walk through a part of the app for scripts/screenshots. It has to pass in every language and on every device, so
/// it names nothing by a literal text or by its place.
class Tour : public Journey {
protected:
    /// As the menu has it, without the variant.
    static QString nameOf(int id)
    {
        return translate(ProductsManager::shared().getProduct(id).name).section(", ", 0, 0);
    }
    static void put(int id, int amount = 1, const QList<MModifier> &modifiers = {})
    {
        CartManager::shared().add(ProductsManager::shared().getProduct(id), modifiers, amount);
    }

    void tapKey(const QString &key) { tap(Target::key(key)); }

    /// A shot without the toasts and banners that earlier steps left.
    void picture(const QString &name)
    {
        waitFor([] { return std::ranges::all_of(PopupLayer::shared().popups(), &BasePopup::isModal); },
                "the toasts to go");
        shot(name);
    }
    void picture(Screens::Id screen, const QString &name)
    {
        seeScreen(screen);
        picture(name);
    }
    void picture(const Target &sign, const QString &name)
    {
        see(sign);
        picture(name);
    }
};
