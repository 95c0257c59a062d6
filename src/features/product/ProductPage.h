#pragma once

#include "features/choices/PageRows.h"
#include "features/product/PagerScreen.h"
#include "ui/lists/RowModel.h"

#include <QQmlParserStatus>

/// The rows and the price of one page. It is made by the page's view and lives as long as that is near the screen.
class ProductPage : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(PagerScreen *screen MEMBER m_screen REQUIRED)
    Q_PROPERTY(int index MEMBER m_index REQUIRED)
    Q_PROPERTY(RowModel *rows READ rows CONSTANT)
    Q_PROPERTY(ProductAddRow bar MEMBER m_bar NOTIFY barChanged)

public:
    explicit ProductPage(QObject *parent = nullptr);

    RowModel *rows() { return &m_rows; }
    Q_INVOKABLE void add();

signals:
    void barChanged();

private:
    void classBegin() override {}
    void componentComplete() override;

    void perform(const CustomEvent &event);
    void commitData();

    PagerScreen *m_screen = nullptr;
    int m_index = 0;
    RowModel m_rows;
    ProductAddRow m_bar;
    ProductChoice m_choice;
};
