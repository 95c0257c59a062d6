#include "features/start/OwnerChoice.h"

#include "domain/account/App.h"
#include "domain/cart/CartManager.h"
#include "domain/order/CurrentOrder.h"
#include "domain/place/FileManager.h"
#include "domain/place/Place.h"

namespace {

void take(const OwnerInfoModel &owner)
{
    // What is in the cart came from the catalogue that is about to be replaced, and an order made with the last
    // restaurant, left held, would be paid or given up under the new one.
    CartManager::shared().clear();
    CurrentOrder::clear();
    Place::setOwnerInfo(owner);
    Place::setData(FileManager::open(FileManager::ACCOUNT_DATA, owner.id));
}

void store(const std::optional<QString> &ownerId)
{
    App::setStoredOwnerId(ownerId);
    App::writeToStorage();
}

} // namespace

QList<OwnerInfoModel> OwnerChoice::candidates()
{
    QList<OwnerInfoModel> owners = Place::ownersInfo();
    if (Place::deliveryAtStart())
        owners.removeIf([](const auto &owner) { return !owner.deliveries.contains(CurrentOrder::deliveryId()); });
    return owners;
}

std::optional<OwnerInfoModel> OwnerChoice::findCandidate(const QString &id)
{
    const QList<OwnerInfoModel> owners = candidates();
    const auto found = std::ranges::find(owners, id, &OwnerInfoModel::id);
    return found == owners.end() ? std::nullopt : std::optional(*found);
}

bool OwnerChoice::takeWithoutAsking()
{
    const QList<OwnerInfoModel> owners = Place::ownersInfo();
    if (owners.size() == 1) {
        // Taken afresh on every pass, whatever it serves; there is no one else to remember.
        take(owners.first());
        return true;
    }
    if (const auto chosen = std::ranges::find(owners, Place::ownerInfo().id, &OwnerInfoModel::id);
        !Place::ownerInfo().id.isEmpty() && chosen != owners.end()) {
        // The new record may name a newer data version. One that it no longer lists is dropped: its data is no longer
        // served, and the start could never finish.
        Place::setOwnerInfo(*chosen);
        return true;
    }
    const QList<OwnerInfoModel> serving = candidates();
    if (Place::deliveryAtStart() && serving.size() == 1) {
        takeAndStore(serving.first());
        return true;
    }
    // A stored owner that does not serve the type chosen at start could not take the guest's order.
    // No stored id is not the id of an owner that has none, which would be taken though nobody chose it.
    const QString storedId = App::storedOwnerId().value_or("");
    if (const auto stored = storedId.isEmpty() ? std::nullopt : findCandidate(storedId);
        stored && Place::storeOwnerId()) {
        take(*stored);
        return true;
    }
    // The places screen follows, and the guest's choice there is stored; the file keeps the old one until then.
    App::setStoredOwnerId(std::nullopt);
    Place::setOwnerInfo({});
    return false;
}

void OwnerChoice::takeAndStore(const OwnerInfoModel &owner)
{
    take(owner);
    store(owner.id);
}

void OwnerChoice::forget()
{
    Place::setOwnerInfo({});
    store(std::nullopt);
}
