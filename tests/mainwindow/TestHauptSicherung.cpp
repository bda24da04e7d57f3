#include "GuiTestMain.h"
#include "Haupt.h"
#include "HauptTest.h"
#include "Mithoeren.h"
#include "Sicherung.h"
#include "TFakePlattform.h"
#include "TestDateien.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "Tmpfs.h"

#ifdef Q_OS_LINUX
#include "Systemfehler.h"
#endif

using namespace Qt::StringLiterals;

namespace {

// The first field's value in the diary file.
QString ErsterWert(const QString& ADatei)
{
    TDaten D;
    return D.LoadFromFile(ADatei) ? D.Tag(0).Eintrag(0).value(0) : QStringLiteral("kein Tagebuch");
}

}

class TestHauptSicherung : public THauptTest {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> FOrdner;

    QString Pfad(const QString& AName) const { return FOrdner->filePath(AName); }

    void Taste(Qt::Key ATaste) { QTest::keyClick(QApplication::focusWidget(), ATaste, Qt::ControlModifier); }

    // Types AWert into the first field in place of its value and saves with Ctrl+S.
    void Eintippen(const QString& AWert)
    {
        Feld(*F, 1)->setFocus();
        Feld(*F, 1)->clear();
        QTest::keyClicks(Feld(*F, 1), AWert);
        Taste(Qt::Key_S);
    }

    // A diary with one day and one entry of fields A and B, saved as ADatei and on show.
    bool Gespeichert(const QString& ADatei)
    {
        if (!Zeigen(*F, *P, {u"A"_s, u"B"_s}, {1}, 1, 1) || !THauptZugang::Daten(*F).SaveToFile(ADatei))
            return false;
        THauptZugang::setFilename(*F, ADatei);
        return true;
    }

private Q_SLOTS:
    void init()
    {
        Anfangen();
        FOrdner = std::make_unique<QTemporaryDir>();
    }
    void cleanup()
    {
        Aufhoeren();
        FOrdner.reset();
    }

    // Three saves: the first makes the diary, each further one keeps the version it replaced,
    // byte for byte, as a diary of its own beside it; every save is confirmed as before.
    void DreiSpeicherungenZweiSicherungen()
    {
        QVERIFY(Zeigen(*F, *P, {u"A"_s, u"B"_s}, {1}, 1, 1));
        const QString Datei = Pfad(QStringLiteral("Juni.MRV"));
        P->Dateien << Datei;
        TMithoeren Ohr;
        QList<QByteArray> Fassungen;
        for (const char* Wert : {"101", "102", "103"}) {
            Eintippen(QString::fromLatin1(Wert));
            QCOMPARE(Hinweis(*F), QStringLiteral("Gespeichert: Juni.MRV"));
            Fassungen << DateiLesen(Datei);
        }
        QCOMPARE(Gehoert().filter(QStringLiteral("Ansage")),
                 QStringList(3, QStringLiteral("Ansage Gespeichert: Juni.MRV")));
        const QStringList S = Sicherungen(Datei);
        QCOMPARE(S.size(), 2);
        QCOMPARE(DateiLesen(S[0]), Fassungen[1]);
        QCOMPARE(DateiLesen(S[1]), Fassungen[0]);
        QCOMPARE(ErsterWert(S[0]), QStringLiteral("102"));
        QCOMPARE(ErsterWert(S[1]), QStringLiteral("101"));
        const QRegularExpression Name(
            QStringLiteral("^Juni \\d{4}-\\d\\d-\\d\\d \\d\\d-\\d\\d-\\d\\d [+-]\\d{4}( \\(2\\))?\\.MRV$"));
        for (const QString& Sicherung : S) {
            QCOMPARE(QFileInfo(Sicherung).absolutePath(), Pfad(QStringLiteral("Sicherungen")));
            QVERIFY2(Name.match(QFileInfo(Sicherung).fileName()).hasMatch(), qPrintable(Sicherung));
        }
        QCOMPARE(DateiLesen(Datei), Fassungen[2]);
        QVERIFY(P->Texte(TFakePlattform::TArt::Fehler).isEmpty());
    }

    // A backup that cannot be made: the diary is saved, and the confirmation says it has no backup
    // and why, in the status bar and to the screen reader; no error box.
    void SicherungScheitert_data()
    {
        QTest::addColumn<bool>("VollS");
        QTest::addColumn<QString>("Grund");
        QTest::newRow("voller Datenträger")
            << true << QStringLiteral("Auf dem Datenträger ist nicht genügend Speicherplatz frei.");
        QTest::newRow("Ordner im Weg") << false
                                       << QStringLiteral("Ein Ordner namens \"%1\" steht der Sicherung im Weg.");
    }

