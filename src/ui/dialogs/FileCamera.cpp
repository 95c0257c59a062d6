/*
 * Stands in for a camera by letting the guest pick a picture file. `takePicture` chooses the first
 * folder and `browse` lists it in a drawer; picking a folder calls `browse` again, and picking a
 * file passes its bytes to the callback.
 */
#include "ui/dialogs/FileCamera.h"

#include "platform/DeviceManager.h"
#include "transport/TransferLimits.h"
#include "ui/popups/PopupLayer.h"
#include "ui/popups/SearchDrawer.h"

#include <QDir>
#include <QStandardPaths>

namespace {

QList<SearchDrawer::Item> entriesOf(const QDir &folder)
{
    QList<SearchDrawer::Item> items;
    const QStringList pictures{"*.jpg", "*.jpeg", "*.png"};
    // `AllDirs` exempts folders from the name patterns, and leaving out only the dot entry keeps
    // `..` as the way up.
    const QDir::Filters kinds = QDir::AllDirs | QDir::Files | QDir::NoDot | QDir::Readable;
    for (const QFileInfo &entry : folder.entryInfoList(pictures, kinds, QDir::DirsFirst | QDir::IgnoreCase))
        items.append({entry.fileName() + (entry.isDir() ? "/" : ""), entry.canonicalFilePath()});
    return items;
}

void browse(const QDir &folder, QObject *context, const CameraExtension::PictureCallback &callback)
{
    auto *drawer = PopupLayer::open<SearchDrawer>(entriesOf(folder), Operations::OPEN, folder.absolutePath());
    QObject::connect(context, &QObject::destroyed, drawer, &BasePopup::hide);
    // With `context` as receiver, the callback cannot run after that object is gone.
    QObject::connect(drawer, &Presenter::reported, context, [context, callback](const CustomEvent &event) {
        if (event.operation != Operations::OPEN)
            return;
        const QString path = event.item.toString();
        if (QFileInfo(path).isDir()) {
            browse(path, context, callback);
            return;
        }
        QFile file(path);
        // Reads at most `maxBytes`; a file that does not open gives an empty array.
        callback(file.open(QIODevice::ReadOnly) ? file.read(TransferLimits::download.maxBytes) : QByteArray());
    });
}

} // namespace

bool FileCamera::isSupported() const
{
    return DeviceManager::shared().isMobile();
}

void FileCamera::takePicture(QObject *context, const PictureCallback &callback)
{
    const QDir pictures(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
    // `writableLocation` names a folder without creating it, so it may not exist.
    browse(pictures.exists() ? pictures : QDir::home(), context, callback);
}
