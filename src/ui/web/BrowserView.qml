import Zorvik.Ui

WebPageView {
    id: root

    required property BrowserScreen presenter

    page: root.presenter.page
    offersRetry: !root.presenter.isPayment
}
