#pragma once

#include "platform/DialogRecords.h"

#include <functional>
#include <memory>

class QObject;

/// The device's dialogs. Each answers its own caller, at most once, and only while `context` lives; a cancelled dialog
/// does not answer. Until `init` takes the device's dialogs, and on a desktop, which has none, nothing is shown.
class DialogExtension {
public:
    using ActionCallback = std::function<void(const MAlertAction &pressed)>;
    /// The chosen row of the first wheel.
    using PickerCallback = std::function<void(const QString &text, int index)>;
    using DateTimeCallback = std::function<void(const DateTimeChoice &choice)>;

    virtual ~DialogExtension() = default;

    static DialogExtension &shared();
    /// Takes the dialogs that the device offers; only a phone or a tablet has them.
    static void init(std::unique_ptr<DialogExtension> extension);

    /// An alert that only informs.
    void showAlert(const QString &title, const QString &message, const QString &cancelButton);

    virtual void showAlert(const AlertDialogOptions &, QObject * /*context*/, const ActionCallback &) {}
    virtual void showActionSheet(const ActionSheetOptions &, QObject * /*context*/, const ActionCallback &) {}
    virtual void showPicker(const PickerOptions &, QObject * /*context*/, const PickerCallback &) {}
    virtual void showDateTime(const DateTimeOptions &, QObject * /*context*/, const DateTimeCallback &) {}

    /// The activity list: what is under way, oldest first. Nothing shows it.
    void showActivity(const MApiRequest &request) { m_activities.append(request); }
    /// Drops the oldest entry with the uid of `request`.
    void removeRequest(const MApiRequest &request);
    void removeRequests() { m_activities.clear(); }
    QList<MApiRequest> activities() const { return m_activities; }

private:
    QList<MApiRequest> m_activities;
};
