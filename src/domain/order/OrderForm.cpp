/*
 * Applies the rules of the two order forms to the values in CurrentOrder, and holds no state of
 * its own. The defaults fill in contact, city and time; setText and the choose methods then store
 * what the guest enters. The fault methods read the result back and list the fields that stop the
 * order, and messageKey turns such a field into the key of its message. Which time is filled in or
 * judged depends on the delivery type set in CurrentOrder, so that must be set first.
 */
#include "domain/order/OrderForm.h"

#include "core/Config.h"
#include "core/StringFormatter.h"
#include "domain/account/AuthManager.h"
#include "domain/account/User.h"
#include "domain/catalogue/AddressManager.h"
#include "domain/catalogue/SettingsManager.h"
#include "domain/order/CurrentOrder.h"
#include "domain/order/OrderTime.h"
#include "domain/place/Place.h"

#include <QMap>

using Field = OrderForm::Field;

namespace {

void applyContactDefaults()
{
    // A name already in the order wins over the one in the profile.
    if (CurrentOrder::name().isEmpty())
        CurrentOrder::setName(User::client().name);
    // A locked number replaces whatever the order held, each time the form's defaults are applied.
    // Otherwise the login fills in only an empty phone, and only for a guest who is signed in.
    if (OrderForm::isPhoneLocked())
        CurrentOrder::setPhone(User::client().phone);
    else if (CurrentOrder::phone().isEmpty() && AuthManager::shared().isAuthed())
        CurrentOrder::setPhone(AuthManager::shared().auth().login);
    // The order holds the digits that the guest sees, and the mask may not have room for all.
    OrderForm::setText(Field::Phone, CurrentOrder::phone());
}

/// An order without a city takes the account's city when it has only one.
void takeTheOnlyCity()
{
    const AddressManager &addresses = AddressManager::shared();
    // Id 0 stands for no city. With two or more cities the choice is left to the guest.
    if (CurrentOrder::city().id == 0 && addresses.citiesCount() == 1)
        CurrentOrder::setCity(addresses.getCityByIndex(0));
}

void storePhone(const QString &text)
{
    // The text goes through the mask first and is then reduced to its number again, so input that
    // the mask cuts off is not stored.
    const QString shown = StringFormatter::getPhoneNumberWithFormat(text, Config::phonePrompt());
    CurrentOrder::setPhone(StringFormatter::getNumberString(shown));
}

void storeTypedStreet(const QString &text)
{
    MStreet street = CurrentOrder::street();
    street.name = text;
    CurrentOrder::setStreet(street);
}

QList<Field> contactFaults()
{
    QList<Field> faults;
    if (CurrentOrder::name().isEmpty())
        faults.append(Field::Name);
    // The length is taken from the bare number, so characters of the mask do not count towards the
    // minimum.
    if (StringFormatter::getNumberString(CurrentOrder::phone()).size() < Config::minCount_phone)
        faults.append(Field::Phone);
    return faults;
}

} // namespace

void OrderForm::applyCourierDefaults()
{
    applyContactDefaults();
    takeTheOnlyCity();
    // This must follow takeTheOnlyCity: run before it, an only city without courier delivery would
    // be filled in again and stay. For an order without a city it changes nothing that city()
    // returns.
    if (!courierCityIds().contains(CurrentOrder::city().id))
        CurrentOrder::setCity(MCity());
    OrderTime::keepAhead();
}

void OrderForm::applyPickUpDefaults()
{
    applyContactDefaults();
    takeTheOnlyCity();

    // A point is filled in only when the city has exactly one; with none or several, the order
    // stays without a point. The city must be settled before this step, since the points are
    // looked up by its id.
    if (CurrentOrder::point().id == 0 && CurrentOrder::city().id != 0) {
        if (const QList<MPoint> points = Place::getPointsForCity(CurrentOrder::city().id); points.size() == 1)
            CurrentOrder::setPoint(points.first());
    }
    // Without a point no time is filled in here, which is why pickUpFaults has to cope with an
    // unset time.
    if (CurrentOrder::point().id != 0)
        OrderTime::keepAhead();
}

QList<int> OrderForm::courierCityIds()
{
    return Place::getDelivery(Config::delivery_type_courier).value_or(MDelivery()).cities;
}

bool OrderForm::isPhoneLocked()
{
    return Config::orderCourierSavePhoneNumberFromProfile() && AuthManager::shared().isAuthed() &&
           !User::client().phone.isEmpty();
}

