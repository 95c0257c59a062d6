/*
 * Runs the shared cart against the sample catalogue and checks its lines, totals, presents and
 * gift steps. The fixture records change events and added product names in one list, and the gift
 * step announcements in another, so tests can compare their order as well as their number. Adding
 * or removing products moves the sum, the sum selects the gift step for a signed-in guest, and a
 * lower step can take a present away. In these tests a pizza costs 10 and a soup 4.
 */
#include "core/Config.h"
#include "core/NativeDispatcher.h"
#include "domain/cart/CartManager.h"
#include "domain/cart/GiftStepRules.h"
#include "support/SampleAccount.h"

using testing::ElementsAre;

namespace {

MProduct product(int id)
{
    return ProductsManager::shared().getProduct(id);
}

// The amount is part of the choice: the same modifier taken once or twice makes two different cart
// lines.
MModifier chosen(int id, int amount, double price)
{
    return {.id = id, .price = price, .amount = amount};
}

struct Cart : testing::Test {
    Cart()
    {
        openSampleCatalogue();
        NativeDispatcher::shared().addObserver(Config::event_cart_change, &context, [this] { events << "change"; });
        QObject::connect(&cart, &CartManager::productAdded, &context, [this](const QString &name) { events << name; });
        QObject::connect(&GiftStepRules::shared(), &GiftStepRules::announced, &context,
                         [this](const QString &text) { toasts << text; });
    }

    CartManager &cart = CartManager::shared();
    QStringList events;
    QStringList toasts;
    // Declared last, the context is destroyed first, which ends the connections before the lists
    // that their lambdas write to are gone.
    QObject context;
};

} // namespace

TEST_F(Cart, KeepsOneLinePerProductAndChoice)
{
    cart.add(product(101), {chosen(15, 2, 1), chosen(9, 1, 0.5)}, 1, true);
    // The same choice in another order must join the first line. Its key sorts the modifiers by
    // numeric id and adds each amount, giving "9_1,15_2".
    cart.add(product(101), {chosen(9, 1, 0.5), chosen(15, 2, 1)}, 2);
    cart.add(product(101), {chosen(15, 1, 1)}, 1);
    cart.add(product(102), {}, 1);
    cart.add(product(102), {}, 1, true);

    EXPECT_EQ(cart.getProductsList(false).size(), 3);
    EXPECT_EQ(cart.getAmountOf(101, "9_1,15_2"), 3);
    EXPECT_EQ(cart.getProductPrice(101, "9_1,15_2"), 12.5);
    // Both pizza lines have modifiers, so a lookup without a choice finds nothing.
    EXPECT_FALSE(cart.getItem(101));
    // Three pizzas at 12.5, one at 11 and two soups at 4 make 37.5 + 11 + 8 = 56.5.
    EXPECT_EQ(cart.price(), 56.5);
    // The recommended flag counts when a line is created; soup got it on a later add and is not
    // listed.
    EXPECT_THAT(cart.getRecommendedIds(), ElementsAre(101));
}

TEST_F(Cart, AnnouncesEveryCallButRaisesTheBannerOnlyForGrowth)
{
    cart.add(product(101), {}, 2);
    // Taking five from a line of two stops at zero. The line stays in the cart, empty, until
    // removeZeroItems() drops it without an event.
    cart.add(product(101), {}, -5);
    cart.add(product(101), {}, -1);
    // An unknown product creates no line, yet the call is still announced.
    cart.add(product(999), {}, 1);
    EXPECT_THAT(events, ElementsAre("change", "pizza", "change", "change", "change"));
    EXPECT_EQ(cart.amount(), 0);
    EXPECT_EQ(cart.getProductsForOrder(false).size(), 1);

    cart.removeZeroItems();
    EXPECT_THAT(cart.getProductsForOrder(false), testing::IsEmpty());
    EXPECT_EQ(events.size(), 5);
}

