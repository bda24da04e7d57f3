/*
 * Tests of the main window's Help menu. Before every test, init starts a fresh window showing one
 * field "A" and one day with one entry, and cleanup afterwards removes the files named tavrin and
 * Tavrin.exe from beside the program. initTestCase points the temporary folder at this test's own
 * directory, so the hand-off file the update command writes ends up at Uebergabe(). Each test
 * triggers a menu action and then checks what the fake platform P recorded (messages by kind,
 * shell calls) or what landed on disk. Menu visibility depends on files beside the executable, so
 * Menue re-opens the menu after each file change.
 */
#include "GuiTestMain.h"
#include "Haupt.h"
#include "HauptTest.h"
#include "Historie.h"
#include "LuLayout.h"
#include "TFakePlattform.h"
#include "TestDateien.h"

#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;

class TestHauptHilfe : public THauptTest {
    Q_OBJECT

    QTemporaryDir Temp;

    // Path of a name in the folder of the running executable, where History.txt is looked for and
    // where cleanup removes its files.
    static QString Neben(const char* AName)
    {
        return QDir(QCoreApplication::applicationDirPath()).filePath(QLatin1String(AName));
    }
    // Where the hand-off file is expected; this holds only after initTestCase has redirected the
    // temporary folder.
    QString Uebergabe() const { return Temp.path() + QStringLiteral("/Mrv.cfg"); }

private Q_SLOTS:
    // Runs once before any test, so every update command in this run writes into Temp.
    void initTestCase()
    {
        // The hand-off file goes to the temporary folder: this test's own.
        qputenv("TMPDIR", Temp.path().toLocal8Bit());
#ifdef Q_OS_WIN
        // There the temporary folder is TMP's (GetTempPath).
        qputenv("TMP", QDir::toNativeSeparators(Temp.path()).toLocal8Bit());
#endif
    }
    void init()
    {
        Anfangen();
        // One field, one day with one entry, shown at day 1, entry 1; Zeigen fails if the window
        // cannot show that.
        QVERIFY(Zeigen(*F, *P, {u"A"_s}, {1}, 1, 1));
    }
    void cleanup()
    {
        Aufhoeren();
        QFile::remove(Neben("tavrin"));
        QFile::remove(Neben("Tavrin.exe"));
    }

    // The six items in order; the history only where History.txt lies, the update only where the updater does.
    void Menue()
    {
        QStringList Texte;
        for (QAction* A : Menu(*F, "MenuHilfe")->actions())
            Texte << A->text();
        QCOMPARE(Texte,
                 (QStringList{u"Programm-&Info"_s, u"Programm-Home&page..."_s, u"Programm-&Aktualisierung..."_s,
                              u"Programm-&Änderungen..."_s, u"&Mail an den Programmierer..."_s, u"&Spenden..."_s}));
        QVERIFY(QFileInfo(Neben("History.txt")).isFile());  // the build puts it beside the program
        // The item states are worked out each time the menu opens, so every file change needs
        // another MenuHilfeClick before checking.
        THauptZugang::MenuHilfeClick(*F);
        QVERIFY(Befehl(*F, "MenuHilfeHistory")->isEnabled());
        QVERIFY(!Befehl(*F, "MenuHilfeUpdate")->isVisible());
        QVERIFY(DateiSchreiben(Aktualisierer(), "#!/bin/sh\n"));
        THauptZugang::MenuHilfeClick(*F);
        QVERIFY(Befehl(*F, "MenuHilfeUpdate")->isVisible());
        const QString Versteckt = Neben("History.txt") + QStringLiteral(".weg");
        // History.txt is hidden by renaming it; the state is saved in OhneS and only checked after
        // the rename back, so a failed check never leaves the file missing for later tests.
        QVERIFY(QFile::rename(Neben("History.txt"), Versteckt));
        THauptZugang::MenuHilfeClick(*F);
        const bool OhneS = Befehl(*F, "MenuHilfeHistory")->isEnabled();
        QVERIFY(QFile::rename(Versteckt, Neben("History.txt")));
        QVERIFY(!OhneS);
    }

