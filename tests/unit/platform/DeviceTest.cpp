/*
 * Checks what the app learns from the device it runs on: its description, insets, dialogs, push
 * registration and network state. A test selects a simulated device or installs one of its own,
 * then calls init() on the shared services, which take their values from it. These services and
 * the installed device live on between steps, so a change of device shows only after the next
 * init().
 */
#include "core/AppManager.h"
#include "core/Config.h"
#include "core/DocumentsManager.h"
#include "core/Folders.h"
#include "core/NativeDispatcher.h"
#include "core/SHA.h"
#include "platform/ApplicationExtension.h"
#include "platform/DeviceManager.h"
#include "platform/DialogExtension.h"
#include "platform/NetworkExtension.h"
#include "platform/simulated/SimulatedDevice.h"
#include "support/TestSupport.h"

#include <ctime>

namespace {

const MDevice &start(const QString &name)
{
    // The device has to be selected before the services are initialised, as they read it then. The
    // returned reference is to the shared description, not to a copy.
    EXPECT_TRUE(SimulatedDevice::select(name));
    AppManager::shared().init();
    ApplicationExtension::shared().init();
    DeviceManager::shared().initDevice();
    return DeviceManager::shared().device();
}

TEST(Device, APhoneDescribesItselfWithoutItsVendorId)
{
    // The C library reads TZ again only on tzset(). Moscow is three hours ahead of UTC, and the
    // offset counts the minutes from local time to UTC, hence -180.
    qputenv("TZ", "Europe/Moscow");
    tzset();
    // The device id is a hash over the app id and the device's own id, so the latter does not
    // leave the device in readable form.
    const QJsonObject expected{{"appId", Config::appId()},
                               {"appVersion", Config::appVersion()},
                               {"brand", "Simulated"},
                               {"deviceId", SHA::getSHA256(Config::appId() + "simulated-android")},
                               {"locale", ""},
                               {"model", "Phone"},
                               {"os", "Android"},
                               {"osVersion", "14"},
                               {"timezone", -180}};
    EXPECT_EQ(start("android").toJson(), expected);
    EXPECT_EQ(AppManager::shared().timezoneOffset(), -180);

    EXPECT_EQ(MDevice::fromJson(expected).toJson(), expected);
    // An empty version, a text for a number and null are treated like absent fields, so the result
    // equals a default description.
    const MDevice blank = MDevice::fromJson(jsonOf(R"({"appVersion": "", "timezone": "x", "brand": null})"));
    EXPECT_EQ(blank.toJson(), MDevice().toJson());
    EXPECT_EQ(blank.appVersion, "0.0.0");
}

TEST(Device, ADesktopAnswersNeutrally)
{
    const MDevice &device = start("desktop");
    EXPECT_EQ(device.deviceId, "DSD_" + Config::appId());
    EXPECT_EQ(device.brand + device.model, "");
    NetworkExtension::shared().init();
    EXPECT_EQ(DeviceManager::shared().isConnectedNetwork(), DeviceManager::kNetworkUnknown);
    EXPECT_FALSE(SimulatedDevice::select("toaster"));
}

TEST(Device, OnlyAPhoneOrATabletHasDialogs)
{
    struct Answering : DialogExtension {
        void showPicker(const PickerOptions &, QObject *, const PickerCallback &callback) override { callback("1", 0); }
    };
    QObject context;
    int answers = 0;
    // Both devices get a dialog that answers at once, yet the total is 1: on the desktop the given
    // dialog is not asked. Selecting comes before init() because the kind of device decides this.
    for (const char *name : {"desktop", "tablet"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(SimulatedDevice::select(name));
        DialogExtension::init(std::make_unique<Answering>());
        DialogExtension::shared().showPicker({}, &context, [&](const QString &, int) { ++answers; });
    }
    EXPECT_EQ(answers, 1);
}

TEST(Device, InsetsAreInPointsAndOnlyIosHasOneAtTheTop)
{
    ApplicationExtension &application = ApplicationExtension::shared();
    SimulatedDevice::select("ios");
    // The insets are 0 until init() has read them from the device, even though the device is
    // already selected.
    EXPECT_EQ(application.safeInsetTop(), 0);
    application.init();
    EXPECT_DOUBLE_EQ(application.safeInsetTop(), 112.0 / 3);
    EXPECT_EQ(application.safeInsetBottom(), 34);
    EXPECT_EQ(application.statusbarHeight(), 44);

    NativeDevice::install(std::make_unique<SimulatedDevice>(DeviceProfile{
        .platform = DeviceProfile::Platform::Android, .density = 3, .insetTop = 90, .statusBarHeight = 80}));
    application.init();
    EXPECT_EQ(application.safeInsetTop(), 0);
    // 80 pixels at density 3 are 26.67 points, cut down to 26. The top inset of 90 is reported as
    // 0 on Android.
    EXPECT_EQ(application.statusbarHeight(), 26);

    NativeDevice::install(std::make_unique<SimulatedDevice>(
        DeviceProfile{.platform = DeviceProfile::Platform::Android, .density = 0.75, .insetBottom = 30}));
    application.init();
    // A density below 1 is raised to 1, so the 30 pixels remain 30 points; dividing by 0.75 would
    // have made them 40.
    EXPECT_EQ(DeviceManager::shared().scaleFactor(), 1);
    EXPECT_EQ(application.safeInsetBottom(), 30);
}

TEST(Device, ThePushRegistrationOutlivesTheRunButStaysOutOfIosBackups)
{
    // Static because a method of a local class cannot use the automatic variables of the function
    // around it.
    static QStringList excluded;
    struct Phone : NativeDevice {
        DeviceProfile profile() const override { return {.platform = DeviceProfile::Platform::Ios}; }
        void excludeFromBackup(const QString &path) override { excluded.append(path); }
    };
    // Written before the device is installed, this plays the part of an earlier run whose token
    // must be found again without a call to setFcm().
    DocumentsManager::shared().write("fcm", jsonOf(R"({"token": "t1", "state": 1})"));
    NativeDevice::install(std::make_unique<Phone>());
    ApplicationExtension::shared().init();
    EXPECT_EQ(DeviceManager::shared().fcm().token, "t1");

    DeviceManager::shared().setFcm("", Config::notification_state_not_enabled);
    EXPECT_EQ(DocumentsManager::shared().read("fcm").toObject(), jsonOf(R"({"token": "", "state": 8})"));
    EXPECT_EQ(excluded, QStringList{Folders::storage() + "/fcm"});
}

TEST(Network, OnlyAChangeIsPosted)
{
    start("android");
    QObject observer;
    QList<int> posted;
    // The observer gets no value and asks the device manager instead, so the new state must be
    // stored before the event is posted.
    NativeDispatcher::shared().addObserver(NetworkExtension::event_network, &observer,
                                           [&] { posted.append(DeviceManager::shared().isConnectedNetwork()); });
    NetworkExtension &network = NetworkExtension::shared();
    // Set before init(), this becomes the starting state and is not posted. Then cellular posts 2,
    // check() finds no change and stays silent, and the loss of the network posts 0.
    network.simulate(DeviceManager::kNetworkNone);
    network.init();
    network.simulate(DeviceManager::kNetworkCellular);
    network.check();
    network.simulate(DeviceManager::kNetworkNone);
    EXPECT_THAT(posted, testing::ElementsAre(2, 0));
}

} // namespace