TEST_F(Cart, ModifierPricesBelongToTheirLine)
{
    cart.add(product(101), {chosen(12, 1, 2)}, 1);
    cart.add(product(102), {chosen(12, 1, 0.5)}, 1);

    const QList<MOrderProduct> lines = cart.getProductsForOrder(false);
    EXPECT_EQ(lines[0].toJson(), jsonOf(R"({"id": 101, "name": "Pizza", "dPrice": 0, "price": 10, "amount": 1,
        "presentType": "", "stepId": 0, "modifiers": [{"id": 12, "name": "Cheese", "dPrice": 0, "price": 2,
        "amount": 1, "presentType": "", "stepId": 0, "modifiers": []}]})"));
    EXPECT_EQ(lines[1].name, "Soup");
    EXPECT_EQ(lines[1].modifiers[0].price, 0.5);
}

TEST_F(Cart, ChargesWhatTheButtonShowedForAModifierThatTwoGroupsOffer)
{
    // The three pizzas cost 10.5, 12 and 12.5, which makes 35. Both groups offer modifier 12 at
    // different prices, so id and amount alone cannot tell the first two lines apart.
    const std::pair<int, int> choices[] = {{1, 0}, {0, 1}, {1, 1}};
    double shown = 0;
    for (const auto &[inFirst, inSecond] : choices) {
        MProduct pizza = product(101);
        pizza.modifiers = {{.modifierType = "group", .children = {chosen(12, inFirst, 0.5)}},
                           {.modifierType = "group", .children = {chosen(12, inSecond, 2)}}};
        shown += ProductsManager::shared().getProductPrice(pizza);
        cart.add(pizza, ModifiersManager::getAddedModifiers(pizza.modifiers), 1);
    }
    EXPECT_EQ(shown, 35);
    EXPECT_EQ(cart.price(), shown);
    EXPECT_EQ(cart.getProductsForOrder(false).last().modifiers.size(), 2);

    const QList<MCart> lines = cart.getProductsList(false);
    cart.changeAmount(lines[1], 1);
    cart.add(product(101), lines[1].modifiers, 1);
    // Both calls must find the line priced at 12, which adds 24; landing on the 10.5 line would
    // give a smaller sum.
    EXPECT_EQ(cart.price(), shown + 24);
}

TEST_F(Cart, ALineOutlivesItsCatalogue)
{
    cart.add(product(101), {}, 1);
    cart.add(product(102), {}, 1);
    // The new catalogue raises product 101 to 99 and no longer has 102, while both are still in
    // the cart.
    QJsonObject data = jsonOf(R"({"menu": {"elements": [{"id": 101, "price": 99}]}})");
    DataManager::shared().setData(data);

    cart.add(product(101), {}, 1);
    cart.changeAmount(*cart.getItem(102), -1);
    // The existing line goes on at its old price, 2 × 10 = 20, although the record made for the
    // order carries 99.
    EXPECT_EQ(cart.price(), 20);
    EXPECT_EQ(cart.getProductsForOrder(false).first().price, 99);
}

TEST_F(Cart, PresentsCostNothingAndGoWithTheirType)
{
    signInSampleGuest();
    cart.add(product(101), {}, 2);
    cart.add(product(201), {}, 2);
    MProduct gift = product(201);
    // With the flag off and the last argument true, the same product enters as a step gift instead
    // of a loyalty present, so the two stay separate lines.
    gift.isPresent = false;
    cart.add(gift, {chosen(12, 1, 2)}, 1, false, true);

    // The two pizzas alone count; even the gift's modifier, priced at 2, adds nothing.
    EXPECT_EQ(cart.price(), 20);
    EXPECT_EQ(cart.amountOfPresents(), 3);
    EXPECT_EQ(cart.getItem(201)->lPrice, 150);
    EXPECT_EQ(cart.getStep().lPrice, 0);
    const QList<MOrderProduct> presents = cart.getProductsForOrder(true);
    ASSERT_EQ(presents.size(), 2);
    EXPECT_EQ(presents[0].presentType, "loyalty");
    EXPECT_EQ(presents[1].presentType, "steps");
    EXPECT_EQ(presents[1].stepId, 1);

    cart.clearPresents();
    EXPECT_EQ(cart.amount(), 2);
}

