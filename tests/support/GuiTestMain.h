#pragma once
// The main of a GUI test: the program's own set-up (German translation,
// adjusted date names) in a private home, runtime and documents folder, so
// no test touches the user's files or another test's lock. A dialog answer that a
// test left waiting fails the program, also where its class does not check it.

#include "LuUtils.h"
#include "LuUtilsGui.h"
#include "ModalHelfer.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

struct TTestHeim {
    QTemporaryDir Ordner;
    TTestHeim()
    {
        qputenv("HOME", Ordner.path().toLocal8Bit());
        QDir(Ordner.path()).mkpath(QStringLiteral("run"));
        QFile::setPermissions(Ordner.filePath(QStringLiteral("run")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", Ordner.filePath(QStringLiteral("run")).toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", Ordner.filePath(QStringLiteral("config")).toLocal8Bit());
        qunsetenv("XDG_DOCUMENTS_DIR");
        QStandardPaths::setTestModeEnabled(true);
#ifdef Q_OS_WIN
        // The offscreen run under Wine has only the Liberation fonts of QT_QPA_FONTDIR and no fontconfig
        // to stand them in for the Windows fonts of the same metrics, as it does on Linux; else every
        // family falls back to the first font found. Where the Windows font exists, it is taken.
        QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
        QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
        QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
#endif
    }
};

// Runs ATest as a Qt Test program does; a dialog answer a test left waiting fails it too.
inline int GuiTestAusfuehren(QObject& ATest, int argc, char** argv)
{
    const int Fehler = QTest::qExec(&ATest, argc, argv);
    return Fehler + LiegengelasseneDialogAntworten();
}

#define MEROVAN_GUI_TEST_MAIN(Klasse)                                                                                  \
    int main(int argc, char** argv)                                                                                    \
    {                                                                                                                  \
        TTestHeim Heim;                                                                                                \
        QApplication App(argc, argv);                                                                                  \
        ProgrammEinrichten();                                                                                          \
        Klasse Test;                                                                                                   \
        return GuiTestAusfuehren(Test, argc, argv);                                                                    \
    }
