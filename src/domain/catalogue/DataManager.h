#pragma once

#include "domain/catalogue/AddressManager.h"
#include "domain/catalogue/CategoriesManager.h"
#include "domain/catalogue/CurrenciesManager.h"
#include "domain/catalogue/ImagesManager.h"
#include "domain/catalogue/MAbout.h"
#include "domain/catalogue/ModifiersManager.h"
#include "domain/catalogue/NewsManager.h"
#include "domain/catalogue/PaysystemsManager.h"
#include "domain/catalogue/ProductsManager.h"
#include "domain/catalogue/SettingsManager.h"
#include "domain/catalogue/StepsManager.h"

/// The entry to the chosen owner's catalogue. It deals the account data out to the stores that keep it.
class DataManager {
public:
    static DataManager &shared();

    /// Replaces the whole catalogue. Whatever is missing counts as empty. The record is completed as it is read: the
    /// parts that it lacks are written into it as empty records, and each image entry gets its "source".
    void setData(QJsonObject &data);
    /// Empties the sections and the images.
    void clear();

    const MAbout &about() const { return m_about; }
    AddressManager &addresses() const { return AddressManager::shared(); }
    CategoriesManager &categories() const { return CategoriesManager::shared(); }
    CurrenciesManager &currencies() const { return CurrenciesManager::shared(); }
    ImagesManager &images() const { return ImagesManager::shared(); }
    ModifiersManager &modifiers() const { return ModifiersManager::shared(); }
    NewsManager &news() const { return NewsManager::shared(); }
    ProductsManager &products() const { return ProductsManager::shared(); }
    PaysystemsManager &paysystems() const { return PaysystemsManager::shared(); }
    SettingsManager &settings() const { return SettingsManager::shared(); }
    StepsManager &steps() const { return StepsManager::shared(); }

    /// Whether these points buy at least one present.
    bool isEnabledFirstPresent(double balance) const;

private:
    MAbout m_about;
};