    void SicherungScheitert()
    {
        QFETCH(bool, VollS);
        QFETCH(QString, Grund);
        QString Ordner = FOrdner->path();
        // Room for the diary and one more file or folder: the backup's folder takes it, the
        // backup finds none, its folder goes again, and the save's new file has the room.
        if (VollS)
            Ordner = Tmpfs::Einhaengen("nr_inodes=3,mode=0700");
        if (Ordner.isEmpty())
            QSKIP("no private mount namespace here");
        const QString Datei = Ordner + QStringLiteral("/Juni.MRV");
        QVERIFY(Gespeichert(Datei));
        if (!VollS) {
            const QString Name = QStringLiteral("Juni %1.MRV").arg(Sicherungsstempel(QFileInfo(Datei).lastModified()));
            QVERIFY(QDir(Ordner).mkpath(QStringLiteral("Sicherungen/") + Name));
            Grund = Grund.arg(Name);
        }
        TMithoeren Ohr;
        Eintippen(QStringLiteral("55"));
        const QString Meldung = QStringLiteral("Gespeichert, aber ohne Sicherung: ") + Grund;
        QCOMPARE(Hinweis(*F), Meldung);
        QCOMPARE(Gehoert().filter(QStringLiteral("Ansage")), QStringList{QStringLiteral("Ansage ") + Meldung});
        QVERIFY(P->Meldungen.isEmpty());
        QCOMPARE(ErsterWert(Datei), QStringLiteral("55"));
        QVERIFY(THauptZugang::Daten(*F).Ident(THauptZugang::SaveDaten(*F)));
        QCOMPARE(Sicherungen(Datei), QStringList{});
        if (VollS) {
            QCOMPARE(QDir(Ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                     QStringList{u"Juni.MRV"_s});
            Tmpfs::Aushaengen(Ordner);
        }
    }

#ifdef Q_OS_LINUX
    // What the user hears when the system fails around a save: a diary that cannot be looked at
    // before its backup, an old backup that cannot be removed, a folder not confirmed on the disk
    // after the new file took its name. Each save holds and is marked as saved.
    void MeldungenUmDieSicherung_data()
    {
        QTest::addColumn<QString>("Fall");
        QTest::addColumn<QString>("Meldung");
        QTest::addColumn<QString>("Fehlerbox");
        QTest::newRow("Tagebuch nicht lesbar")
            << "Stat"
            << "Gespeichert, aber ohne Sicherung: Ein-/Ausgabefehler: Der Datenträger meldet einen Fehler."
            << "";
        QTest::newRow("älteste nicht entfernt")
            << "Unlink"
            << "Gespeichert: Juni.MRV, die älteste Sicherung konnte nicht entfernt werden: Der Zugriff wurde "
               "verweigert: Die Berechtigung fehlt."
            << "";
        QTest::newRow("Ordner nicht bestätigt")
            << "Sync"
            << "Gespeichert: Juni.MRV"
            << "Die Datei \"%1\" wurde gespeichert, aber das System bestätigt nicht, dass sie sicher auf dem "
               "Datenträger steht.\nEin-/Ausgabefehler: Der Datenträger meldet einen Fehler.";
    }
    void MeldungenUmDieSicherung()
    {
        QFETCH(QString, Fall);
        QFETCH(QString, Meldung);
        QFETCH(QString, Fehlerbox);
        const QString Datei = Pfad(QStringLiteral("Juni.MRV"));
        QVERIFY(Gespeichert(Datei));
        TSystemfehler Regel;
        Regel.Ordner = FOrdner->path();
        if (Fall == QLatin1String("Stat")) {
            Regel.StatFehler = EIO;
        } else if (Fall == QLatin1String("Unlink")) {
            // Ten older versions kept already: this save's backup is the eleventh.
            QVERIFY(QDir(FOrdner->path()).mkdir(QStringLiteral("Sicherungen")));
            for (int i = 1; i <= SicherungenJeDatei; ++i)
                QVERIFY(DateiSchreiben(Pfad(QStringLiteral("Sicherungen/Juni 2026-01-%1 10-00-00 +0100.MRV")
                                                .arg(i, 2, 10, QLatin1Char('0'))),
                                       "alt"));
            Regel.Ordner = Sicherungsordner(Datei);
            Regel.UnlinkFehler = EACCES;
        } else {
            Regel.OrdnerSyncFehler = EIO;
        }
        TMithoeren Ohr;
        {
            TSystemfehlerSetzen Setzen(Regel);
            Eintippen(QStringLiteral("56"));
            QVERIFY(TSystemfehlerSetzen::Treffer() > 0);
        }
        QCOMPARE(Hinweis(*F), Meldung);
        QCOMPARE(Gehoert().filter(QStringLiteral("Ansage")), QStringList{QStringLiteral("Ansage ") + Meldung});
        QCOMPARE(P->Texte(TFakePlattform::TArt::Fehler),
                 Fehlerbox.isEmpty() ? QStringList{} : QStringList{Fehlerbox.arg(QDir::toNativeSeparators(Datei))});
        QCOMPARE(ErsterWert(Datei), QStringLiteral("56"));
        QVERIFY(THauptZugang::Daten(*F).Ident(THauptZugang::SaveDaten(*F)));
        if (Fall == QLatin1String("Unlink"))
            QCOMPARE(Sicherungen(Datei).size(), SicherungenJeDatei + 1);
    }
#endif

    // A backup is opened as any diary, from the diary's folder, where the backups' folder lies.
    // Saving it changes that backup alone. Save as offers the diary's own name, so restoring is
    // Enter and the overwrite question; the diary it replaces is kept in turn.
    void SicherungOeffnenUndWiederherstellen()
    {
        const QString Datei = Pfad(QStringLiteral("Juni.MRV"));
        QVERIFY(Gespeichert(Datei));
        Eintippen(QStringLiteral("102"));
        const QByteArray Zweite = DateiLesen(Datei);
        const QString Sicherung = Sicherungen(Datei).value(0);
        QVERIFY(!Sicherung.isEmpty());
        const QString Name = QFileInfo(Sicherung).fileName();

        P->Dateien << Sicherung;
        Taste(Qt::Key_O);
        QCOMPARE(QDir(P->DateiDialoge.last().Ordner).absolutePath(), FOrdner->path());
        QCOMPARE(F->windowTitle(), Name + QStringLiteral(" - Merovan V1.02"));
        QCOMPARE(Feld(*F, 1)->text(), QStringLiteral("11"));

        Eintippen(QStringLiteral("103"));
        QCOMPARE(Hinweis(*F), QStringLiteral("Gespeichert: ") + Name);
        QCOMPARE(ErsterWert(Sicherung), QStringLiteral("103"));
        QCOMPARE(DateiLesen(Datei), Zweite);
        QCOMPARE(Sicherungen(Datei), QStringList{Sicherung});
        QVERIFY(!QFileInfo::exists(Pfad(QStringLiteral("Sicherungen/Sicherungen"))));

        P->Dateien << Datei;
        Taste(Qt::Key_U);
        const TDateiDialog& Dialog = P->DateiDialoge.last();
        QCOMPARE(QDir(Dialog.Ordner).absolutePath(), FOrdner->path());
        QCOMPARE(Dialog.Dateiname, QStringLiteral("Juni.MRV"));
        QVERIFY(Dialog.UeberschreibenFragenS);
        QCOMPARE(F->windowTitle(), QStringLiteral("Juni.MRV - Merovan V1.02"));
        QCOMPARE(Hinweis(*F), QStringLiteral("Gespeichert: Juni.MRV"));
        QCOMPARE(ErsterWert(Datei), QStringLiteral("103"));
        const QStringList Danach = Sicherungen(Datei);
        QCOMPARE(Danach.size(), 2);
        QCOMPARE(DateiLesen(Danach[0]), Zweite);
        QCOMPARE(Danach[1], Sicherung);
        QVERIFY(P->Texte(TFakePlattform::TArt::Fehler).isEmpty());
    }

#ifdef Q_OS_LINUX
    // A save that fails in the data folder takes its backup back, and the folder made for it:
    // with the diary gone, the data folder is removed at the end as before.
    void DatenordnerOhneSicherungen()
    {
        const QString Ordner = DatenOrdner();
        const QString Datei = Ordner + QStringLiteral("Juni.MRV");
        QVERIFY(Gespeichert(Datei));
        {
            TSystemfehlerSetzen Voll({QDir(Ordner).absolutePath(), 0});
            Eintippen(QStringLiteral("7"));
        }
        QCOMPARE(P->Texte(TFakePlattform::TArt::Fehler).size(), 1);
        P->Meldungen.clear();
        QVERIFY(!QFileInfo::exists(Ordner + QStringLiteral("Sicherungen")));
        QVERIFY(QFile::remove(Datei));
        F.reset();
        QVERIFY(!QDir(Ordner).exists());
    }
#endif
};

int main(int argc, char** argv)
{
#ifdef Q_OS_LINUX
    Tmpfs::Vorbereiten();  // before Qt starts any thread
#endif
    TTestHeim Heim;
    QApplication App(argc, argv);
    ProgrammEinrichten();
    TestHauptSicherung Test;
    return QTest::qExec(&Test, argc, argv);
}
#include "TestHauptSicherung.moc"
