/*
 * Puts the controls on one sheet, in their styles and states, and draws it. Nothing is compared
 * with a picture: the sheet only has to render, and it can be saved for a person to look at. The
 * QML is one string whose Repeaters multiply lists of style names by lists of states, so a new
 * button or check style is covered by adding its name to the right list. show builds the sheet,
 * the window is grabbed as an image, and the image is written if a file was asked for.
 */
#include "support/ControlsFixture.h"

#include "core/LocalesManager.h"

using Gallery = ControlsFixture;

// A misspelt texture or style name in any state is a warning. ZORVIK_GALLERY names a file that receives the sheet.
TEST_F(Gallery, DrawsEveryControlInEveryStyleAndState)
{
    // The first tab bar finds its captions through these keys, so the texts are added before show
    // builds it. The bottom tab bar is given icon names and needs no keys.
    LocalesManager::shared().addLocales(jsonOf(R"({"ru_RU": {"A": "Главная", "B": "Контакты", "C": "Новости"}})"));
    // looks holds three states: plain, pressed and disabled. toggleLooks adds the same three as
    // selected; Object.assign fills a new object each time, so looks itself stays unchanged. Names
    // ending in "toggle" get all six, so 11 styles with 3 looks and 2 with 6 make 45 buttons, and
    // 5 check styles make 30 checks. Each Row keeps its style in a property because modelData
    // inside the inner Repeater is the look. A key that a look lacks is undefined, which !! turns
    // into false for the bool properties.
    show(R"qml(
        readonly property var looks: [{}, {down: true}, {off: true}]
        readonly property var toggleLooks: looks.concat(looks.map(look => Object.assign({selected: true}, look)))
        Flow {
            anchors.fill: parent; anchors.margins: 12; spacing: 10; flow: Flow.TopToBottom
            Repeater {
                model: ["button_lg_pr", "style-button-primary", "style-button-quiet-gray", "style-button-quiet-primary",
                        "style-button-product-add", "style-button-menu-add", "style-button-appbar", "style-button-quiet",
                        "style-button-stepper", "style-stepper-product-add", "style-stepper-product-remove", "toggle",
                        "style-button-toggle"]
                Row {
                    id: buttons
                    readonly property string style: modelData
                    spacing: 8
                    Repeater {
                        model: buttons.style.endsWith("toggle") ? root.toggleLooks : root.looks
                        StyledButton {
                            styleName: buttons.style; text: "Order"
                            iconName: ({"style-button-appbar": "appbar-back", "style-button-quiet": "close",
                                        "style-button-stepper": "plus"})[styleName] ?? ""
                            down: !!modelData.down; enabled: !modelData.off; selected: !!modelData.selected
                        }
                    }
                }
            }
            Repeater {
                model: ["style-check", "style-check-as-radio", "style-button-radio", "style-button-check",
                        "style-button-check-no-text"]
                Row {
                    id: checks
                    readonly property string style: modelData
                    spacing: 8
                    Repeater {
                        model: root.toggleLooks
                        StyledCheck {
                            styleName: checks.style; text: "Yes"
                            down: !!modelData.down; enabled: !modelData.off; selected: !!modelData.selected
                        }
                    }
                }
            }
            Row {
                spacing: 8
                StyledButton { styleName: "style-button-menu-add"; text: "150"; iconName: "bonus-currency"; iconSize: 18; iconTint: AppColors.black }
                StyledButton { iconName: "button-icon-zoom-in"; width: 40; horizontalPadding: 0 }
                StyledButton { text: "A label that is too long"; width: 130 }
                Spinner {}
            }
            StyledInput { width: 340; prompt: "Name" }
            StyledInput { width: 340; text: "A street whose name is far too long to be shown in the whole"; readOnly: true }
            StyledInput { width: 340; prompt: "House"; error: true }
            StyledInput { width: 340; styleName: "input_lg"; phoneMask: "+7 (xxx) xxx-xx-xx"; text: "7912345"; focus: true }
            StyledTextArea { width: 340; prompt: "Tell us what you think" }
            Row { spacing: 16; Stepper { value: 12 } Stepper {} Stepper { collapsed: true } }
            RatingBar { width: 200; share: 0.6 }
            StyledTabBar { width: 340; textKeys: ["A", "B", "C"]; currentIndex: 1 }
            StyledTabBar { width: 340; styleName: "style-tabbar-bottom"; iconNames: ["profile-person", "profile-orders", "profile-mark"] }
            PageIndicator { width: 340; count: 6; currentIndex: 2 }
            PageIndicator { width: 340; count: 6; currentIndex: 2; dots: true }
            StyledButtonGroup { width: 340; labels: ["Cancel", "OK"] }
            StyledButtonGroup { width: 340; labels: ["Cancel the whole order", "Pay in cash on delivery"] }
            StyledButtonGroup { width: 340; styleName: "button_group_payment"; labels: ["Cash", "By card to the courier", "Online"]; selectedIndex: 0 }
            StyledButtonGroup { width: 340; styleName: "style-button-group-exchange"; labels: ["500", "1000", "5000"]; selectedIndex: 1 }
            Row {
                spacing: 8
                SpinnerList { titles: ["08", "09", "10", "11", "12", "13"]; selectedIndex: 3; enabledFunction: hour => hour >= 10 }
                SpinnerList { styleName: "style-hspinner"; titles: ["1", "2", "3", "4"]; selectedIndex: 1 }
            }
            Card {
                width: 340; height: 96
                Column {
                    x: 16; y: 12; width: 308; spacing: 6
                    StyledLabel { styleName: "dialog.title"; text: "<b>Never markup</b>" }
                    HSep { width: parent.width }
                    StyledLabel { width: parent.width; maximumLineCount: 2; text: "Tomatoes, mozzarella and basil. ".repeat(5) }
                }
            }
            Repeater {
                model: ["toast-bg", "popup-cart-add", "check-bg-top", "check-bg-middle", "check-bg-bottom", "product_add_bg", "background-header"]
                Skin { name: modelData; width: 340; height: 40 }
            }
            Row {
                spacing: 8
                Skin { name: "news-time-background"; tint: AppColors.news_status[1]; width: 80 }
                Skin { name: "renderer-main-about-worktime-background"; tint: AppColors.worktime[1]; width: 80; height: 24 }
                Icon { name: "circle"; tint: AppColors.primary; size: 18 }
                Icon { name: AppTheme.getDeliveryTexture(1) }
                Icon { name: AppTheme.texture_cartAnimations[0]; tint: AppColors.black }
            }
            Item { width: 340; height: 80; BottomBar { StyledButton { anchors.centerIn: parent; text: "Continue" } } }
        }
    )qml",
         {1140, 1000});

    // Grabbing renders the scene into an image, so the controls are really painted and not merely
    // created. That makes it part of the test even when no file is wanted.
    const QImage sheet = m_window.grabWindow();
    // A null image means that nothing could be grabbed, and there is no point in going on to save
    // it.
    ASSERT_FALSE(sheet.isNull());
    // An unset variable and an empty one are alike here: no file is written, and the test ends
    // with the drawing.
    if (const QString file = qEnvironmentVariable("ZORVIK_GALLERY"); !file.isEmpty()) {
        // Qt picks the format by the file's suffix, so sheet.png gives a PNG. save returns false
        // for a suffix it can't write or a directory that does not exist, and the test then fails
        // instead of leaving the caller without a sheet.
        EXPECT_TRUE(sheet.save(file));
    }
}
