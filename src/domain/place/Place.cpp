/*
 * Holds the holder's settings and the chosen owner's account data for the whole program, and
 * answers questions about them. Setters fill two static records; `setData` is the one that does
 * more, as it derives the points and delivery types from the new data and hands parts of it to the
 * catalogue, the locales and the opening hours. Most other getters look their value up in the
 * stored JSON by a dotted path on each call. The owner has to be set before its data, because
 * `setData` compares the format versions of both.
 */
#include "domain/place/Place.h"

#include "core/Config.h"
#include "core/Json.h"
#include "core/LocalesManager.h"
#include "domain/catalogue/DataManager.h"
#include "domain/place/PointsWorktime.h"

#include <QJsonArray>

#include <algorithm>

namespace {

struct {
    QJsonObject app;
    QJsonObject settings;
    QList<MLanguage> languages;
    QList<OwnerInfoModel> owners;
} holder;

// `points` and `deliveries` are derived from `data` in `setData`, so a later change to `data`
// alone does not reach them.
struct {
    OwnerInfoModel owner;
    QJsonObject data;
    QList<MDelivery> deliveries;
    QList<MPoint> points;
} chosen;

/// The value at a path such as "content.navigationDrawer", or undefined. A record with numeric keys may come as a list;
/// read as nothing, what it holds would be lost, such as the names of the order statuses.
QJsonValue lookUp(QJsonValue value, const QString &path)
{
    // Each step treats the value so far as a record and takes one key from it, so a key that
    // itself holds a dot cannot be reached.
    for (const QString &key : path.split(u'.'))
        value = Json::record(value).value(key);
    return value;
}

QJsonValue inData(const QString &path)
{
    return lookUp(chosen.data, path);
}

QJsonValue generalStatus(int status)
{
    return inData(QString("orderStatuses.%1").arg(status));
}

QJsonValue deliveryStatus(int status, int deliveryId)
{
    // The path names the delivery type before the status, the reverse of the parameters: status 5
    // of type 2 is at "statuses2delivery.2.5".
    return inData(QString("statuses2delivery.%1.%2").arg(deliveryId).arg(status));
}

/// A colour is a number, or a text that holds a decimal or a "0x" number.
quint32 colorOf(const QJsonValue &status)
{
    const QString text = Json::text(status[u"color"]);
    // Parsed as 64 bits because a colour with alpha exceeds a signed 32-bit number: "0xFFFF0000"
    // is 4294901760. The cast brings the negative decimal "-65536" to the same colour. Text that
    // is no number gives 0.
    return static_cast<quint32>(text.toLongLong(nullptr, text.startsWith(u"0x", Qt::CaseInsensitive) ? 16 : 10));
}

/// The delivery type with the cities that offer it, named as the first of them names it.
MDelivery offerOf(int deliveryId)
{
    MDelivery delivery{.id = deliveryId};
    for (const QJsonValue city : Json::list(inData("cities"))) {
        for (const QJsonValue offer : Json::list(city[u"deliveries"])) {
            if (Json::integer(offer[u"id"]) != deliveryId)
                continue;
            // An empty city list marks the first match, so the name must be taken before the city
            // is appended.
            if (delivery.cities.isEmpty())
                delivery.name = Json::text(offer[u"name"]);
            delivery.cities.append(Json::integer(city[u"id"]));
        }
    }
    return delivery;
}

} // namespace

QJsonObject Place::holderAppInfo()
{
    return holder.app;
}

void Place::setHolderAppInfo(const QJsonObject &app)
{
    holder.app = app;
}

QJsonObject Place::holderSettings()
{
    return holder.settings;
}

void Place::setHolderSettings(const QJsonObject &settings)
{
    holder.settings = settings;
}

QList<MLanguage> Place::languages()
{
    return holder.languages;
}

void Place::setLanguages(const QList<MLanguage> &languages)
{
    holder.languages = languages;
}

QList<OwnerInfoModel> Place::ownersInfo()
{
    return holder.owners;
}

void Place::setOwnersInfo(const QList<OwnerInfoModel> &owners)
{
    holder.owners = owners;
}

bool Place::deliveryAtStart()
{
    return Json::text(holder.settings.value(u"MODE_ZORVIK_CLUB_DELIVERY_CHOICE_AT_START")) == u"Y";
}

