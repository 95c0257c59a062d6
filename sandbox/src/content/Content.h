#pragma once

#include "content/Catalogue.h"
#include "support/Json.h"
#include "support/Text.h"

#include <map>
#include <string>

/// Everything that comes from the data folder: the holder, its owners' account data, the start notifications, the
/// business rules and the texts of replies. All changes are JSON merge patches.
class Content {
public:
    /// Throws when the scenario is unknown or a data file is broken.
    Content(std::string origin, const std::string &scenario);

    const std::string &origin() const { return m_origin; }
    const Json &holder() const { return m_holder; }
    const Json &notifications() const { return m_notifications; }
    const Json &rules() const { return m_rules; }

    /// None for an unknown owner.
    const Catalogue *catalogue(int ownerId) const;
    const std::map<int, Catalogue> &catalogues() const { return m_catalogues; }

    /// A text of messages.json, in English when the locale has none.
    std::string message(const std::string &key, const std::string &locale, const Placeholders &values = {}) const;

    /// A file of the data folder, with its placeholders filled and the file that it "$extends" underneath.
    Json load(const std::filesystem::path &name) const;
    Json withPlaceholdersFilled(const std::string &jsonText) const;

    void patchHolder(const Json &patch) { m_holder.merge_patch(patch); }
    void patchNotifications(const Json &patch) { m_notifications.merge_patch(patch); }
    void patchRules(const Json &patch) { m_rules.merge_patch(patch); }

    /// Changes the owner's entry in the holder's list.
    void patchOwner(int ownerId, const Json &patch);

    /// Also publishes the result as a new data version.
    void patchAccountData(int ownerId, const Json &patch);

    void keepOwners(const Json &ownerIds);
    void enlargeMenu(int ownerId, int productCount);

private:
    void applyScenario(const std::string &name);
    void publish(int ownerId, Json accountData);

    std::string m_origin;
    Json m_holder;
    Json m_notifications;
    Json m_rules;
    Json m_messages;
    std::map<int, Catalogue> m_catalogues;
    int m_dataVersion;
};
