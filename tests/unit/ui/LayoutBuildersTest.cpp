/*
 * Checks the builders that describe list layouts and anchored positions. A builder owns one
 * layout, build() returns a reference to it, and setters called later still change it. The anchor
 * tests then place a 100x50 item on a 360x640 stage, first against the stage and then against
 * another item.
 */
#include "ui/lists/ListLayout.h"
#include "ui/popups/AnchorLayoutData.h"

#include <gtest/gtest.h>

TEST(LayoutBuilders, LaterSettersWinAndChangeWhatBuildHandedOut)
{
    EXPECT_EQ(VerticalLayoutBuilder().build(), ListLayout());
    EXPECT_FALSE(HorizontalLayoutBuilder().build().isVertical);

    // Copied into a value, because the builder and the layout it owns end with this statement.
    const ListLayout topless = VerticalLayoutBuilder().setPadding(16).setPaddingTop(0).build();
    EXPECT_EQ(std::tuple(topless.paddingTop, topless.paddingRight, topless.paddingBottom, topless.paddingLeft),
              std::tuple(0, 16, 16, 16));
    const ListLayout even = VerticalLayoutBuilder().setPaddingTop(0).setPadding(16).build();
    EXPECT_EQ(std::tuple(even.paddingTop, even.paddingRight, even.paddingBottom, even.paddingLeft),
              std::tuple(16, 16, 16, 16));

    HorizontalLayoutBuilder builder;
    ListLayout &layout = builder.setGap(8).build();
    // The same address both times: build() makes no new layout, so the setters below show through
    // the reference taken above.
    EXPECT_EQ(&builder.build(), &layout);
    builder.setFirstGap(2).setLastGap(4).setHorizontalAlign("center").setVerticalAlign("middle");
    builder.hasVariableItemDimensions(false).useVirtualLayout(false);
    EXPECT_EQ(std::tuple(layout.gap, layout.firstGap, layout.lastGap), std::tuple(8, 2, 4));
    EXPECT_EQ(std::tuple(layout.horizontalAlign, layout.verticalAlign), std::tuple("center", "middle"));
    EXPECT_FALSE(layout.hasVariableItemDimensions);
    EXPECT_FALSE(layout.useVirtualLayout);
    EXPECT_FALSE(VerticalLayoutBuilder().setVariableItemDimensions(false).build().hasVariableItemDimensions);
}

TEST(LayoutBuilders, AnchorsMeasureFromTheStageOrFromAnAnchorItem)
{
    constexpr double kFree = AnchorLayoutData::kFree;
    const QSizeF stage(360, 640);
    const QSizeF content(100, 50);
    EXPECT_EQ(AnchorLayoutDataBuilder().build().place(stage, content), QRectF(0, 0, 100, 50));
    // The distances run top, right, bottom, left. With opposite sides both set the size follows
    // from the stage: 360 - 40 - 20 = 300 wide, 640 - 10 - 30 = 600 high.
    EXPECT_EQ(AnchorLayoutDataBuilder(10, 20, 30, 40).build().place(stage, content), QRectF(40, 10, 300, 600));

    QQuickItem root;
    root.setSize(stage);
    // Declared after its parent and so destroyed before it; the other way round, root would delete
    // an item on the stack.
    QQuickItem title(&root);
    title.setPosition({10, 20});
    title.setSize({200, 30});

    AnchorLayoutDataBuilder builder(24, kFree, kFree, -4);
    AnchorLayoutData &below = builder.build();
    builder.topAnchorDisplayObject(&title).leftAnchorDisplayObject(&title);
    EXPECT_EQ(&builder.build(), &below);
    // Top and left measure from the far edges of the title: 20 + 30 + 24 = 74 and 10 + 200 - 4 =
    // 206.
    EXPECT_EQ(below.place(stage, content), QRectF(206, 74, 100, 50));

    const AnchorLayoutData beside =
        AnchorLayoutDataBuilder(kFree, 8, 0).rightAnchorDisplayObject(&title).bottomAnchorDisplayObject(&title).build();
    // Right and bottom measure from its near edges: 10 - 8 - 100 = -98 and 20 - 0 - 50 = -30.
    EXPECT_EQ(beside.place(stage, content), QRectF(-98, -30, 100, 50));

    const AnchorLayoutData centred = AnchorLayoutDataBuilder(kFree, kFree, kFree, kFree, 0, 0)
                                         .horizontalCenterAnchorDisplayObject(&title)
                                         .verticalCenterAnchorDisplayObject(&title)
                                         .build();
    // The title's centre is (110, 35), so the item starts at (110 - 50, 35 - 25).
    EXPECT_EQ(centred.place(stage, content), QRectF(60, 10, 100, 50));
}
