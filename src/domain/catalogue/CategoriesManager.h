#pragma once

#include "domain/catalogue/RecordIndex.h"

#include <QList>
#include <QString>

/// A section of the menu, with the ids of its products and sub-sections in menu order.
struct MCategory {
    int id = 0;
    QString name;
    QList<int> products;
    QList<int> categories;
    /// What the category picture address is filled with; 0 for no picture.
    int mediaId = 0;

    static MCategory fromJson(const QJsonObject &record);
};

/// The sections of the menu. Nothing guarantees that they form a tree, so readers go down one level at a time.
class CategoriesManager {
public:
    static CategoriesManager &shared();

    void add(const QJsonValue &sections) { m_sections.add(sections); }
    void setRoot(const QJsonValue &root);
    void clear();

    /// The top-level sections.
    const QList<int> &root() const { return m_root; }
    MCategory getItem(int id) const { return MCategory::fromJson(m_sections.find(id)); }

private:
    RecordIndex m_sections;
    QList<int> m_root;
};
