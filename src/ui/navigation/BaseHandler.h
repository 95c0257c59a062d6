#pragma once

#include "ui/navigation/ClStackScreenNavigator.h"

/// The application root as features see it. `Main` implements it.
class Root {
public:
    virtual ~Root() = default;

    virtual ClStackScreenNavigator &navigator() = 0;
    /// Routes an intent that crosses features.
    virtual void this_eventHandler(const CustomEvent &event) = 0;
    /// Lets the start-up chain go on after a choice of the guest.
    virtual void updatePlaceInfo() = 0;

    static Transition transitionLeftFunction() { return Transition::slideLeft(); }
    static Transition transitionRightFunction() { return Transition::slideRight(); }

    Screens::Id activeScreenId() { return navigator().activeScreenId(); }
    bool isTransitionActive() { return navigator().isTransitionActive(); }

    enum SavedState { SaveCovered, NoSavedState };

    void pushScreen(Screens::Id id, const QVariant &data = {}, Transition transition = transitionLeftFunction(),
                    SavedState saved = SaveCovered);
    /// The push that answers a tap. It is ignored while a transition runs, so a double tap opens one screen.
    void openScreen(Screens::Id id, const QVariant &data = {}, SavedState saved = SaveCovered);
    void popScreen(Transition transition = transitionRightFunction());
    void popToRootScreenAndReplace(Screens::Id id, Transition transition = {});

    /// Makes the active screen read the stores again.
    void refreshActiveScreen();
    /// The active screen if it is a `Screen`, else null.
    template <typename Screen>
    Screen *activeScreen()
    {
        return qobject_cast<Screen *>(navigator().activeScreen());
    }
};

/// The base of the features' handlers, and the one way to the root.
class BaseHandler {
public:
    static Root &root();
    static void setRoot(Root *root);
};
