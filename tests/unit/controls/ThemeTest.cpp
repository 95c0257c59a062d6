/*
 * Tests the theme through its C++ lookups and through QML shown in a window: text formats, skins,
 * sizes, locale texts and animation. Where something has to update, the test shows the controls
 * first, then changes the shared device or locale and reads the same expression again, so bindings
 * that already exist have to react. The animation tests count drawn frames or sample a rotation
 * within a time limit.
 */
#include "support/ControlsFixture.h"

#include "core/LocalesManager.h"
#include "platform/ApplicationExtension.h"
#include "platform/simulated/SimulatedDevice.h"
#include "ui/theme/AppTheme.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QQmlComponent>

using Theme = ControlsFixture;

TEST_F(Theme, AnswersFromItsTablesInTheEmbeddedFont)
{
    const TextFormat banner = AppTheme::getFontTextFormat("popup.CartAddPopup.Text");
    EXPECT_EQ(banner, TextFormat(15, 0xF1F1F1, QFont::Bold, Qt::AlignLeft | Qt::AlignVCenter));
    // QFontInfo tells which font was really picked, so a missing embedded font would show here as
    // its substitute.
    EXPECT_EQ(QFontInfo(banner.font()).family(), "Roboto");
    EXPECT_EQ(AppTheme::getFontTextFormat("menu.category.name").horizontalAlignment(), Qt::AlignHCenter);
    // The highest byte is the alpha: 0x1A is 26 of 255, about a tenth opaque.
    EXPECT_EQ(AppTheme::getQuad("drawer.bg.selected").color().rgba(), 0x1AFFCF8FU);
    // An empty name gives an invisible quad, unlike an unknown one, which the test of unknown
    // names expects to be opaque white.
    EXPECT_EQ(AppTheme::getQuad("").color().alpha(), 0);
}

TEST_F(Theme, SetsLinesFourPointsCloserThanTheFontWould)
{
    show(R"(StyledLabel { id: two; styleName: "toast.text"; text: "One\nTwo" }
            StyledLabel { id: three; styleName: "toast.text"; text: "One\nTwo\nThree" })");
    // The two labels differ by one line, so the difference of their heights is the distance
    // between lines, and whatever else adds to a height cancels out.
    const double natural = QFontMetricsF(AppTheme::getFontTextFormat("toast.text").font()).lineSpacing();
    EXPECT_NEAR(eval("three.height - two.height").toDouble(), natural - 4, 0.5);
}

TEST_F(Theme, AnUnknownNameIsLoggedAndDrawnPlain)
{
    EXPECT_EQ(AppTheme::getFontTextFormat("nonsense"), TextFormat());
    show(R"(Icon { name: "nonsense" })");
    // One warning comes from the format lookup and one from the icon. Taking them also empties the
    // list, on which the last check relies.
    EXPECT_EQ(takeWarnings().size(), 2);

    // A plain skin without a row is the untinted, opaque quad, and no mistake.
    EXPECT_EQ(AppTheme::getQuad("nonsense").color(), QColor(Qt::white));
    EXPECT_TRUE(takeWarnings().empty());
}

