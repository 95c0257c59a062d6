import QtQuick
import QtWebView
import Zorvik.Ui

// The platform's web view, tied to a page. Screens use `WebPageView`.
WebView {
    id: root

    required property WebPage page

    function load() {
        if (root.page.html !== "")
            root.loadHtml(root.page.html);
        else
            root.url = root.page.url;
    }

    onUrlChanged: root.page.reportLocation(root.url)
    onLoadProgressChanged: root.page.reportProgress(root.loadProgress)
    onLoadingChanged: request => {
        if (request.status === WebView.LoadStartedStatus) {
            root.page.reportStart();
        } else if (request.status === WebView.LoadFailedStatus) {
            root.page.reportLocation(request.url);
            root.page.reportFailure();
        } else {
            root.page.reportProgress(100);
        }
    }
    Component.onCompleted: root.load()

    // Qt WebView cannot refuse a navigation, but the engine that it wraps on a desktop can. Left alone, that would hand
    // a tapped link of any scheme to an outside program.
    Connections {
        function onNavigationRequested(request) {
            if (!root.page.allowsNavigation(request.url, request.isMainFrame))
                request.reject();
        }

        // Unheard, the engine logs what a page writes to its console, and a bank's page writes its own address there.
        function onJavaScriptConsoleMessage() {
        }

        target: root.children[0] ?? null
        ignoreUnknownSignals: true
    }

    Connections {
        function onLoadWanted() {
            root.load();
        }

        target: root.page
    }
}
