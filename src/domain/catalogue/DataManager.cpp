#include "domain/catalogue/DataManager.h"

DataManager &DataManager::shared()
{
    static DataManager instance;
    return instance;
}

void DataManager::setData(const QJsonObject &data)
{
    clear();
    currencies().addCurrencies(data[u"currency"]);

    // The contacts and the news look their pictures up as they are read.
    images().add(data[u"imagesData"]);
    images().setSources(data[u"images"]);
    m_about = MAbout::fromJson(data[u"about"].toObject());
    m_about.previewImage = images().getItem(m_about.preview);
    m_about.standardImage = images().getItem(m_about.standard);
    news().add(data[u"news"]);

    const QJsonValue menu = data[u"menu"];
    products().addProperties(menu[u"properties"]);
    products().addProducts(menu[u"elements"], data[u"modifier"]);
    products().addPresents(menu[u"presents"]);
    categories().add(menu[u"sections"]);
    categories().setRoot(menu[u"root"]);

    addresses().setCities(data[u"cities"]);
    addresses().setStreets(data[u"streets"]);
    steps().add(data[u"loyalty_steps"]);
    settings().add(data[u"settings"]);
}

void DataManager::clear()
{
    categories().clear();
    images().clear();
}

bool DataManager::isEnabledFirstPresent(double balance) const
{
    const QList<MProduct> &presents = products().presents();
    return !presents.isEmpty() && presents.first().lPrice <= balance;
}