TEST_F(Theme, SkinMakersGiveTheirTextureGridTintAndOpacity)
{
    struct Case {
        SkinLook skin;
        QString texture;
        QRectF grid;
        QColor color;
        QSizeF size;
    };
    // With a name, the quad and the shadow take the same tint from the row "menu.product.bg". An
    // opacity of 0.5 is expected as an alpha of 128, half of 255 rounded up. A size of 0 stands
    // for a skin that sets none.
    const Case cases[] = {
        {AppTheme::getQuad(), "quad", ScaleGrids::quad, QColor(0, 0, 0, 0), {0, 0}},
        {AppTheme::getQuad("menu.product.bg"), "quad", ScaleGrids::quad, QColor(255, 255, 255, 0), {0, 0}},
        {AppTheme::getQuad("sep"), "quad", ScaleGrids::quad, QColor(0xF3F3F3), {0, 0}},
        {AppTheme::getQuad("", QColor(0xD04A43), 0.5), "quad", ScaleGrids::quad, QColor(0xD0, 0x4A, 0x43, 128), {0, 0}},
        {AppTheme::getShadow(), "shadow-z1", ScaleGrids::shadow, Qt::white, {0, 0}},
        {AppTheme::getShadow("menu.product.bg"), "shadow-z1", ScaleGrids::shadow, QColor(255, 255, 255, 0), {0, 0}},
        {AppTheme::getHSep(), "quad", ScaleGrids::quad, QColor(0xF3F3F3), {8, 1}},
        {AppTheme::getProductPriceOld(), "quad", ScaleGrids::quad, QColor(0xCCCCCC), {0, 1}},
        {AppTheme::getMenuLoyalty(), "bonus-currency", {}, QColor(0x222222), {18, 18}},
        {AppTheme::getProductAddBg(), "product_add_bg", ScaleGrids::productBottom, Qt::white, {0, 0}},
        {AppTheme::getCheckTopBg(), "check-bg-top", ScaleGrids::checkTop, Qt::white, {0, 0}},
        {AppTheme::getToastSep(), "toast-sep", ScaleGrids::toastSep, Qt::white, {0, 0}},
        {AppTheme::tabBarSelectionBorder(), "tab-border", {1, 1, 1, 1}, Qt::white, {0, 0}},
    };
    for (const Case &expected : cases) {
        const SkinLook &skin = expected.skin;
        // Several cases share the texture "quad", so the trace narrows a failure down but doesn't
        // always identify the row.
        SCOPED_TRACE(expected.texture.toStdString());
        EXPECT_EQ(skin.texture, expected.texture);
        EXPECT_EQ(skin.scale9Grid, expected.grid);
        // rgba() has 8 bits per channel. QColor's own comparison is finer and can tell an opacity
        // of 0.5 from an alpha of 128.
        EXPECT_EQ(skin.color().rgba(), expected.color.rgba());
        EXPECT_EQ(QSizeF(skin.width, skin.height), expected.size);
    }
    EXPECT_EQ(AppTheme::getDeliveryTexture(0), "delivery-restaurant");
    EXPECT_EQ(AppTheme::getDeliveryTexture(2), "delivery-self");
}

TEST_F(Theme, AnInsetThatArrivesLateReachesTheBindingsMadeBefore)
{
    show(R"(Item { id: bar; height: Sizes.header; anchors.bottomMargin: Sizes.bottom })");
    // Joined into one string, the three values are compared at once. Without insets the header is
    // 48 high.
    EXPECT_EQ(eval("[bar.height, bar.anchors.bottomMargin, Sizes.statusbar].join()").toString(), "48,0,0");

    SimulatedDevice::select("ios");
    ApplicationExtension::shared().init();
    // The header grows by the status bar, 48 + 37 = 85, although nothing was shown anew.
    EXPECT_EQ(eval("[bar.height, bar.anchors.bottomMargin, Sizes.statusbar].join()").toString(), "85,34,37");
}

TEST_F(Theme, TextsFollowTheLocaleAndAreNeverMarkup)
{
    // The English text holds tags on purpose, to tell plain drawing from markup.
    LocalesManager::shared().addLocales(jsonOf(R"({"ru_RU": {"K": "Да"}, "en_US": {"K": "<b>Yes</b>"}})"));
    show(R"(StyledLabel { id: label; textKey: "K" }
            StyledLabel { id: bare; text: "Yes" }
            StyledButton { id: button; textKey: "K" }
            StyledInput { id: input; promptKey: "K" })");
    const QString texts = "[label.text, button.text, input.prompt].join()";
    EXPECT_EQ(eval(texts).toString(), "Да,Да,Да");

    LocalesManager::shared().setCurrent("en_US");
    EXPECT_EQ(eval(texts).toString(), "<b>Yes</b>,<b>Yes</b>,<b>Yes</b>");
    // Drawn literally, "<b>Yes</b>" has ten characters against three. Read as markup it would be
    // about as wide as the bare "Yes".
    EXPECT_TRUE(eval("label.width > 2 * bare.width").toBool());
}

