#include "support/ControlsFixture.h"

#include "core/LocalesManager.h"
#include "ui/theme/AppTheme.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QQmlComponent>

using Theme = ControlsFixture;

TEST_F(Theme, AnswersFromItsTablesInTheEmbeddedFont)
{
    const TextFormat banner = AppTheme::getFontTextFormat("popup.CartAddPopup.Text");
    EXPECT_EQ(banner, TextFormat(15, 0xF1F1F1, QFont::Bold, Qt::AlignLeft | Qt::AlignVCenter));
    EXPECT_EQ(QFontInfo(banner.font()).family(), "Roboto");
    EXPECT_EQ(AppTheme::getFontTextFormat("menu.category.name").horizontalAlignment(), Qt::AlignHCenter);
    EXPECT_EQ(AppTheme::quadColor("drawer.bg.selected").rgba(), 0x1AFFCF8FU);
    EXPECT_EQ(AppTheme::quadColor("").alpha(), 0);
}

TEST_F(Theme, SetsLinesFourPointsCloserThanTheFontWould)
{
    show(R"(StyledLabel { id: two; styleName: "toast.text"; text: "One\nTwo" }
            StyledLabel { id: three; styleName: "toast.text"; text: "One\nTwo\nThree" })");
    const double natural = QFontMetricsF(AppTheme::getFontTextFormat("toast.text").font()).lineSpacing();
    EXPECT_NEAR(eval("three.height - two.height").toDouble(), natural - 4, 0.5);
}

TEST_F(Theme, AnUnknownNameIsLoggedAndDrawnPlain)
{
    EXPECT_EQ(AppTheme::getFontTextFormat("nonsense"), TextFormat());
    EXPECT_EQ(AppTheme::quadColor("nonsense"), QColor(Qt::white));
    show(R"(Icon { name: "nonsense" })");
    EXPECT_EQ(takeWarnings().size(), 3);
}

TEST_F(Theme, TextsFollowTheLocaleAndAreNeverMarkup)
{
    LocalesManager::shared().addLocales(jsonOf(R"({"ru_RU": {"K": "Да"}, "en_US": {"K": "<b>Yes</b>"}})"));
    show(R"(StyledLabel { id: label; textKey: "K" }
            StyledLabel { id: bare; text: "Yes" }
            StyledButton { id: button; textKey: "K" }
            StyledInput { id: input; promptKey: "K" })");
    const QString texts = "[label.text, button.text, input.prompt].join()";
    EXPECT_EQ(eval(texts).toString(), "Да,Да,Да");

    LocalesManager::shared().setCurrent("en_US");
    EXPECT_EQ(eval(texts).toString(), "<b>Yes</b>,<b>Yes</b>,<b>Yes</b>");
    EXPECT_TRUE(eval("label.width > 2 * bare.width").toBool());
}

TEST_F(Theme, ServesOneEngineAfterAnother)
{
    for (int run = 0; run < 2; ++run) {
        QQmlEngine engine;
        engine.addImportPath("qrc:/qt/qml");
        QQmlComponent component(&engine);
        component.setData(R"(import Zorvik.Ui
            StyledLabel { text: Tr.texts.of("K") + [Sizes.header, AppColors.worktime[1], AppTheme.ms(300)] })",
                          {});
        const std::unique_ptr<QObject> label(component.create());
        ASSERT_TRUE(label);
        EXPECT_EQ(label->property("text").toString(), "48,#cb3338,30");
    }
}

TEST_F(Theme, NothingIsDrawnAtRest)
{
    show(R"(Spinner { id: spinner } StyledButton { y: 100; text: "OK" })");
    int frames = 0;
    const QObject scope;
    QObject::connect(&m_window, &QQuickWindow::frameSwapped, &scope, [&] { ++frames; });
    ASSERT_TRUE(waitUntil([&] { return frames > 3; }));

    tap({20, 120});
    eval("spinner.visible = false");
    const auto isStill = [&] {
        frames = 0;
        return !waitUntil([&] { return frames > 0; }, std::chrono::milliseconds(200));
    };
    EXPECT_TRUE(waitUntil(isStill, std::chrono::seconds(10)));
}

TEST_F(Theme, ASpinnerRestsWhileTheAppIsInTheBackground)
{
    show(R"(Spinner { id: spinner })");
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
