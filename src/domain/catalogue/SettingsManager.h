#pragma once

#include <QJsonValue>
#include <QStringList>

/// The owner's server settings, which switch features of the client on and off.
struct SettingsManager {
    static SettingsManager &shared();

    /// Sets every field; a missing key turns its flag off or empties its text.
    void add(const QJsonValue &settings);

    bool isEnabledAuth = false;
    bool isEnabledLoyalties = false;
    /// Variant names are cut at `multipleSplitter` into a common title and a label.
    bool isEnabledMultiple = false;
    /// The order forms offer an option for a guest who cannot take a call.
    bool isEnabledOrderDeaf = false;
    bool isEnabledOrderDiscont = false;
    bool isEnabledOrderEntrance = false;
    bool isEnabledOrderFlat = false;
    bool isEnabledOrderFloor = false;
    bool isEnabledOrderHouse = false;
    bool isEnabledOrderShortChange = false;
    bool isEnabledOrderStruct = false;
    bool isEnabledPayInfo = false;
    bool isEnabledPointsFromPlugin = false;
    bool isEnabledOrderPromoCode = false;
    bool isRequiredOrderFlat = false;
    bool isRequiredOrderHouse = false;

    /// A translation key.
    QString aboutHtml;
    QString alfaConfidenceUrl;
    QString alfaPayUrl;
    QString alfaReturnUrl;
    QString confidenceUrl;
    QString inviteUrl;
    /// A translation key.
    QString inviteText;
    QString multipleSplitter;

    /// The notes from which the guest can ask for change.
    QStringList orderShortChangeValues;
    /// The seconds that a point's opening hours subtract.
    qint64 orderTimezone = 0;
};
