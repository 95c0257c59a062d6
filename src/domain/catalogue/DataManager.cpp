#include "domain/catalogue/DataManager.h"

#include "core/Json.h"

namespace {

/// The value under `key`, after a missing one has been written into the record as an empty record.
QJsonValue completed(QJsonObject &record, QStringView key)
{
    const QJsonValue value = record.value(key);
    if (!value.isUndefined() && !value.isNull())
        return value;
    record.insert(key, QJsonObject());
    return QJsonObject();
}

/// Each image entry with the address that `sources` lists under its id, or without one when none is listed.
QJsonValue withSources(const QJsonValue &entries, const QJsonObject &sources)
{
    const auto withSource = [&sources](const QJsonValue &entry) -> QJsonValue {
        if (!entry.isObject())
            return entry;
        QJsonObject image = entry.toObject();
        const QJsonValue source = sources.value(Json::textOrNumber(image.value(u"id")));
        if (source.isUndefined() || source.isNull())
            image.remove(u"source");
        else
            image.insert(u"source", source);
        return image;
    };
    if (entries.isArray()) {
        QJsonArray list = entries.toArray();
        for (QJsonValueRef entry : list)
            entry = withSource(entry);
        return list;
    }
    QJsonObject byKey = entries.toObject();
    for (QJsonValueRef entry : byKey)
        entry = withSource(entry);
    return entries.isObject() ? QJsonValue(byKey) : entries;
}

} // namespace

DataManager &DataManager::shared()
{
    static DataManager instance;
    return instance;
}

void DataManager::setData(QJsonObject &data)
{
    clear();
    QJsonObject menu = completed(data, u"menu").toObject();
    currencies().addCurrencies(data.value(u"currency"));

    // The contacts and the news look their pictures up as they are read, so the images come first.
    const QJsonObject sources = Json::record(completed(data, u"images"));
    data.insert(u"imagesData", withSources(completed(data, u"imagesData"), sources));
    images().add(data.value(u"imagesData"));
    products().addProperties(completed(menu, u"properties"));
    m_about = MAbout::fromJson(completed(data, u"about").toObject());
    m_about.previewImage = images().getItem(m_about.preview);
    m_about.standardImage = images().getItem(m_about.standard);

    // The presents are picked from the products.
    products().addProducts(completed(menu, u"elements"), data.value(u"modifier"));
    products().addPresents(menu.value(u"presents"));
    categories().add(completed(menu, u"sections"));
    categories().setRoot(completed(menu, u"root"));
    data.insert(u"menu", menu);
    news().add(data.value(u"news"));

    addresses().setCities(data.value(u"cities"));
    addresses().setStreets(data.value(u"streets"));
    steps().add(data.value(u"loyalty_steps"));
    settings().add(data.value(u"settings"));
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
