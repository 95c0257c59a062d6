#pragma once

#include <QString>

/// Where the app keeps its files: the platform's standard folders, or one given root with the cache inside it.
class Folders {
public:
    static void setRoot(const QString &root);

    /// Documents and the app state file. Created on demand.
    static QString storage();
    /// What can be downloaded again. Created on demand.
    static QString cache();
};
