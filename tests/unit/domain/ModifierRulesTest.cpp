/*
 * Checks the arithmetic of product modifiers: how an amount changes alone or within a group, what
 * a reset selects, which nodes block adding, and how chosen ones are priced and listed. Modifiers
 * are built by hand for single changes and parsed from JSON for whole products. ModifiersManager
 * and ProductsManager change the amounts in place, so the tests read them again from the same
 * objects after the call.
 */
#include "core/Json.h"
#include "domain/catalogue/ModifiersManager.h"
#include "domain/catalogue/ProductsManager.h"
#include "support/TestSupport.h"

#include <climits>

using testing::ElementsAre;

namespace {

MProduct productWith(const QByteArray &modifiers)
{
    // The base price of 100 is part of the sum wherever a test looks at the price.
    return MProduct::fromJson(jsonOf(R"({"id": 1, "price": 100})"), Json::parse(modifiers));
}

// Takes a pointer to a member so that one helper collects ids or amounts. It reads just the given
// level and does not go into children.
QList<int> each(const QList<MModifier> &nodes, int MModifier::*member)
{
    QList<int> values;
    for (const MModifier &node : nodes)
        values.append(node.*member);
    return values;
}

} // namespace

TEST(ModifierRules, ChangeOutsideAGroup)
{
    // A maximum of 0 sets no limit (99 + 1 gives 100). Going over a maximum is refused but still
    // fills up to it: 0 + 3 with maximum 2 leaves 2. Going below zero stops at 0 and is accepted.
    // A change of 0 is a toggle: 3 becomes 0, and 0 becomes the minimum, or 1 if there is none. At
    // INT_MAX the amount stays put instead of overflowing.
    const struct {
        int min, max, before, change, after;
        bool isAccepted;
    } cases[] = {
        {0, 2, 1, +1, 2, true},  {0, 2, 2, +1, 2, false},
        {3, 2, 0, +3, 2, false}, {0, 0, 99, +1, 100, true},
        {0, 0, 1, -5, 0, true},  {0, 0, 0, -1, 0, true},
        {2, 0, 3, 0, 0, true},   {2, 0, 0, 0, 2, true},
        {0, 0, 0, 0, 1, true},   {0, 0, INT_MAX, +1, INT_MAX, true},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(&row - cases);
        MModifier modifier{.maxAmount = row.max, .minAmount = row.min, .amount = row.before};
        EXPECT_EQ(ModifiersManager::addModifierToProduct(modifier, nullptr, row.change), row.isAccepted);
        EXPECT_EQ(modifier.amount, row.after);
    }
}

TEST(ModifierRules, ChangeOfTheSecondChildOfAGroup)
{
    // With a group maximum of 1 the choice moves between children and cannot be emptied. With a
    // higher one the sum counts: {1, 1} may become {1, 2} under 3, and then a further +1 is
    // refused with nothing changed. Unlike for a lone modifier, a group maximum of 0 lets nothing
    // in.
    const struct {
        const char *name;
        int max;
        QList<int> before;
        int change;
        QList<int> after;
        bool isAccepted;
    } cases[] = {
        {"a single choice moves", 1, {1, 0}, +1, {0, 1}, true},
        {"a single choice cannot be taken back", 1, {0, 1}, -1, {0, 1}, true},
        {"the child's own limit does not count", 3, {1, 1}, +1, {1, 2}, true},
        {"a full group", 3, {1, 2}, +1, {1, 2}, false},
        {"a full group gives back", 3, {1, 2}, -1, {1, 1}, true},
        {"nothing to give back", 3, {1, 0}, -1, {1, 0}, true},
        {"no maximum", 0, {0, 0}, +1, {0, 0}, false},
        {"a sum beyond int", 3, {1, 0}, INT_MAX, {1, 0}, false},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        // The group's own amount has to equal the sum of its children before the call, and the
        // check at the end expects the call to keep it so.
        MModifier group{.maxAmount = row.max, .modifierType = "group", .amount = row.before[0] + row.before[1]};
        for (const int amount : row.before)
            group.children.append(MModifier{.maxAmount = 1, .amount = amount});
        // The child is passed by reference out of the group's own list, so the change shows up in
        // group.children.
        EXPECT_EQ(ModifiersManager::addModifierToProduct(group.children[1], &group, row.change), row.isAccepted);
        EXPECT_EQ(each(group.children, &MModifier::amount), row.after);
        EXPECT_EQ(group.amount, row.after[0] + row.after[1]);
    }
}

