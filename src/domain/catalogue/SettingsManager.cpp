#include "domain/catalogue/SettingsManager.h"

#include "core/Json.h"

SettingsManager &SettingsManager::shared()
{
    static SettingsManager instance;
    return instance;
}

void SettingsManager::add(const QJsonValue &settings)
{
    const auto text = [&settings](QStringView key) { return Json::text(settings[key]); };
    const auto flag = [&text](QStringView key) { return text(key) == u"Y"; };

    isEnabledAuth = flag(u"MODE_ZORVIK_CLUB_AUTH_ENABLED");
    isEnabledLoyalties = flag(u"LOYALTY_SYSTEM_ENABLED");
    isEnabledMultiple = flag(u"MODE_ZORVIK_CLUB_ENABLE_GROUPING_BY_NAME");
    isEnabledOrderDeaf = flag(u"MODE_ZORVIK_CLUB_DEAF_OPTION");
    isEnabledOrderDiscont = flag(u"MODE_ZORVIK_CLUB_ENABLE_DISCONT_CARDS");
    isEnabledOrderEntrance = flag(u"MODE_ZORVIK_CLUB_ENABLE_ENTRANCE");
    isEnabledOrderFlat = flag(u"MODE_ZORVIK_CLUB_ENABLED_INPUT_FLAT");
    isEnabledOrderFloor = flag(u"MODE_ZORVIK_CLUB_ENABLE_FLOOR");
    isEnabledOrderHouse = flag(u"MODE_ZORVIK_CLUB_ENABLED_INPUT_HOUSE");
    isEnabledOrderShortChange = flag(u"MODE_ZORVIK_CLUB_ENABLE_SHORT_CHANGE");
    isEnabledOrderStruct = flag(u"MODE_ZORVIK_CLUB_ENABLE_STRUCTURE");
    isEnabledPayInfo = flag(u"MODE_ZORVIK_CLUB_PAY_INFO_ENABLED");
    isEnabledPointsFromPlugin = flag(u"PLUGIN_POINTS_ENABLED");
    isEnabledOrderPromoCode = flag(u"MODE_ZORVIK_CLUB_PROMOCODE");
    isRequiredOrderFlat = isEnabledOrderFlat && flag(u"MODE_ZORVIK_CLUB_REQUIRED_FLAT");
    isRequiredOrderHouse = isEnabledOrderHouse && flag(u"MODE_ZORVIK_CLUB_REQUIRED_INPUT_HOUSE");

    aboutHtml = text(u"MODE_ZORVIK_CLUB_PAGE_LANG_ABOUT_APPLICATION");
    alfaConfidenceUrl = text(u"MODE_ZORVIK_CLUB_PAGE_LANG_ALFA_CONFIDENCE");
    alfaPayUrl = text(u"MODE_ZORVIK_CLUB_PAGE_LANG_ALFA_PAY");
    alfaReturnUrl = text(u"MODE_ZORVIK_CLUB_PAGE_LANG_ALFA_RETURN");
    confidenceUrl = text(u"MODE_ZORVIK_CLUB_CONFIDENCE_POLICY_URL");
    inviteUrl = text(u"MODE_ZORVIK_CLUB_INVITE_REFERRER");
    inviteText = text(u"MODE_ZORVIK_CLUB_LANG_INVITE_REFERRER_TEXT");
    multipleSplitter = text(u"MODE_ZORVIK_CLUB_GROUPING_BY_NAME_SPLITTER");

    orderShortChangeValues = text(u"MODE_ZORVIK_CLUB_ENABLE_SHORT_CHANGE_VALUES").split(u',');
    orderTimezone = qint64{Json::integer(settings[u"SHOW_ORDERS_TIME_UTC"])} * 60;
}