void OrderForm::setText(Field field, const QString &text)
{
    static const QMap<Field, void (*)(const QString &)> setters{
        {Field::Name, CurrentOrder::setName},
        {Field::Phone, storePhone},
        {Field::Street, storeTypedStreet},
        {Field::House, CurrentOrder::setHouse},
        {Field::Entrance, CurrentOrder::setEntrance},
        {Field::Floor, CurrentOrder::setFloor},
        {Field::Flat, CurrentOrder::setFlat},
        {Field::Intercom, CurrentOrder::setIntercom},
        {Field::Structure, CurrentOrder::setStructure},
        {Field::Comment, CurrentOrder::setComment},
        {Field::DiscontCard, CurrentOrder::setDiscontCard},
        {Field::PromoCode, CurrentOrder::setPromoCode},
    };
    // A field without an entry, such as City or Persons, yields a null pointer and the text is
    // ignored. Those fields are not stored through this method.
    if (const auto setter = setters.value(field))
        setter(text);
}

bool OrderForm::chooseCity(int cityId)
{
    // Choosing the same city again leaves the point and the street untouched.
    if (cityId == CurrentOrder::city().id)
        return false;
    CurrentOrder::setCity(AddressManager::shared().getCityById(cityId));
    CurrentOrder::setPoint(std::nullopt);
    // A typed street may well lie in the new city too; one of the list lies in the old one, and kept after a choice on
    // either form it would reach the courier in the wrong city.
    if (CurrentOrder::street().id != 0)
        CurrentOrder::setStreet(std::nullopt);
    return true;
}

void OrderForm::chooseAddress(const MAddress &address)
{
    // Each part is overwritten, even by an empty text, so that no flat or entrance of the former
    // address is left beside the new street.
    CurrentOrder::setCity(User::getHistoryAddressCity(address.id));
    CurrentOrder::setStreet(address.street);
    CurrentOrder::setHouse(address.house);
    CurrentOrder::setEntrance(address.entrance);
    CurrentOrder::setIntercom(address.intercom);
    CurrentOrder::setFloor(address.floor);
    CurrentOrder::setFlat(address.flat);
    CurrentOrder::setStructure(address.structure);
}

QList<Field> OrderForm::courierFaults()
{
    if (CurrentOrder::city().id == 0)
        return {Field::City};

    const SettingsManager &settings = SettingsManager::shared();
    QList<Field> faults = contactFaults();
    if (CurrentOrder::street().name.isEmpty())
        faults.append(Field::Street);
    if (settings.isRequiredOrderHouse && CurrentOrder::house().isEmpty())
        faults.append(Field::House);
    if (settings.isRequiredOrderFlat && CurrentOrder::flat().isEmpty())
        faults.append(Field::Flat);
    // With delivery as soon as possible the stored time is not sent, so it cannot be a fault
    // either.
    if (!User::isDeliveryAsap() && !OrderTime::isAcceptable())
        faults.append(Field::Time);
    return faults;
}

QList<Field> OrderForm::pickUpFaults()
{
    QList<Field> faults = contactFaults();
    // At most one of city, point and time is reported, because each needs the one before: the
    // opening hours are those of the chosen point. With neither name nor city, but a valid phone,
    // the result is Name and City.
    if (CurrentOrder::city().id == 0)
        faults.append(Field::City);
    else if (CurrentOrder::point().id == 0)
        faults.append(Field::Point);
    else if (OrderTime::value() && !OrderTime::isAcceptable())
        faults.append(Field::Time);
    return faults;
}

QString OrderForm::messageKey(Field fault)
{
    static const QMap<Field, QString> keys{
        {Field::Name, "TOAST_ORDER_NAME_IS_REQUIRED"},   {Field::Phone, "TOAST_ORDER_PHONE_IS_REQUIRED"},
        {Field::City, "TOAST_CITY_IS_NOT_SELECTED"},     {Field::Street, "TOAST_ORDER_STREET_IS_REQUIRED"},
        {Field::House, "TOAST_ORDER_HOUSE_IS_REQUIRED"}, {Field::Flat, "TOAST_ORDER_FLAT_IS_REQUIRED"},
        {Field::Point, "TOAST_ORDER_POINT_IS_REQUIRED"}, {Field::Time, "TOAST_ORDER_TIME_IS_INCORRECT"},
    };
    // A field without a message gives an empty string. Each field that the two fault methods can
    // report has an entry, so a new fault needs one here as well.
    return keys.value(fault);
}