QList<MDelivery> Place::holderDeliveries()
{
    const QJsonArray list = Json::list(holder.settings.value(u"deliveries"));
    QList<QJsonObject> records;
    for (const QJsonValue &entry : list) {
        if (entry.isObject())
            records.append(entry.toObject());
        else if (entry.isString()) {
            // A text entry refers by id to records of this same list, and each match is added at
            // the place of the text.
            for (const QJsonValue &record : list) {
                if (record.isObject() && Json::text(record[u"id"]) == entry.toString())
                    records.append(record.toObject());
            }
        }
    }
    // The sort is stable, so records with equal indexes keep the order in which they were
    // gathered.
    std::ranges::stable_sort(records, {}, [](const QJsonObject &record) { return Json::text(record[u"index"]); });
    QList<MDelivery> deliveries;
    for (const QJsonObject &record : records)
        deliveries.append(MDelivery::fromJson(record));
    return deliveries;
}

bool Place::storeOwnerId()
{
    // Anything but "N" keeps the selection, a missing setting included, whereas `deliveryAtStart`
    // needs an explicit "Y".
    return Json::text(holder.settings.value(u"MODE_ZORVIK_CLUB_SAVE_ACCOUNT_SELECTION")) != u"N";
}

QString Place::multiaccountChildChoiceType()
{
    return Json::text(holder.app.value(u"MultiaccountChildChoiceType"), "point");
}

OwnerInfoModel Place::ownerInfo()
{
    return chosen.owner;
}

// Data, points and delivery types stay those of the former owner until `setData` runs.
// `FileManager::save` picks its folder by this owner's id, so the owner must be set before a
// download is saved.
void Place::setOwnerInfo(const OwnerInfoModel &owner)
{
    chosen.owner = owner;
}

QJsonObject Place::data()
{
    return chosen.data;
}

void Place::setData(const std::optional<QJsonObject> &data)
{
    // The catalogue completes the record as it reads it, and the record kept here is the completed one.
    QJsonObject record = data.value_or(QJsonObject());
    DataManager::shared().setData(record);
    // Must come after the catalogue's pass and before the first `inData` below, which reads from
    // here. Without data the record stays empty, whatever the catalogue put into its copy.
    chosen.data = data ? record : QJsonObject();
    m_worktimes.clear();
    chosen.points = Json::records<MPoint>(inData("points"));
    // None keeps the delivery types that the previous data gave.
    if (!data)
        return;
    chosen.deliveries = Json::records<MDelivery>(inData("deliveries"));

    LocalesManager::shared().addLocales(inData("translates").toObject());
    // When the data's format differs from the one the owner's record states, the delivery types
    // stay as the data lists them, and neither the franchises nor the shared opening hours are
    // updated.
    if (chosen.owner.jsonVersion != jsonVersion())
        return;

    updateDeliveries();
    updateFranchises();
    PointsWorktime::shared().add(chosen.points);
}

// Moves the address of each franchise from `src` to `source`, the key that `MFranchise` reads.
void Place::updateFranchises()
{
    if (!chosen.data.value(u"franchises").isObject())
        return;
    QJsonObject franchises = chosen.data.value(u"franchises").toObject();
    QJsonArray items;
    for (const QJsonValue item : Json::list(franchises.value(u"items"))) {
        QJsonObject entry = item.toObject();
        // Entries that are no objects, already have a `source` or lack a `src` pass through
        // unchanged, so a second run would alter nothing.
        if (!item.isObject() || !Json::text(entry[u"source"]).isEmpty() || Json::text(entry[u"src"]).isEmpty()) {
            items.append(item);
            continue;
        }
        entry[u"source"] = entry.take(u"src");
        items.append(entry);
    }
    // `franchises` is a copy, so the new list has to be written back into it, and the copy into
    // the data.
    franchises[u"items"] = items;
    chosen.data[u"franchises"] = franchises;
}

void Place::updateDeliveries()
{
    // Replaces the types read from the data's own list with courier and pick-up, in this order,
    // each built from what the cities offer.
    chosen.deliveries = {offerOf(Config::delivery_type_courier), offerOf(Config::delivery_type_self)};
    chosen.deliveries.removeIf([](const MDelivery &delivery) { return delivery.cities.isEmpty(); });
    // The list never ends up empty: without an offer in any city, courier remains, with no name
    // and no cities.
    if (chosen.deliveries.isEmpty())
        chosen.deliveries.append(MDelivery{.id = Config::delivery_type_courier});
}

int Place::version()
{
    return Json::integer(inData("version"));
}

int Place::jsonVersion()
{
    return OwnerInfoModel::jsonVersionOf(chosen.data);
}