    void Info()
    {
        Befehl(*F, "MenuHilfeInfo")->trigger();
        // Each item adds its text to the fake platform's list of information messages, so exactly
        // one text is expected.
        const QStringList T = P->Texte(TFakePlattform::TArt::Information);
        QCOMPARE(T.size(), 1);
        QVERIFY2(T[0].startsWith(QStringLiteral("Merovan V1.02\r\nDatenverwaltungsprogramm für Menschen mit Diabetes")),
                 qPrintable(T[0]));
        QVERIFY(T[0].contains(QStringLiteral(MEROVAN_MAIL)));
        QVERIFY(T[0].contains(QStringLiteral(MEROVAN_HOMEPAGE)));
    }

    // Home page, donation page and mail through the shell, as links.
    void Verweise()
    {
        Befehl(*F, "MenuHilfeHomepage")->trigger();
        Befehl(*F, "MenuHilfeSpenden")->trigger();
        Befehl(*F, "MenuHilfeMail")->trigger();
        QStringList Geoeffnet;
        // Every recorded shell call must open normally with no parameters and no working folder;
        // the order of Geoeffnet follows the trigger order above.
        for (const auto& A : P->ShellAufrufe) {
            Geoeffnet << A.Datei;
            QCOMPARE(A.Anzeige, SW_SHOWNORMAL);
            QVERIFY(A.Parameter.isEmpty() && A.Ordner.isEmpty());
        }
        QCOMPARE(Geoeffnet,
                 (QStringList{QStringLiteral(MEROVAN_HOMEPAGE), QStringLiteral(MEROVAN_HOMEPAGE "/spenden.htm"),
                              QStringLiteral("mailto:" MEROVAN_MAIL "?subject=Merovan V1.02")}));
    }

    // The history in a read-only window in the user font, named, closed by Escape; chosen again while
    // open, the same window comes to the front.
    void Historie()
    {
        Benutzerschrift().Font = QFont(QStringLiteral("Liberation Serif"), 26);
        Befehl(*F, "MenuHilfeHistory")->trigger();
        // A QPointer becomes null if the window is deleted, so the later comparisons cannot touch
        // a freed object.
        QPointer<THistorieForm> H = THauptZugang::HistorieForm(*F);
        QVERIFY(H && H->isVisible());
        QVERIFY(H->RichEdit1->isReadOnly());
        QVERIFY(H->RichEdit1->toPlainText().contains(QStringLiteral("Version 1.02")));
        QCOMPARE(H->RichEdit1->font().pointSize(), 26);
        QCOMPARE(QAccessible::queryAccessibleInterface(H->RichEdit1)->text(QAccessible::Name),
                 QStringLiteral("Programm-Änderungen"));
        QTRY_COMPARE(QApplication::focusWidget(), H->RichEdit1);
        // The main window is made active again, so the second trigger has to bring the existing
        // history window back to the front.
        F->activateWindow();
        Feld(*F, 1)->setFocus();
        QTRY_COMPARE(QApplication::activeWindow(), F.get());
        Befehl(*F, "MenuHilfeHistory")->trigger();
        // Reusing the window means the same object comes back and the form has only one
        // THistorieForm child.
        QCOMPARE(THauptZugang::HistorieForm(*F), H.data());
        QCOMPARE(F->findChildren<THistorieForm*>().size(), 1);
        QTRY_COMPARE(QApplication::activeWindow(), H.data());
        QTest::keyClick(H->RichEdit1, Qt::Key_Escape);
        QVERIFY(!H->isVisible());
    }

