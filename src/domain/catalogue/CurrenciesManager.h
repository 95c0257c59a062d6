#pragma once

#include <QJsonValue>
#include <QString>

/// The owner's currency, and the text of every amount that the guest sees.
class CurrenciesManager {
public:
    static CurrenciesManager &shared();

    /// The first entry counts. Without one, or without its code, the currency is the rouble.
    void addCurrencies(const QJsonValue &list);

    QString code() const { return m_code; }
    /// The symbol, or the code of a currency that has none.
    QString name() const;

    /// "€12.00", "-12.50 ₽", "12 ₽".
    QString getPriceString(double amount) const;
    /// The number alone, for loyalty points.
    QString getPriceStringWithout(double amount) const;
    /// With the symbol and never with decimals.
    QString getPriceString0(int amount) const;

private:
    bool isSymbolFirst() const;
    QString withSymbol(QString number) const;

    static inline const QString kDefaultCode = QStringLiteral("RUB");
    QString m_code = kDefaultCode;
};
