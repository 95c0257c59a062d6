#include "features/start/OwnerChoice.h"

#include "domain/account/App.h"
#include "domain/cart/CartManager.h"
#include "domain/order/CurrentOrder.h"
#include "domain/place/FileManager.h"
#include "domain/place/Place.h"

namespace {

void take(const OwnerInfoModel &owner)
{
    // What is in the cart came from the catalogue that is about to be replaced.
    CartManager::shared().clear();
    CurrentOrder::clear();
    Place::setOwnerInfo(owner);
    Place::setData(FileManager::open(FileManager::ACCOUNT_DATA, owner.id));
}

void store(const std::optional<QString> &ownerId)
{
    if (App::storedOwnerId() == ownerId)
        return;
    App::setStoredOwnerId(ownerId);
    App::writeToStorage();
}

} // namespace

QList<OwnerInfoModel> OwnerChoice::candidates()
{
    QList<OwnerInfoModel> owners = Place::ownersInfo();
    // A holder's only owner need not list what it serves.
    const bool servesAll = owners.size() == 1 && owners.first().deliveries.isEmpty();
    if (Place::deliveryAtStart() && !servesAll)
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
    if (const auto chosen = findCandidate(Place::ownerInfo().id)) {
        // The new record may name a newer data version.
        Place::setOwnerInfo(*chosen);
        return true;
    }
    if (const QList<OwnerInfoModel> owners = candidates(); owners.size() == 1) {
        takeAndStore(owners.first());
        return true;
    }
    if (const auto stored = findCandidate(App::storedOwnerId().value_or("")); stored && Place::storeOwnerId()) {
        take(*stored);
        return true;
    }
    Place::setOwnerInfo({});
    // The places screen follows, and the guest's choice there is stored; the file keeps the old one until then.
    if (!candidates().isEmpty())
        App::setStoredOwnerId(std::nullopt);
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
