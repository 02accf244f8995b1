// main.cpp - the report tests measure text, which needs one QGuiApplication.
#include <gtest/gtest.h>

#include <planner/planner_startup.h>

#include <QGuiApplication>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    vyn::startPlanner();
    return RUN_ALL_TESTS();
}
