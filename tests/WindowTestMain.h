// The main of a test that drives the real window: the floating-point
// environment and the application object as the program sets them up.
#pragma once

#include "arith/FloatingPointEnvironment.h"
#include "ui/qt/Application.h"

#include <QtTest>

template <typename Test> int runWindowTest(int argc, char** argv)
{
    arith::setStartupFloatingPointEnvironment();
    TApplication app(argc, argv);
    app.setTitle(QStringLiteral("Spulen und Schwingkreis"));
    Test test;
    return QTest::qExec(&test, argc, argv);
}
