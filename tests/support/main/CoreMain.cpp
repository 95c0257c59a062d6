/*
 * Runs tests that need a Qt application object but no GUI.
 */
#include "support/TestSupport.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    const QCoreApplication application(argc, argv);
    return runTests(argc, argv);
}
