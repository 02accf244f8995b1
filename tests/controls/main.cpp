// main.cpp - the widget tests need one QApplication for the whole run.
#include <gtest/gtest.h>

#include <planner/planner_startup.h>

#include <QApplication>

int main(int argc, char** argv) {
    // The tests draw offscreen, also when the build lists them without CTest's environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    vyn::startPlanner();
    return RUN_ALL_TESTS();
}
