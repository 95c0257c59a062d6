/*
 * Fills the shared managers with a small catalogue, its texts and a login, so tests can run domain
 * code without a server. The managers are shared by the whole process, so what is set here stays
 * until something replaces it.
 */
#pragma once

#include "core/LocalesManager.h"
#include "domain/account/AuthManager.h"
#include "domain/catalogue/DataManager.h"
#include "support/TestSupport.h"

/// A few products, two presents, two gift steps, and one city with streets and one without.
inline void openSampleCatalogue()
{
    // Parts refer to each other by id: the presents and the gift steps name products 201 and 202,
    // and the street names city 1. Names such as "pizza" are keys into the texts added below,
    // while "Soup" has no entry there.
    QJsonObject data = jsonOf(R"({
        "currency": [{"code": "EUR"}],
        "menu": {
            "elements": [
                {"id": 101, "name": "pizza", "price": 10}, {"id": 102, "name": "Soup", "price": 4},
                {"id": 103, "name": "mint", "price": 0.1}, {"id": 12, "name": "cheese", "price": 9},
                {"id": 201, "name": "cake", "price": 3, "lPrice": 150, "isPresent": 1},
                {"id": 202, "name": "wine", "price": 7, "lPrice": 400, "isPresent": 1}],
            "presents": {"elementsAsArray": [201, 202]}},
        "loyalty_steps": [
            {"id": 1, "step": 20, "prompt": 10, "presents": [201]}, {"id": 2, "step": 40, "prompt": 30, "presents": [202]}],
        "cities": [{"id": 1, "name": "city"}, {"id": 2, "name": "village"}],
        "streets": [{"id": 7, "name": "street", "cityId": 1}],
        "settings": {"MODE_ZORVIK_CLUB_ENABLE_SHORT_CHANGE_VALUES": "500,1000"}})");
    DataManager::shared().setData(data);
    // The texts are added for ru_RU alone, though they are in English.
    LocalesManager::shared().addLocales(jsonOf(R"({"ru_RU": {
        "pizza": "Pizza", "cheese": "Cheese", "city": "Harbour", "street": "Mill Lane",
        "SCREEN_CHECK_CHANGE_BUTTON_NO": "No change",
        "toast_StepsManager_present_removed": "Removed. ", "toast_StepsManager_present_available": "Available. ",
        "toast_StepsManager_present_next_in": "Next in [%VALUE%]"}})"));
}

// Sets the login and the tokens together, with fixed values that a test can tell from renewed
// ones.
inline void signInSampleGuest()
{
    AuthManager::shared().setLogin({.login = "79001234567", .password = "4821"});
    AuthManager::shared().setAuth({.refreshToken = "refresh-1", .session = "session-1", .token = "token-1"});
}