QString Place::syncSystem()
{
    // A system named by the number 0 is still named: read as none, the orders made in it could never be repeated.
    return Json::textOrNumber(inData("syncSystem"));
}

QString Place::appConfidencePolicy()
{
    const QJsonValue byLocale = holder.settings.value(u"url_confidence");
    // The first address that is not empty wins: the current language's, the default one, then that
    // of the settings manager. Failing all three, the general agreement's address is filled in
    // with the holder's id.
    for (const QString &address : {Json::text(byLocale[LocalesManager::shared().current()]),
                                   Json::text(byLocale[u"default"]), SettingsManager::shared().confidenceUrl}) {
        if (!address.isEmpty())
            return address;
    }
    return QString(Config::EULA_URL()).replace(Config::patern_owner_id, QString::number(Config::holder()));
}

QList<MMainContent> Place::mainContent()
{
    return Json::records<MMainContent>(inData("mainContent"));
}

QJsonObject Place::loyaltyContent()
{
    return Json::record(inData("loyaltyContent"));
}

QJsonObject Place::loyaltyPlus()
{
    return Json::record(inData("loyaltyContent.plus"));
}

QList<MInfo> Place::loyaltyInfo()
{
    return Json::records<MInfo>(inData("loyaltyContent.info.childrens"));
}

QList<MLoyaltyTile> Place::loyaltyPresent()
{
    return Json::records<MLoyaltyTile>(inData("loyaltyContent.present.childrens"));
}

QList<MDrawerEntry> Place::drawerInfo()
{
    return Json::records<MDrawerEntry>(inData("content.navigationDrawer.childrens"));
}

QList<MFranchise> Place::franchises()
{
    return Json::records<MFranchise>(inData("franchises.items"));
}

QJsonArray Place::geofences()
{
    return Json::list(inData("geofenceZones"));
}

QJsonArray Place::socialNetworks()
{
    return Json::list(inData("socialNetworks"));
}

QString Place::getOrderStatus(int status)
{
    return generalStatus(status)[u"name"].toString();
}

quint32 Place::getOrderStatusColor(int status)
{
    return colorOf(generalStatus(status));
}

QString Place::getOrderStatus2delivery(int status, int deliveryId)
{
    const QString name = deliveryStatus(status, deliveryId)[u"name"].toString();
    // A delivery type need not name every status; the general name fills the gap.
    return name.isEmpty() ? getOrderStatus(status) : name;
}

quint32 Place::getOrderStatus2deliveryColor(int status, int deliveryId)
{
    const quint32 color = colorOf(deliveryStatus(status, deliveryId));
    // 0 stands for "no colour" here, so a delivery type's own colour of 0 also gives way to the
    // general one.
    return color == 0 ? getOrderStatusColor(status) : color;
}

QList<MDelivery> Place::deliveries()
{
    return chosen.deliveries;
}

std::optional<MDelivery> Place::getDelivery(int deliveryId)
{
    const auto found = std::ranges::find(chosen.deliveries, deliveryId, &MDelivery::id);
    return found == chosen.deliveries.end() ? std::nullopt : std::optional(*found);
}

QList<MDelivery> Place::getDeliveriesInCity(int cityId)
{
    // Reads the city's own offers rather than `chosen.deliveries`, so types other than courier and
    // pick-up can appear here. The first city with the id decides.
    for (const QJsonValue city : Json::list(inData("cities"))) {
        if (Json::integer(city[u"id"]) == cityId)
            return Json::records<MDelivery>(city[u"deliveries"]);
    }
    return {};
}

QList<MPoint> Place::points()
{
    return chosen.points;
}

MPoint Place::getPointById(int id)
{
    const auto found = std::ranges::find(chosen.points, id, &MPoint::id);
    // An unknown id gives a default point, whose id is 0, so callers can tell it only by its
    // fields.
    return found == chosen.points.end() ? MPoint() : *found;
}

QList<MPoint> Place::getPointsForCity(int cityId, int deliveryType)
{
    QList<MPoint> points = getPointsForPlace(deliveryType);
    points.removeIf([cityId](const MPoint &point) { return point.cityId != cityId; });
    return points;
}

QList<MPoint> Place::getPointsForPlace(int deliveryType)
{
    // Filters a copy; the stored points stay complete for the next call.
    QList<MPoint> points = chosen.points;
    points.removeIf([deliveryType](const MPoint &point) { return !point.serves(deliveryType); });
    return points;
}

bool Place::isEnabledSelfDeliveryInCity(int cityId)
{
    return !getPointsForCity(cityId).isEmpty();
}
