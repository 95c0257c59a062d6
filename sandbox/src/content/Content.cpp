/*
 * Loads the data folder at start, builds one catalogue per owner and then applies the chosen
 * scenario on top. Changes to account data all pass through publish, which swaps the owner's
 * catalogue and raises the version shared by all owners. The holder's list and the catalogues are
 * separate, and publish keeps their versions in step.
 */
#include "content/Content.h"

#include "content/LargeMenu.h"

#include <stdexcept>

namespace {

const std::filesystem::path kDataFolder = SANDBOX_SOURCE_DIR "/data";
constexpr char kExtends[] = "$extends";
constexpr std::time_t kVersionEpoch = 1'700'000'000;

} // namespace

// The origin must be set first, since load writes it into the text of the files.
Content::Content(std::string origin, const std::string &scenario)
    : m_origin(std::move(origin)), m_holder(load("holder.json")), m_notifications(load("notifications.json")),
      m_rules(load("rules.json")), m_messages(load("messages.json")),
      // The dates and the scenario differ from run to run, so each run outdates what an app has cached.
      m_dataVersion(static_cast<int>(std::time(nullptr) - kVersionEpoch))
{
    // Loops over a copy, because publish patches m_holder while the loop runs.
    for (const Json &owner : Json(m_holder.at("items"))) {
        const std::string id = textOf(owner.at("id"));
        publish(std::stoi(id), load("owners/" + id + ".json"));
    }
    applyScenario(scenario);
}

const Catalogue *Content::catalogue(int ownerId) const
{
    const auto found = m_catalogues.find(ownerId);
    return found == m_catalogues.end() ? nullptr : &found->second;
}

std::string Content::message(const std::string &key, const std::string &locale, const Placeholders &values) const
{
    const Json &texts = m_messages.at(key);
    return filled(textOf(texts.at(texts.contains(locale) ? locale : "en_US")), values);
}

Json Content::load(const std::filesystem::path &name) const
{
    const auto text = readFile(kDataFolder / name);
    if (!text)
        throw std::runtime_error("cannot read " + (kDataFolder / name).string());
    Json data = withPlaceholdersFilled(*text);
    if (!data.contains(kExtends))
        return data;

    // The base is sought in the folder of the extending file and may itself extend another. This
    // file wins the merge: a null removes a member, and an array replaces the whole array below
    // it.
    Json base = load((name.parent_path() / textOf(data[kExtends])).replace_extension(".json"));
    data.erase(kExtends);
    base.merge_patch(data);
    return base;
}

Json Content::withPlaceholdersFilled(const std::string &jsonText) const
{
    return Json::parse(withTimes(filled(jsonText, {{"origin", m_origin}})));
}

void Content::patchOwner(int ownerId, const Json &patch)
{
    for (Json &owner : m_holder["items"]) {
        if (intOf(at(owner, {"id"})) == ownerId)
            owner.merge_patch(patch);
    }
}

void Content::patchAccountData(int ownerId, const Json &patch)
{
    // A copy, since publish destroys the catalogue that holds the original.
    Json data = m_catalogues.at(ownerId).data();
    data.merge_patch(patch);
    publish(ownerId, std::move(data));
}

// The list takes the order of the given ids; the catalogues of dropped owners stay loaded.
void Content::keepOwners(const Json &ownerIds)
{
    Json kept = Json::array();
    for (const Json &id : ownerIds)
        kept.push_back(entryWithId(m_holder["items"], intOf(id)));
    m_holder["items"] = kept;
}

void Content::enlargeMenu(int ownerId, int productCount)
{
    publish(ownerId, withLargeMenu(m_catalogues.at(ownerId), productCount));
}

void Content::applyScenario(const std::string &name)
{
    const Json scenario = load("scenarios/" + name + ".json");
    if (scenario.contains("holder"))
        patchHolder(scenario["holder"]);
    if (scenario.contains("owners"))
        keepOwners(scenario["owners"]);
    for (const auto &[ownerId, count] : at(scenario, {"productCounts"}).items())
        enlargeMenu(std::stoi(ownerId), intOf(count));
}

void Content::publish(int ownerId, Json accountData)
{
    // The same number goes into the account data and the holder's entry, so that the two agree.
    accountData["version"] = ++m_dataVersion;
    patchOwner(ownerId, {{"dataVersion", m_dataVersion}});
    // try_emplace does nothing for a key that exists, so the old catalogue must go first;
    // references into it end here.
    m_catalogues.erase(ownerId);
    m_catalogues.try_emplace(ownerId, ownerId, std::move(accountData));
}
