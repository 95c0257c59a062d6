/*
 * Turns amounts into price texts in the owner's currency. The code set from the account data
 * decides the symbol, the side it stands on and whether whole amounts show decimals.
 */
#include "domain/catalogue/CurrenciesManager.h"

#include "core/Json.h"
#include "core/To.h"

#include <QHash>

#include <cmath>

CurrenciesManager &CurrenciesManager::shared()
{
    static CurrenciesManager instance;
    return instance;
}

void CurrenciesManager::addCurrencies(const QJsonValue &list)
{
    // An empty list yields an undefined entry here, whose code is undefined too, so the default
    // applies.
    m_code = Json::text(Json::list(list).at(0)[u"code"], kDefaultCode);
}

QString CurrenciesManager::name() const
{
    static const QHash<QString, QString> symbols{{"RUB", "₽"}, {"USD", "$"}, {"EUR", "€"}};
    return symbols.value(m_code, m_code);
}

// The sign is the rounded amount's: a residue such as -1e-15 of a total that is 0 would otherwise read "-€0.00".
QString CurrenciesManager::getPriceString(double amount) const
{
    return withSymbol(getPriceStringWithout(amount));
}

QString CurrenciesManager::getPriceStringWithout(double amount) const
{
    const double rounded = To::fixed2(amount);
    // Tested on the rounded amount: in roubles 12.001 becomes "12" and 12.5 becomes "12.50", while
    // in euros 12 becomes "12.00".
    const bool hasDecimals = isSymbolFirst() || rounded != std::trunc(rounded);
    return QString::number(rounded, 'f', hasDecimals ? 2 : 0);
}

QString CurrenciesManager::getPriceString0(int amount) const
{
    return withSymbol(QString::number(amount));
}

bool CurrenciesManager::isSymbolFirst() const
{
    return m_code == u"EUR" || m_code == u"USD";
}

QString CurrenciesManager::withSymbol(QString number) const
{
    // The symbol goes behind a minus sign: "-12.50" becomes "-€12.50".
    if (isSymbolFirst())
        return number.insert(number.startsWith(u'-') ? 1 : 0, name());
    return number + u' ' + name();
}
