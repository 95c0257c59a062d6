/*
 * Opens a popup for each dialog request and passes its answer back to the caller.
 * `installOwnDialogs` registers the implementations, so requests made through the extensions reach
 * the classes here. The dialog calls share `openFor`, which ties the popup to the life of the
 * caller's `context`.
 */
#include "ui/dialogs/OwnDialogs.h"

#include "platform/DeviceManager.h"
#include "platform/DialogExtension.h"
#include "platform/ShareExtension.h"
#include "ui/dialogs/ActionDialog.h"
#include "ui/dialogs/DateTimePickers.h"
#include "ui/dialogs/FileCamera.h"
#include "ui/dialogs/ListPicker.h"
#include "ui/dialogs/SharePopup.h"
#include "ui/popups/PopupLayer.h"

namespace {

/// The dialog answers through a connection, which ends with `context`; with nobody left to answer, it closes.
template <typename Dialog, typename Options, typename Callback>
void openFor(const Options &options, QObject *context, const Callback &callback)
{
    // Opened before the context is looked at, so a null one still gets the dialog, only without an
    // answer or automatic closing.
    Dialog *dialog = PopupLayer::open<Dialog>(options);
    if (!context)
        return;
    // Without a callback nothing is connected to the answer, but the dialog still closes with its
    // context.
    if (callback)
        QObject::connect(dialog, &Dialog::answered, context, callback);
    QObject::connect(context, &QObject::destroyed, dialog, &BasePopup::hide);
}

class OwnDialogs : public DialogExtension {
public:
    void showAlert(const AlertDialogOptions &options, QObject *context, const ActionCallback &callback) override
    {
        openFor<ActionDialog>(options, context, callback);
    }

    void showActionSheet(const ActionSheetOptions &options, QObject *context, const ActionCallback &callback) override
    {
        openFor<ActionDialog>(options, context, callback);
    }

    void showPicker(const PickerOptions &options, QObject *context, const PickerCallback &callback) override
    {
        openFor<ListPicker>(options, context, callback);
    }

    void showDateTime(const DateTimeOptions &options, QObject *context, const DateTimeCallback &callback) override
    {
        // Every mode other than `mode_date` gets the time picker.
        if (options.mode == DateTimeOptions::mode_date)
            openFor<DatePicker>(options, context, callback);
        else
            openFor<TimePicker>(options, context, callback);
    }
};

class ShareStandIn : public ShareExtension {
public:
    bool isSupported() const override { return DeviceManager::shared().isMobile(); }

    void share(const QString &text) override
    {
        // Where `isSupported` is false the text is dropped without a popup.
        if (isSupported())
            PopupLayer::open<SharePopup>(text);
    }
};

} // namespace

void installOwnDialogs()
{
    DialogExtension::init(std::make_unique<OwnDialogs>());
    CameraExtension::install(std::make_unique<FileCamera>());
    ShareExtension::install(std::make_unique<ShareStandIn>());
}
