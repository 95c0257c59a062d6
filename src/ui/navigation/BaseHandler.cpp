#include "ui/navigation/BaseHandler.h"

namespace {
Root *theRoot = nullptr;
}

void Root::pushScreen(Screens::Id id, const QVariant &data, Transition transition)
{
    navigator().pushScreen(id, data, transition);
}

void Root::openScreen(Screens::Id id, const QVariant &data)
{
    if (!isTransitionActive())
        pushScreen(id, data);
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
    if (StackScreen *screen = navigator().activeScreen())
        screen->refresh();
}

Root &BaseHandler::root()
{
    return *theRoot;
}

void BaseHandler::setRoot(Root *root)
{
    theRoot = root;
}
