/*
 * Drives the choice sheet that opens from a product's button in the section list. The tests follow
 * it from variants to modifiers, through limits and required choices, and check the add bar while
 * it is open and the cart once it has closed. Where the sandbox's own menu lacks a case, the
 * modifier list of a product is replaced before the app starts. Row heights are added up by hand,
 * so a change to the layout has to be carried over into those sums.
 */
#include "ProductJourney.h"

#include <QJsonArray>
#include <QJsonDocument>

class Sheets : public ProductJourney {
protected:
    /// `modifiers` is the product's whole list, as JSON.
    void patchModifiers(int productId, const char *modifiers)
    {
        const QJsonArray list = QJsonDocument::fromJson(modifiers).array();
        sandbox().patchAccountData(Sandbox::kFirstOwnerId,
                                   {{"modifier", QJsonObject{{QString::number(productId), list}}}});
    }

    void openSheet(int id)
    {
        openSection(product(id).parentId);
        // The list shows the name up to its first comma, so the button is searched for near that
        // part alone.
        tap(Target::ofType("StyledButton").near(nameOf(id).section(", ", 0, 0)));
        see(Target::ofType("ChoiceSheetView"));
    }
};

TEST_F(Sheets, AVariantLeadsOnToItsModifiers)
{
    // The first variant comes with a crust that costs extra, which only the sheet for its modifiers counts.
    patchModifiers(1011, R"([
        {"id": 4001, "modifierType": "group", "required": 1, "minAmount": 1, "maxAmount": 1, "sort": 1, "children": [
            {"id": 3001, "modifierType": "simple", "price": 0.5, "maxAmount": 1, "groupId": 4001, "sort": 1}]}
    ])");
    startAtHome();
    openSheet(101);
    seeOnBar(price(8.90));
    // What follows the first comma is the variant's own name, as its row shows it.
    tap(nameOf(1012).section(", ", 1));
    seeOnBar(price(11.50));
    see(QString::number(product(1012).weight));
    // The title, the caption, 60 more, three variants and the values.
    EXPECT_EQ(see(Target::ofType("ChoiceList"))->height(), 60 + 34 + 60 + 3 * 50 + 68);
    shot("sheet-variants");
    tap(Target::key("product_add"));

    tap(nameOf(3002));
    // The second tap on the required crust must not take it away again: the group still reads 1/1,
    // and 11.50 + 2.00 + 0.90 makes 14.40.
    tap(nameOf(3002));
    tap(plusOf(3012));
    see(group(4001, "1/1"));
    seeOnBar(price(14.40));
    shot("sheet-modifiers");
    // The second tap meets a sheet that is already closing and must not add another portion.
    doubleTap(Target::key("product_add"));
    seeNo(Target::ofType("ChoiceSheetView"));
    EXPECT_EQ(cart().amount(), 1);
    EXPECT_EQ(cart().getAmountOf(1012, "3002_1,3012_1"), 1);
    see(price(14.40));
}

TEST_F(Sheets, LimitsHoldAndAClosedSheetLeavesNothing)
{
    startAtHome();
    openSheet(201);
    // At most two of 3016 are allowed, so the third press brings the toast and the price stops at
    // 12.50 + 2 * 1.00.
    for (int press = 0; press < 3; ++press)
        tap(plusOf(3016));
    seeToast(translate("popup_MultiplePopup_modifiers_limit"));
    seeOnBar(price(14.50));
    // The count between the two buttons is no part of the row.
    tap(Target("2").near(nameOf(3016)));
    tap(minusOf(3016));
    tap(nameOf(3014));
    // A modifier that can be taken just once is switched by its row and has no plus button.
    EXPECT_FALSE(sees(plusOf(3014)));
    // Nor is the strip where a row without buttons would have them.
    tapAt(Target::ofType("ModifierSimpleCheckRenderer").near(nameOf(3014)), {0.97, 0.5});
    see(group(4002, "1/3"));
    // One of 3016 at 1.00 and one of 3014 at 0.60 remain on top of 12.50. Had either tap beside
    // the buttons counted, the sum would differ.
    seeOnBar(price(14.10));
    shot("sheet-burger");

    pressBack();
    seeNo(Target::ofType("ChoiceSheetView"));
    EXPECT_EQ(cart().amount(), 0);
    tap(addButtonOf(201));
    seeOnBar(price(12.50));
}

TEST_F(Sheets, RequiredModifiersCannotBeLeftOut)
{
    patchModifiers(403, R"([
        {"id": 3053, "modifierType": "simple", "price": 0.8, "maxAmount": 3, "minAmount": 1, "required": 1, "sort": 1},
        {"id": 3072, "modifierType": "simple", "price": 0.5, "maxAmount": 3, "minAmount": 2, "required": 1, "sort": 2}
    ])");
    startAtHome();
    openSheet(403);
    seeOnBar(price(14.70));
    // Both modifiers start at their minimum. These taps take them to 0, so the hints ask for 1 and
    // 2, and tapping again brings the same counts back.
    tap(nameOf(3053));
    tap(nameOf(3072));
    tapAdd();
    // One toast, whose hints follow each other directly.
    seeToast(hint(nameOf(3053), 1) + hint(nameOf(3072), 2));
    EXPECT_EQ(cart().amount(), 0);

    tap(nameOf(3053));
    tap(nameOf(3072));
    tapAdd();
    EXPECT_EQ(cart().price(), 14.70);
}

TEST_F(Sheets, AModifierInTwoGroupsIsChargedAsEachRowSays)
{
    startAtHome();
    openSheet(204);
    // The price of 0.70 stands more than 25 below the first row's name, so it belongs to the
    // second row and not to the first.
    EXPECT_GT(topOf(price(0.70)), topOf(nameOf(3031)) + 25);
    tap(Target(nameOf(3031)).nth(0));
    seeOnBar(price(3.90));
    tap(Target(nameOf(3031)).nth(1));
    seeOnBar(price(4.60));
    shot("sheet-dips");
    tapAdd();
    EXPECT_EQ(cart().price(), 4.60);
}

TEST_F(Sheets, ASheetIsAsHighAsItsRowsCountUpToItsShareOfTheStage)
{
    QJsonArray modifiers;
    for (int id = 3001; id <= 3012; ++id)
        modifiers.append(QJsonObject{{"id", id}, {"modifierType", "simple"}, {"maxAmount", 1}, {"sort", id}});
    sandbox().patchAccountData(Sandbox::kFirstOwnerId, {{"modifier", QJsonObject{{"403", modifiers}}}});
    startAtHome();
    const double stage = window()->height();

    openSheet(403);
    const QQuickItem *list = see(Target::ofType("ChoiceList"));
    // On a stage 800 high the limit is 630. Twelve rows of 50 with 120 around them would need 720,
    // so the list is cut and has to scroll.
    EXPECT_EQ(list->height(), std::floor(0.85 * stage - 50));
    EXPECT_TRUE(list->property("interactive").toBool());
    pressBack();
    seeNo(Target::ofType("ChoiceSheetView"));
    // The first step back closed the sheet and this one leaves the section, so that the next sheet
    // can be opened from the main screen.
    pressBack();
    seeScreen(Screens::MAIN);

    // 60 beyond the rows: the title, two groups of two and three, and one modifier of its own.
    openSheet(201);
    list = see(Target::ofType("ChoiceList"));
    EXPECT_EQ(list->height(), 60 + 60 + 40 + 2 * 50 + 40 + 3 * 50 + 50);
    EXPECT_FALSE(list->property("interactive").toBool());
}
