/*
 * Opens one scene after another, each a popup or a few of them with fixed texts, and pastes every
 * grab of the window into one sheet. A scene has a column and a language has a row. The list of
 * scenes is built anew for each language, because most texts are translated while the list is made
 * and not when a scene runs. After each grab the loader is reset and the popups left are hidden,
 * so that the next scene opens on an empty layer.
 */
#include "PopupsFixture.h"

#include "core/Clock.h"
#include "core/LocalesManager.h"
#include "platform/DialogExtension.h"
#include "ui/dialogs/OwnDialogs.h"
#include "ui/dialogs/SharePopup.h"
#include "ui/popups/AlertPopup.h"
#include "ui/popups/ClBusyLoader.h"
#include "ui/popups/InfoPopup.h"
#include "ui/popups/SearchDrawer.h"
#include "ui/popups/Toast.h"

#include <QPainter>

namespace {

using Scene = std::function<void()>;

// The texts are looked up when the scene runs. The test sets the locale before it builds the
// scenes, so they come out in the same language as the others.
void showDateTime(DateTimeOptions::Mode mode, const QString &titleKey)
{
    DialogExtension::shared().showDateTime({mode, translateOrKeep(titleKey), translateOrKeep("POPUP_DATE_BUTTON_OK"),
                                            translateOrKeep("POPUP_DATE_BUTTON_DESTROY"), Clock::now()},
                                           nullptr, {});
}

// The busy scene holds the loader by reference, so the loader must outlive the returned list. The
// other scenes carry copies of their texts.
QList<Scene> scenes(ClBusyLoader &loader)
{
    const auto text = translateOrKeep;
    const QString sentence = text("fragment_policy_check") + ". ";
    const QString title = text("popup_info_title_order_create_error");
    const QString close = text("dialog_button_close");
    // A pointer, because [=] would copy the object itself if this were a reference.
    DialogExtension *dialogs = &DialogExtension::shared();
    return {
        [=] {
            PopupLayer::open<AlertPopup>(AlertPopup::Content{.title = title,
                                                             .text = sentence,
                                                             .buttons = {{text("ALERT_BUTTON_CANCEL_ORDER")},
                                                                         {text("ALERT_BUTTON_PAY_BY_MONEY")},
                                                                         {text("ALERT_BUTTON_REPEAT_PAY")}}});
        },
        [=] {
            PopupLayer::open<AlertPopup>(
                AlertPopup::Content{.icon = "alert-success", .text = sentence, .buttons = {{text("ALERT_BUTTON_OK")}}});
            // Opened straight after the alert with no wait between, so one picture shows both.
            Toast::showToast(sentence, text("toast_title_error"));
        },
        [=] {
            // Nine copies of one message, to fill the popup with a long list.
            PopupLayer::open<InfoPopup>(title,
                                        QList<InfoPopup::Message>(9, {"POPUP_INFO_TITLE", sentence, "_needAuth"}));
        },
        [=] {
            PopupLayer::open<SearchDrawer>(QList<SearchDrawer::Item>{{title}, {sentence}, {close}}, Operations::CITY,
                                           title);
        },
        [&loader] {
            loader.request({"OrderController", "CreateOrder"});
            Toast::showError("");
        },
        [] { showDateTime(DateTimeOptions::mode_date, "screen_ordercourier_prompt_date"); },
        [] { showDateTime(DateTimeOptions::mode_time, "screen_ordercourier_prompt_time"); },
        [=] {
            dialogs->showAlert({title, sentence, close, {{"OK"}}, {{.prompt = title}}}, nullptr, {});
        },
        [=] {
            dialogs->showActionSheet({title, sentence, {{title}, {close, MAlertAction::alert_style_cancel}}}, nullptr,
                                     {});
        },
        [=] { PopupLayer::open<SharePopup>(sentence + "https://example.com/invite"); },
    };
}

} // namespace

using PopupGallery = PopupsFixture;

// A misspelt texture or style name, or a binding loop, is a warning. ZORVIK_GALLERY names a file for the sheet.
TEST_F(PopupGallery, DrawsEveryPopupInEveryLanguage)
{
    installOwnDialogs();
    Scheduler::setSpeed(4);
    const QStringList locales{"en_US", "ru_RU", "et_EE"};
    ClBusyLoader loader;
    // Building the scenes opens nothing, so a list can be made just to be counted. Ten scenes of
    // 360 by 640 in three languages make a sheet of 3600 by 1920.
    QImage sheet(scenes(loader).size() * kStage.width(), locales.size() * kStage.height(), QImage::Format_RGB32);
    QPainter painter(&sheet);
    for (int row = 0; row < locales.size(); ++row) {
        // Has to come before scenes(), which translates as it builds.
        LocalesManager::shared().setCurrent(locales[row]);
        int column = 0;
        for (const Scene &scene : scenes(loader)) {
            scene();
            settle();
            // The third scene of the second language goes to 720, 640. The target has the size of
            // the stage, so a grab with more pixels than that is scaled down to its cell.
            painter.drawImage(QRect({column++ * kStage.width(), row * kStage.height()}, kStage), m_window.grabWindow());
            // Drops the request of the busy scene, which would otherwise last into the next
            // picture.
            loader = {};
            // Walks over a copy, so a popup that leaves the layer while it is hidden does not
            // disturb the loop.
            for (BasePopup *popup : QList(m_layer.popups()))
                popup->hide();
            settle();
        }
    }
    if (const QString file = qEnvironmentVariable("ZORVIK_GALLERY"); !file.isEmpty()) {
        // The format follows from the suffix of the file name.
        EXPECT_TRUE(sheet.save(file));
    }
}