TEST_F(Cart, RepeatingAnOrderReplacesTheContentAtTodaysPrices)
{
    cart.add(product(102), {}, 1);
    events.clear();
    // The old price of 1 is ignored in favour of the catalogue's, product 999 is skipped, and the
    // soup that was in the cart before is replaced.
    cart.addFromOrder({{.id = 101, .price = 1, .amount = 2}, {.id = 999, .amount = 1}, {.id = 102, .amount = 1}});
    EXPECT_EQ(cart.amount(), 3);
    EXPECT_EQ(cart.price(), 20 + product(102).price);
    EXPECT_EQ(events.count("change"), 3);

    cart.addFromOrder({{.id = 101, .amount = 150'000}});
    EXPECT_EQ(cart.amount(), 150'000);

    // Adding INT_MAX twice would overflow an int. A total that wrapped to a negative number would
    // fail both checks.
    cart.addFromOrder({{.id = 101, .amount = INT_MAX}, {.id = 101, .amount = INT_MAX}, {.id = 103, .amount = INT_MAX}});
    EXPECT_GT(cart.getAmountOf(101), 150'000);
    EXPECT_GE(cart.amount(), cart.getAmountOf(101));
}

TEST_F(Cart, CentsAddUpToAnExactStepAndBackToZero)
{
    signInSampleGuest();
    // Two hundred items make exactly 20, the first step's threshold. Summing 0.1 as a double can
    // drift, which could miss the step or leave a remainder on the way back.
    for (int change : {+1, -1}) {
        for (int i = 0; i < 200; ++i)
            cart.add(product(103), {}, change);
        EXPECT_EQ(cart.price(), change > 0 ? 20 : 0);
        EXPECT_EQ(StepsManager::shared().current().id, change > 0 ? 1 : 0);
    }
}

TEST_F(Cart, GiftStepsFollowTheSum)
{
    signInSampleGuest();
    const struct {
        const char *name;
        int productId, change;
        bool isGift;
        int step, gifts;
        // The rows are one continuous run, each starting from the cart left by the row before. The
        // sums are 4, 14, 10, 30, 40, 40, 20, 40, 40, 20 and 10, with steps at 20 and 40; at 14
        // the prompt therefore says that 6 is left.
        QStringList toasts;
    } moves[] = {
        {"below the prompt", 102, +1, false, 0, 0, {}},
        {"past the prompt", 101, +1, false, 0, 0, {"Next in €6.00"}},
        {"cheaper, without a gift", 102, -1, false, 0, 0, {}},
        {"the first step", 101, +2, false, 1, 0, {"Available. Next in €10.00"}},
        {"a higher step", 101, +1, false, 2, 0, {}},
        {"the higher gift", 202, +1, true, 2, 1, {}},
        {"a fall loses it", 101, -2, false, 1, 0, {"Removed. "}},
        {"up again", 101, +2, false, 2, 0, {}},
        {"the lower gift", 201, +1, true, 2, 1, {}},
        {"survives a fall to its own step", 101, -2, false, 1, 1, {}},
        {"but not below it", 101, -1, false, 0, 0, {"Next in €10.00", "Removed. "}},
    };
    for (const auto &move : moves) {
        SCOPED_TRACE(move.name);
        toasts.clear();
        cart.removeZeroItems();
        cart.add(product(move.productId), {}, move.change, false, move.isGift);
        EXPECT_EQ(StepsManager::shared().current().id, move.step);
        EXPECT_EQ(cart.amountOfPresents(), move.gifts);
        EXPECT_EQ(toasts, move.toasts);
    }
}

TEST_F(Cart, GiftStepsIgnoreAGuestWhoIsNotSignedIn)
{
    // Five pizzas come to 50, beyond both steps, so the missing sign-in alone keeps the step at 0.
    cart.add(product(101), {}, 5);
    EXPECT_EQ(StepsManager::shared().current().id, 0);
    EXPECT_THAT(toasts, testing::IsEmpty());
}
