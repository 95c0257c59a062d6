#pragma once

#include "domain/account/OrderDetails.h"
#include "domain/catalogue/MProduct.h"
#include "domain/order/MOrderProduct.h"

#include <QList>
#include <QObject>

#include <optional>

/// One line of the cart. All but its amount is fixed when the line is created, whatever the catalogue says later.
struct MCart {
    int id = 0;
    /// Tells the lines of one product apart; "" without modifiers.
    QString modifiersId;
    /// Of one unit with its modifiers; 0 for a present.
    double price = 0;
    /// A line at 0 stays listed until `removeZeroItems`.
    int amount = 0;
    bool isPresent = false;
    bool isRecommended = false;
    bool isComplicated = false;
    bool isStep = false;
    /// The points that one unit of a loyalty present costs.
    double lPrice = 0;
    /// Copies of the chosen modifiers, by ascending id. One that was chosen in two groups is listed twice. Each line
    /// keeps its own, so that they always match its price.
    QList<MModifier> modifiers;
};

/// The guest's cart, for the length of the run. Changes are posted on the bus as `event_cart_change`.
class CartManager : public QObject {
    Q_OBJECT

public:
    static CartManager &shared();

    /// Adds units to the line of that product and choice; a negative amount removes. A product without an id gets no
    /// line. Every call posts the change.
    void add(const MProduct &product, const QList<MModifier> &modifiers, int amount, bool recommended = false,
             bool isStep = false);
    /// The same for a line that the cart holds, even when the catalogue no longer knows its product.
    void changeAmount(const MCart &line, int change);
    /// Replaces the content with those products of a past order that the catalogue knows, without modifiers.
    void addFromOrder(const QList<OrderDetailsProduct> &products);

    void clear();
    /// Posts nothing, like `removeZeroItems`.
    void clearPresents();
    void removeZeroItems();

    /// In whole cents.
    double price() const;
    int amount() const { return amountOfProducts() + amountOfPresents(); }
    int amountOfProducts() const { return unitsOf(false); }
    int amountOfPresents() const { return unitsOf(true); }

    QList<MCart> getProductsList(bool isPresent, bool isStep = false) const;
    /// The step gift, or the empty line.
    MCart getStep() const;
    /// The product's line without modifiers.
    std::optional<MCart> getItem(int id) const;
    /// Also for a line at 0; a step gift is not looked for.
    bool hasLine(int productId, const QString &modifiersId) const { return indexOf(productId, modifiersId) >= 0; }
    int getAmountOf(int productId, const QString &modifiersId = {}) const;
    double getProductPrice(int productId, const QString &modifiersId) const;
    QList<MModifier> getModifiers(int productId, const QString &modifiersId) const;

    static QString getModifiersId(const QList<MModifier> &modifiers);
    static double getModifiersPrice(const QList<MModifier> &modifiers);

    /// Step gifts go with the presents.
    QList<MOrderProduct> getProductsForOrder(bool isPresent) const;
    QList<int> getRecommendedIds() const;

signals:
    /// A line has grown. `name` is the translation key of the product's name.
    void productAdded(const QString &name);

private:
    CartManager() = default;

    qsizetype indexOf(int id, const QString &modifiersId, bool isStep = false) const;
    QString lineIdFor(int productId, const QList<MModifier> &choice) const;
    void applyChange(qsizetype index, int change, const QString &name);
    int unitsOf(bool isPresent) const;

    QList<MCart> m_lines;
};
