import Qt.labs.qmlmodels
import Zorvik.Contacts
import Zorvik.Ui

RowList {
    id: root

    required property TabScreen presenter

    rows: root.presenter.rows

    DelegateChoice { roleValue: "MainAboutTitleRenderer"; MainAboutTitleRenderer {} }
    DelegateChoice { roleValue: "MainAboutButtonRenderer"; MainAboutButtonRenderer {} }
    DelegateChoice { roleValue: "MainAboutLinksRenderer"; MainAboutLinksRenderer {} }
    DelegateChoice { roleValue: "MainAboutWorkRenderer"; MainAboutWorkRenderer {} }
    DelegateChoice { roleValue: "MainAboutGalleryRenderer"; MainAboutGalleryRenderer {} }
    DelegateChoice { roleValue: "MainAboutInfoRenderer"; MainAboutInfoRenderer {} }
    DelegateChoice { roleValue: "MainAboutSepRenderer"; MainAboutSepRenderer {} }
}