    // The hand-off file's exact bytes, Windows-1252 with CR LF, then the updater with "Mrv.cfg".
    void Uebergabedatei_data()
    {
        QTest::addColumn<bool>("DateiS");
        QTest::addColumn<bool>("SchreibgeschuetztS");
        QTest::newRow("ohne Datei") << false << false;
        QTest::newRow("mit Datei, alte schreibgeschützt") << true << true;
    }
    void Uebergabedatei()
    {
        QFETCH(bool, DateiS);
        QFETCH(bool, SchreibgeschuetztS);
        QVERIFY(DateiSchreiben(Aktualisierer(), "#!/bin/sh\n"));
        if (DateiS)
            THauptZugang::setFilename(*F, Temp.path() + QStringLiteral("/Jänner.MRV"));
        if (SchreibgeschuetztS) {
            QVERIFY(DateiSchreiben(Uebergabe(), "alt"));
            // Owner read-only; the command must still replace the file, and the check below
            // expects it writable afterwards.
            QVERIFY(QFile::setPermissions(Uebergabe(), QFileDevice::ReadOwner));
        }
        Benutzerschrift().Font = QFont(QStringLiteral("Arial"), 14);
        Befehl(*F, "MenuHilfeUpdate")->trigger();
        QVERIFY(P->Texte(TFakePlattform::TArt::Fehler).isEmpty());
        // Without a file name, line two starts with "KeinName" instead.
        const QByteArray Zeile2
            = DateiS ? QByteArray("J\xE4nner.MRV - Merovan V1.02") : QByteArray("KeinName - Merovan V1.02");
        // The lines, each ending in CR LF: the program name and version, the file name with the
        // program, the executable's native path, "Mrv", then the user font as size and family,
        // e.g. "14 Arial".
        QCOMPARE(DateiLesen(Uebergabe()),
                 QByteArray("Merovan V1.02\r\n") + Zeile2 + "\r\n"
                     + QDir::toNativeSeparators(QCoreApplication::applicationFilePath()).toLocal8Bit()
                     + "\r\nMrv\r\n14 Arial\r\n");
        QVERIFY(QFile::permissions(Uebergabe()) & QFileDevice::WriteOwner);
        QCOMPARE(P->ShellAufrufe.size(), 1);
        QCOMPARE(P->ShellAufrufe[0].Datei, Aktualisierer());
        QCOMPARE(P->ShellAufrufe[0].Parameter, QStringLiteral("Mrv.cfg"));
        QVERIFY(P->ShellAufrufe[0].Ordner.isEmpty());
    }

    // The hand-off file written, the updater not started: the message names the program and the
    // reason the system gave, not the file.
    void UpdaterStartetNicht()
    {
        QVERIFY(DateiSchreiben(Aktualisierer(), "#!/bin/sh\n"));
        // Makes the fake shell call fail with the "no program assigned" result, whose reason text
        // must appear in the message.
        P->ShellErgebnis = ShellKeineZuordnung;
        Befehl(*F, "MenuHilfeUpdate")->trigger();
        QCOMPARE(P->ShellAufrufe.size(), 1);
        QCOMPARE(P->Texte(TFakePlattform::TArt::Fehler),
                 QStringList{QStringLiteral("Es ist ein Fehler beim Aktualisieren aufgetreten!\r\n"
                                            "Das Programm \"%1\" konnte nicht gestartet werden: Für diese Datei ist "
                                            "kein Programm zum Öffnen eingerichtet.")
                                 .arg(QDir::toNativeSeparators(Aktualisierer()))});
    }

    // A hand-off file that cannot be written (a folder of that name is in the way): the error with
    // its full path; the updater is not started.
    void UebergabeFehler()
    {
        QVERIFY(DateiSchreiben(Aktualisierer(), "#!/bin/sh\n"));
        QFile::remove(Uebergabe());
        // A folder at the hand-off path makes writing it fail; it is removed right after the
        // trigger, before any check can stop the test.
        QVERIFY(QDir().mkpath(Uebergabe()));
        Befehl(*F, "MenuHilfeUpdate")->trigger();
        QDir().rmdir(Uebergabe());
        QCOMPARE(P->Texte(TFakePlattform::TArt::Fehler),
                 QStringList{QStringLiteral("Es ist ein Fehler beim Aktualisieren aufgetreten!\r\n"
                                            "Die Datei \"%1\" konnte nicht gespeichert werden.")
                                 .arg(TempOrdner() + QStringLiteral("Mrv.cfg"))});
        // Writing failed, so the updater must not be started at all.
        QVERIFY(P->ShellAufrufe.isEmpty());
    }
};

MEROVAN_GUI_TEST_MAIN(TestHauptHilfe)
#include "TestHauptHilfe.moc"
