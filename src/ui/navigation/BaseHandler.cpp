/*
 * Passes the features' navigation calls on to the root's navigator, and holds the one root pointer
 * that the handlers share.
 */
#include "ui/navigation/BaseHandler.h"

namespace {
Root *theRoot = nullptr;
}

void Root::pushScreen(Screens::Id id, const QVariant &data, Transition transition, SavedState saved)
{
    navigator().pushScreen(id, data, transition, saved == SaveCovered);
}

void Root::openScreen(Screens::Id id, const QVariant &data, SavedState saved)
{
    if (!isTransitionActive())
        pushScreen(id, data, transitionLeftFunction(), saved);
}

void Root::popScreen(Transition transition)
{
    navigator().popScreen(transition);
}

void Root::popToRootScreenAndReplace(Screens::Id id, Transition transition)
{
    navigator().popToRootScreenAndReplace(id, transition);
}

void Root::refreshActiveScreen()
{
    // There is no active screen before the first one has been activated.
    if (StackScreen *screen = navigator().activeScreen())
        screen->refresh();
}

Root &BaseHandler::root()
{
    // The pointer starts out null, so setRoot has to run before the first call.
    return *theRoot;
}

void BaseHandler::setRoot(Root *root)
{
    theRoot = root;
}