TEST_F(Theme, ServesOneEngineAfterAnother)
{
    // The engine of the first pass is gone when the second starts, so whatever the theme hands to
    // QML must not stay tied to it.
    for (int run = 0; run < 2; ++run) {
        QQmlEngine engine;
        engine.addImportPath("qrc:/qt/qml");
        QQmlComponent component(&engine);
        component.setData(R"(import Zorvik.Ui
            StyledLabel { text: Tr.texts.of("K") + [Sizes.header, AppColors.worktime[1], AppTheme.ms(300)] })",
                          {});
        // create() leaves the object to the caller. Declared after the engine, the label is
        // destroyed before it.
        const std::unique_ptr<QObject> label(component.create());
        ASSERT_TRUE(label);
        // The text for "K" is empty here, as this test adds no locale, and the array turns into a
        // text joined by commas.
        EXPECT_EQ(label->property("text").toString(), "48,#cb3338,30");
    }
}

TEST_F(Theme, NothingIsDrawnAtRest)
{
    show(R"(Spinner { id: spinner } StyledButton { y: 100; text: "OK" })");
    int frames = 0;
    // Context of the connection. Declared after the counter, it is destroyed first, which
    // disconnects the lambda before its reference to the counter dangles; the window outlives
    // both.
    const QObject scope;
    QObject::connect(&m_window, &QQuickWindow::frameSwapped, &scope, [&] { ++frames; });
    ASSERT_TRUE(waitUntil([&] { return frames > 3; }));

    // Hits the button, which starts at y = 100, so whatever a press animates has to come to rest
    // as well.
    tap({20, 120});
    eval("spinner.visible = false");
    // Still means that no frame came within 200 ms. The count restarts on every try, because the
    // tap may leave some animation to run out first.
    const auto isStill = [&] {
        frames = 0;
        return !waitUntil([&] { return frames > 0; }, std::chrono::milliseconds(200));
    };
    EXPECT_TRUE(waitUntil(isStill, std::chrono::seconds(10)));
}

TEST_F(Theme, ASpinnerRestsWhileTheAppIsInTheBackground)
{
    show(R"(Spinner { id: spinner })");
    // Returns as soon as the angle differs; a resting spinner takes the full 300 ms to be
    // recognised.
    const auto turns = [&] {
        const double before = eval("spinner.rotation").toDouble();
        return waitUntil([&] { return eval("spinner.rotation").toDouble() != before; }, std::chrono::milliseconds(300));
    };
    ASSERT_TRUE(turns());

    m_window.hide();
    EXPECT_FALSE(turns());
    m_window.show();
    EXPECT_TRUE(turns());
}

TEST_F(Theme, AStateWithoutALookOfItsOwnTakesThatOfThePlainerState)
{
    // Only some looks are set, so each case below falls back somewhere: pressed has a colour but
    // takes the texture of up, while pressed and selected has a colour but takes the texture of
    // selected. Disabled has no colour and ends at the red of up.
    const ControlStyle style{.textures = {.up = "up", .disabled = "disabled", .selected = "selected"},
                             .colors = {.up = Qt::red, .down = Qt::green, .selectedDown = Qt::blue}};
    struct Case {
        bool enabled, down, selected;
        QString texture;
        QColor color;
    };
    for (const auto &[enabled, down, selected, texture, color] : {
             Case{true, false, false, "up", Qt::red},
             Case{true, true, false, "up", Qt::green},
             Case{true, true, true, "selected", Qt::blue},
             Case{true, false, true, "selected", Qt::red},
             // Disabled wins over selected.
             Case{false, false, true, "disabled", Qt::red},
         }) {
        EXPECT_EQ(style.textureFor(enabled, down, selected), texture) << enabled << down << selected;
        EXPECT_EQ(style.colorFor(enabled, down, selected), color) << enabled << down << selected;
    }
}
