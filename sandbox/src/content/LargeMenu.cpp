#include "content/LargeMenu.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace {

constexpr int kFirstSectionId = 9001;
constexpr int kFirstProductId = 1'000'001;
constexpr int kSectionSizes[] = {2000, 20, 200};

/// The tables of the account data may be lists or records by id.
void insertEntry(Json &table, int id, Json entry)
{
    entry["id"] = id;
    if (table.is_array())
        table.push_back(std::move(entry));
    else
        table[std::to_string(id)] = std::move(entry);
}

class MenuGrower {
public:
    explicit MenuGrower(const Catalogue &catalogue) : m_catalogue(catalogue), m_data(catalogue.data())
    {
        for (const Json &section : at(catalogue.data(), {"menu", "sections"})) {
            for (const Json &id : at(section, {"elementsAsArray"})) {
                if (isPlainDish(catalogue.product(intOf(id))))
                    m_models.push_back({&catalogue.product(intOf(id)), &section});
            }
        }
        if (m_models.empty())
            throw std::runtime_error("the menu has no plain dish to copy");
    }

    Json growTo(int productCount)
    {
        int missing = productCount - static_cast<int>(m_data["menu"]["elements"].size());
        for (int index = 0; missing > 0; ++index) {
            const int size = std::min(missing, kSectionSizes[std::min(index, 2)]);
            addSection(index, size);
            missing -= size;
        }
        return std::move(m_data);
    }

private:
    struct Model {
        const Json *dish;
        const Json *section;
    };

    bool isPlainDish(const Json &product) const
    {
        return numberOf(at(product, {"price"})) > 0 && intOf(at(product, {"preview"})) != 0 &&
               !intOf(at(product, {"isComplicated"})) && !intOf(at(product, {"isPresent"})) &&
               at(product, {"multiple"}).empty() && !intOf(at(product, {"multipleId"})) &&
               m_catalogue.modifiersOf(intOf(at(product, {"id"}))).empty();
    }

    void addSection(int index, int size)
    {
        const int id = kFirstSectionId + index;
        const Json &model = *m_models[index % m_models.size()].section;
        Json section = {{"name", copyText(at(model, {"name"}), id, " " + std::to_string(index + 1))},
                        {"mediaId", at(model, {"mediaId"})},
                        {"sectionsAsArray", Json::array()}};
        for (int count = 0; count < size; ++count)
            section["elementsAsArray"].push_back(addProduct(id));
        insertEntry(m_data["menu"]["sections"], id, std::move(section));
        m_data["menu"]["root"]["sectionsAsArray"].push_back(id);
    }

    int addProduct(int sectionId)
    {
        const int id = kFirstProductId + m_added;
        Json product = *m_models[m_added++ % m_models.size()].dish;
        product["section_id"] = sectionId;
        product["name"] = copyText(product["name"], id, " " + std::to_string(m_added));
        product["description"] = copyText(product["description"], id, "");
        product["preview"] = copyPicture(intOf(product["preview"]), id);
        insertEntry(m_data["menu"]["elements"], id, std::move(product));
        return id;
    }

    std::string copyText(const Json &modelKey, int id, const std::string &suffix)
    {
        const std::string key = textOf(modelKey) + "_" + std::to_string(id);
        for (Json &texts : m_data["translates"])
            texts[key] = textOf(at(texts, {textOf(modelKey)})) + suffix;
        return key;
    }

    int copyPicture(int modelId, int id)
    {
        m_data["images"][std::to_string(id)] = m_catalogue.pictureUrl(modelId) + "?product=" + std::to_string(id);
        insertEntry(m_data["imagesData"], id, entryWithId(at(m_catalogue.data(), {"imagesData"}), modelId));
        return id;
    }

    const Catalogue &m_catalogue;
    Json m_data;
    std::vector<Model> m_models;
    int m_added = 0;
};

} // namespace

Json withLargeMenu(const Catalogue &catalogue, int productCount)
{
    return MenuGrower(catalogue).growTo(productCount);
}
