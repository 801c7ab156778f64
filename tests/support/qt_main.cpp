// Test entry for window tests: one QApplication on the offscreen platform for the whole run.
#include <gtest/gtest.h>
#include <QApplication>
#include <QTemporaryDir>

#include "link/port_slots.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                    : qgetenv("QT_QPA_PLATFORM"));
    // The user's data and configuration folders are the run's own: backups and settings of
    // the windows under test never reach the real ones.
    const QTemporaryDir home;
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toLocal8Bit());
    tarvo::link::prepareRuntimeFolder();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