TEST(ModifierRules, DefaultChoiceFillsWhatIsRequiredAndKeepsOptionalGroups)
{
    // Expected: the first group takes id 1, because 9 sorts before 10 as a number, though not as
    // text. The second takes only its required child, at its minimum of 2. The optional third
    // keeps its 4, and the childless fourth stays at 0. Of the lone modifiers, the required one
    // gets its minimum of 3 and the optional one drops from 2 to 0.
    MProduct product = productWith(R"([
        {"modifierType": "group", "required": "1", "maxAmount": 1,
         "children": [{"id": 2, "sort": 10, "amount": 1}, {"id": 1, "sort": "9"}]},
        {"modifierType": "group", "required": true, "maxAmount": 5,
         "children": [{"id": 3, "required": 1, "minAmount": 2}, {"id": 4, "minAmount": 1, "amount": 3}]},
        {"modifierType": "group", "maxAmount": 5, "amount": 4, "children": [{"id": 5, "amount": 4}]},
        {"modifierType": "group", "required": 1, "maxAmount": 1},
        {"id": 6, "required": 1, "minAmount": 3},
        {"id": 7, "minAmount": 1, "amount": 2}])");

    ProductsManager::resetAmount(product);

    EXPECT_THAT(each(product.modifiers, &MModifier::amount), ElementsAre(1, 2, 4, 0, 3, 0));
    EXPECT_THAT(each(ModifiersManager::getAddedModifiers(product.modifiers), &MModifier::id), ElementsAre(1, 3, 5, 6));
}

TEST(ModifierRules, OnlyRequiredTopLevelNodesBelowTheirMinimumBlockAdding)
{
    // Ids 1 and 4 have 1 of 2. Id 2 is not required, id 3 has no minimum to miss, and group 5
    // meets its own minimum, so its child 6 is not looked at.
    const MProduct product = productWith(R"([
        {"id": 1, "required": 1, "minAmount": 2, "amount": 1},
        {"id": 2, "minAmount": 2},
        {"id": 3, "required": 1},
        {"id": 4, "modifierType": "group", "required": 1, "minAmount": 2, "amount": 1},
        {"id": 5, "modifierType": "group", "required": 1, "minAmount": 1, "amount": 1,
         "children": [{"id": 6, "required": 1, "minAmount": 1}]}])");

    EXPECT_THAT(each(ModifiersManager::validateModifiers(product.modifiers), &MModifier::id), ElementsAre(1, 4));
}

TEST(ModifierRules, AModifierChosenInTwoGroupsIsPricedAndListedTwice)
{
    const MProduct product = productWith(R"([
        {"modifierType": "group", "price": 999, "amount": 2,
         "children": [{"id": 7, "price": 20, "amount": 2}, {"id": 8, "price": 50}]},
        {"modifierType": "group", "amount": 1, "children": [{"id": 7, "price": 5, "amount": 1}]},
        {"id": 9, "price": "15.5", "amount": 1}])");

    // 100 + 2 * 20 + 1 * 5 + 15.5 = 160.5. The group's own price of 999 is left out, and id 8 has
    // no amount. Id 7 counts with the price it has in each group.
    EXPECT_EQ(ProductsManager::getProductPrice(product), 160.5);
    EXPECT_THAT(each(ModifiersManager::getAddedModifiers(product.modifiers), &MModifier::id), ElementsAre(7, 7, 9));
}
