#include "core/Config.h"

#include "BuildInfo.h"
#include "core/Json.h"

#include <QHash>
#include <QRegularExpression>
#include <QUrl>

namespace {

constexpr int kDefaultLeadMinutes = 20;
constexpr qint64 kMsPerMinute = 60'000;

struct DisplaySettings {
    bool hidesCategoryTitle = false;
    double categoryAspectRatio = 2.5;
    QString categoryImageType;
    QString categoryImageUrl;
    MImage placesHeader;
    bool hidesProductDescription = false;
};

DisplaySettings display;
QString replacedApiUrl;

QString deviceAppId;
std::optional<QJsonObject> replacedEdition;

// Looked up on every call by the device record's id, so that a getter called before the record has it gives its
// default.
QJsonObject currentEdition()
{
    static const QHash<QString, QJsonObject> editions = [] {
        QHash<QString, QJsonObject> rows;
        for (const char *text : BuildInfo::kEditions) {
            const QJsonObject edition = Json::parse(text).toObject();
            rows.insert(edition["appId"].toString(), edition);
        }
        return rows;
    }();
    return replacedEdition.value_or(editions.value(deviceAppId));
}

QJsonValue editionValue(QStringView key)
{
    return currentEdition().value(key);
}

// Joined as text, because QUrl would percent-encode the placeholders.
QString editionAddress(QStringView key, const QString &fallback)
{
    const QString address = Json::text(editionValue(key), fallback);
    if (address.contains("://"))
        return address;
    const QUrl api(Config::API_URL());
    if (address.startsWith('/'))
        return api.toString(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment) + address;
    return api.resolved(QUrl(api.path().isEmpty() ? "/" : ".")).toString() + address;
}

qint64 leadTime(QStringView table, int ownerId)
{
    return editionValue(table)[QString::number(ownerId)].toInt(kDefaultLeadMinutes) * kMsPerMinute;
}

} // namespace

bool Config::paysystemsIsEnabled(int id)
{
    return id == paysytem_cash || id == paysytem_alfa || id == paysytem_courier || id == paysystem_sber;
}

QString Config::user_defaults_notification(int id)
{
    return "notification_" + QString::number(id);
}

QString Config::appId()
{
    return BuildInfo::kAppId;
}

QString Config::appVersion()
{
    return BuildInfo::kVersion;
}

QJsonObject Config::edition()
{
    return currentEdition();
}

void Config::setEdition(const QJsonObject &edition)
{
    replacedEdition = edition;
}

void Config::setDeviceAppId(const QString &appId)
{
    deviceAppId = appId;
}

QString Config::API_URL()
{
    return replacedApiUrl.isEmpty() ? Json::text(editionValue(u"apiUrl")) : replacedApiUrl;
}

void Config::setApiUrl(const QString &url)
{
    replacedApiUrl = url;
}

QString Config::API_DEV_URL()
{
    return editionAddress(u"apiDevUrl", "/api/");
}

QString Config::EULA_URL()
{
    return editionAddress(u"eulaUrl", "/eula/" + patern_owner_id);
}

QString Config::mapTileUrl()
{
    return editionAddress(u"mapTileUrl", "/tiles?lyrs=r&x={x}&y={y}&z={z}&scale=1");
}

QString Config::webMapsHost()
{
    return Json::text(editionValue(u"webMapsHost"), "www.google.com");
}

QString Config::iosMapsHost()
{
    return Json::text(editionValue(u"iosMapsHost"), "maps.apple.com");
}

int Config::holder()
{
    return Json::integer(editionValue(u"holder"));
}

QString Config::categoryHorizontalAlign()
{
    return Json::text(editionValue(u"categoryHorizontalAlign"), "left");
}

bool Config::isEnabledPriceFrom()
{
    return editionValue(u"isEnabledPriceFrom").toBool(true);
}

QRegularExpression Config::menuProductDescriptionStringFilter()
{
    // Kept, so that a long menu compiles the pattern once.
    static QRegularExpression filter;
    filter.setPattern(Json::text(editionValue(u"menuProductDescriptionStringFilter"), "[\f\n\r\v]+"));
    return filter;
}

bool Config::orderCourierSavePhoneNumberFromProfile()
{
    return editionValue(u"orderCourierSavePhoneNumberFromProfile").toBool();
}

bool Config::isEnabledIntercom()
{
    return editionValue(u"isEnabledIntercom").toBool();
}

std::optional<QPointF> Config::getAppMapCenterPoint()
{
    const QJsonValue point = editionValue(u"appMapCenterPoint");
    if (!point.isObject())
        return std::nullopt;
    return QPointF(Json::number(point["x"]), Json::number(point["y"]));
}

QString Config::facebookAppId()
{
    return Json::text(editionValue(u"facebookAppId"));
}

QString Config::storePrefix()
{
    return Json::text(editionValue(u"storePrefix"));
}

QString Config::phonePrompt()
{
    return Json::text(editionValue(u"phonePrompt"), "+7 (xxx) xxx-xx-xx");
}

int Config::maxCount_phoneWithMask()
{
    return static_cast<int>(phonePrompt().size());
}

qint64 Config::getDeliveryOrderTime(int ownerId)
{
    return leadTime(u"deliveryOrderTime", ownerId);
}

qint64 Config::getSelfDeliveryOrderTime(int ownerId)
{
    return leadTime(u"selfDeliveryOrderTime", ownerId);
}

void Config::setDisplaySettings(const QJsonObject &settings)
{
    display.hidesCategoryTitle |= Json::isTrue(settings["category_hide_title"]);
    // A ratio of 0 or less would give a tile of no or negative height, so such a value keeps the current one.
    if (const double ratio = Json::number(settings["category_image_aspect_ratio"]); ratio > 0)
        display.categoryAspectRatio = ratio;
    display.categoryImageType = Json::text(settings["category_image_type"]);
    display.categoryImageUrl = Json::text(settings["category_image_url"], display.categoryImageUrl);
    display.placesHeader = MImage::fromJson(settings["places_header"].toObject());
    display.hidesProductDescription |= Json::isTrue(settings["product_list_hide_desc"]);
}

bool Config::category_hide_title()
{
    return display.hidesCategoryTitle;
}

double Config::category_image_aspect_ratio()
{
    return display.categoryAspectRatio;
}

QString Config::category_image_type()
{
    return display.categoryImageType.isEmpty() ? category_image_type_vertical : display.categoryImageType;
}

QString Config::category_image_url()
{
    if (!display.categoryImageUrl.isEmpty())
        return display.categoryImageUrl;
    return editionAddress(u"categoryImageUrl", "/img/cache/category_to_width/%id%.jpg");
}

MImage Config::places_header()
{
    return display.placesHeader;
}

bool Config::product_list_hide_desc()
{
    return display.hidesProductDescription;
}
