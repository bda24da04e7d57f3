#include "Dateizugriff.h"
#include "Sicherung.h"
#include "SicherungSystem.h"
#include "TestDateien.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#ifdef Q_OS_LINUX
#include "Systemfehler.h"
#include "Tmpfs.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace {

const QString VollText = QStringLiteral("Auf dem Datenträger ist nicht genügend Speicherplatz frei.");

// The time of version ANr: 11 December 2026, 17:05:09, and a minute later for each further one.
QDateTime Zeit(int ANr)
{
    return QDateTime(QDate(2026, 12, 11), QTime(17, 5, 9)).addSecs(60 * ANr);
}

// The backup of version ANr, with " (n)" for the n-th of its second.
QString Name(const char* ATagebuch, int ANr, int AZaehler = 1)
{
    return QString::fromUtf8(ATagebuch) + u' ' + Sicherungsstempel(Zeit(ANr))
        + (AZaehler > 1 ? QStringLiteral(" (%1)").arg(AZaehler) : QString()) + QStringLiteral(".MRV");
}

QByteArray Fassung(int ANr)
{
    return QByteArray("MRV01 Fassung ") + QByteArray::number(ANr);
}

// One save as the program makes it: the backup, the safe write, the backup settled.
TSicherung Speichern(const QString& ADatei, const QByteArray& AInhalt, bool* AOkS = nullptr)
{
    TSicherung S(ADatei);
    const bool OkS = DateiErsetzen(ADatei, AInhalt, nullptr);
    S.Abschliessen(OkS);
    if (AOkS)
        *AOkS = OkS;
    return S;
}

// The file names of a diary's backups, and their contents, newest first.
QStringList Namen(const QString& ADatei)
{
    QStringList L;
    for (const QString& S : Sicherungen(ADatei))
        L << QFileInfo(S).fileName();
    return L;
}

QList<QByteArray> Inhalte(const QString& ADatei)
{
    QList<QByteArray> L;
    for (const QString& S : Sicherungen(ADatei))
        L << DateiLesen(S);
    return L;
}

bool ZeitSetzen(const QString& APfad, const QDateTime& AZeit)
{
    QFile Datei(APfad);
    return Datei.open(QIODevice::Append) && Datei.setFileTime(AZeit, QFileDevice::FileModificationTime);
}

// Which file a name stands for, as the backups tell a link from a copy.
TSicherung::TKennung Knoten(const QString& APfad)
{
    Sicherungssystem::TStand Stand;
    return Sicherungssystem::Stand(APfad, Stand) == 0 ? Stand.Kennung : TSicherung::TKennung{};
}

// A first version of the diary, written at version time ANr.
bool Anfangen(const QString& ADatei, const QByteArray& AInhalt, int ANr = 0)
{
    return DateiErsetzen(ADatei, AInhalt, nullptr) && ZeitSetzen(ADatei, Zeit(ANr));
}

#ifdef Q_OS_LINUX
// What stands in the way of a backup, or where it cannot be written.
enum TWeg { InodesVoll, KopieVoll, KopieSchreibgeschuetzt, KeinRecht, OrdnerImWeg, DateiImWeg };
#endif

}

class TestSicherung : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> FOrdner;

    QString Pfad(const QString& AName) const { return FOrdner->filePath(AName); }

private Q_SLOTS:
    void init() { FOrdner = std::make_unique<QTemporaryDir>(); }
    void cleanup() { FOrdner.reset(); }

    // Which file a backup was made of: its name less the time (and number), in the folder above.
    void Original_data()
    {
        QTest::addColumn<QString>("Datei");
        QTest::addColumn<QString>("Original");
        QTest::newRow("Sicherung") << "Sicherungen/Juni 2026-12-11 17-05-09 +0100.MRV"
                                   << "Juni.MRV";
        QTest::newRow("westlich von UTC, zweite") << "Sicherungen/Juni 2026-12-11 17-05-09 -0330 (2).MRV"
                                                  << "Juni.MRV";
        QTest::newRow("ohne Versatz (ältere Fassung)") << "Sicherungen/Juni 2026-12-11 17-05-09.MRV"
                                                       << "Juni.MRV";
        QTest::newRow("zweite derselben Sekunde") << "Sicherungen/Juni 2026-12-11 17-05-09 (2).MRV"
                                                  << "Juni.MRV";
        QTest::newRow("Punkt im Namen") << "Sicherungen/Juni.2026 2026-12-11 17-05-09.MRV"
                                        << "Juni.2026.MRV";
        QTest::newRow("ohne Endung") << "Sicherungen/Juni 2026-12-11 17-05-09"
                                     << "Juni";
        QTest::newRow("Zeit im Namen des Tagebuchs") << "Sicherungen/Juni 2026-01-01 00-00-00 2026-12-11 17-05-09.MRV"
                                                     << "Juni 2026-01-01 00-00-00.MRV";
        QTest::newRow("nicht im Ordner der Sicherungen") << "Juni 2026-12-11 17-05-09.MRV"
                                                         << "";
        QTest::newRow("ohne Zeit") << "Sicherungen/Juni.MRV"
                                   << "";
        QTest::newRow("Zeit ohne Sekunden") << "Sicherungen/Juni 2026-12-11 17-05.MRV"
                                            << "";
    }

    void Original()
    {
        QFETCH(QString, Datei);
        QFETCH(QString, Original);
        QCOMPARE(GesichertesOriginal(Pfad(Datei)), Original.isEmpty() ? QString() : Pfad(Original));
    }

    // Three saves of one diary: the first makes it, the two others keep what they replaced,
    // the very file it was, under its time, beside the diary.
    void ErsetzteFassungBleibt()
    {
        const QString Datei = Pfad(QStringLiteral("Juni.MRV"));
        TSicherung Neu = Speichern(Datei, Fassung(1));
        QCOMPARE(Neu.Datei(), QString());
        QCOMPARE(Neu.Fehler(), QString());
        QVERIFY(!QFileInfo::exists(Sicherungsordner(Datei)));  // nothing was replaced
        QVERIFY(ZeitSetzen(Datei, Zeit(0)));

        const TSicherung::TKennung Ersetzt = Knoten(Datei);
        TSicherung S = Speichern(Datei, Fassung(2));
        QCOMPARE(S.Fehler(), QString());
        QCOMPARE(S.Datei(), Pfad(QStringLiteral("Sicherungen/") + Name("Juni", 0)));
        QCOMPARE(Knoten(S.Datei()), Ersetzt);  // linked, not copied
        QVERIFY(ZeitSetzen(Datei, Zeit(1)));
        Speichern(Datei, Fassung(3));

        QCOMPARE(Namen(Datei), (QStringList{Name("Juni", 1), Name("Juni", 0)}));
        QCOMPARE(Inhalte(Datei), (QList<QByteArray>{Fassung(2), Fassung(1)}));
        QCOMPARE(DateiLesen(Datei), Fassung(3));
        QCOMPARE(Alles(Sicherungsordner(Datei)).size(), 2);
    }

    // The newest ten per diary; another diary's backups and the user's own files stay, what a
    // killed copy left goes.
    void ZehnJeTagebuch()
    {
        const QString Datei = Pfad(QStringLiteral("Juni.MRV"));
        QVERIFY(QDir(FOrdner->path()).mkdir(QStringLiteral("Sicherungen")));
        const QStringList Fremde{
            Name("Juli", 0), Name("Juni", 0).replace(QStringLiteral(".MRV"), QStringLiteral(".txt")), u"Notiz.txt"_s};
        for (const QString& F : Fremde)
            QVERIFY(DateiSchreiben(Pfad(QStringLiteral("Sicherungen/") + F), "fremd"));
        const QString Rest
            = Pfad(QStringLiteral("Sicherungen/.") + Name("Juni", -5) + QStringLiteral(".merovan-AbC123"));
        QVERIFY(DateiSchreiben(Rest, "halb"));

        QVERIFY(Anfangen(Datei, Fassung(0)));
        for (int i = 1; i <= 11; ++i) {
            Speichern(Datei, Fassung(i));
            QVERIFY(ZeitSetzen(Datei, Zeit(i)));
        }
        // Eleven versions replaced: the oldest is gone.
        QStringList Erwartet;
        QList<QByteArray> Inhalt;
        for (int i = 10; i >= 1; --i) {
            Erwartet << Name("Juni", i);
            Inhalt << Fassung(i);
        }
        QCOMPARE(Namen(Datei), Erwartet);
        QCOMPARE(Inhalte(Datei), Inhalt);
        for (const QString& F : Fremde)
            QCOMPARE(DateiLesen(Pfad(QStringLiteral("Sicherungen/") + F)), QByteArray("fremd"));
        QVERIFY(!QFileInfo::exists(Rest));

        // A version older than all the kept ones is still the one the user replaced last: it
        // stays, the oldest other goes.
        QVERIFY(ZeitSetzen(Datei, Zeit(-100)));
        TSicherung S = Speichern(Datei, Fassung(12));
        Erwartet.removeLast();
        Erwartet << Name("Juni", -100);
        QCOMPARE(Namen(Datei), Erwartet);
        QCOMPARE(S.Datei(), Pfad(QStringLiteral("Sicherungen/") + Name("Juni", -100)));
        QCOMPARE(DateiLesen(S.Datei()), Fassung(11));
    }

    // Two versions written in the same second both stay; a backup a killed save made already
    // is not made twice.
    void GleicheSekunde()
    {
        const QString Datei = Pfad(QStringLiteral("Juni.MRV"));
        QVERIFY(Anfangen(Datei, Fassung(1)));
        {
            TSicherung Getoetet(Datei);
        }  // killed after its backup, before its save
        Speichern(Datei, Fassung(2));
        QCOMPARE(Namen(Datei), QStringList{Name("Juni", 0)});
        QVERIFY(ZeitSetzen(Datei, Zeit(0)));
        Speichern(Datei, Fassung(3));
        QCOMPARE(Namen(Datei), (QStringList{Name("Juni", 0, 2), Name("Juni", 0)}));
        QCOMPARE(Inhalte(Datei), (QList<QByteArray>{Fassung(2), Fassung(1)}));
    }

    // The night the clocks go back: versions of 02:05 to 02:45 summer time, then of 02:01 and
    // 02:10 winter time, the newest. The ten newest versions stay, whatever their names sort as.
    void ZeitumstellungBehaeltNeueste()
    {
        const QDateTime Sommer(QDate(2026, 10, 25), QTime(0, 5), Qt::UTC);  // 02:05 summer time
        const QDateTime Winter(QDate(2026, 10, 25), QTime(1, 1), Qt::UTC);  // 02:01 winter time
        if (Sommer.toLocalTime().offsetFromUtc() == Winter.toLocalTime().offsetFromUtc())
            QSKIP("the system's time zone keeps its clocks that night");
        QList<QDateTime> Zeiten;
        for (int i = 0; i <= 10; ++i)
            Zeiten << Sommer.addSecs(240 * i);
        Zeiten << Winter << Winter.addSecs(540);
        const QString Datei = Pfad(QStringLiteral("Juni.MRV"));
        QVERIFY(DateiErsetzen(Datei, Fassung(0), nullptr));
        for (int i = 0; i < Zeiten.size(); ++i) {
            QVERIFY(ZeitSetzen(Datei, Zeiten[i]));
            Speichern(Datei, Fassung(i + 1));
        }
        QList<QByteArray> Erwartet;
        for (int i = 12; i >= 3; --i)
            Erwartet << Fassung(i);
        QCOMPARE(Inhalte(Datei), Erwartet);
        // Still a name a person reads: the local time and its offset.
        QCOMPARE(Namen(Datei).at(1),
                 QStringLiteral("Juni ") + Sicherungsstempel(Winter.toLocalTime()) + QStringLiteral(".MRV"));
        QVERIFY(Namen(Datei).at(2).contains(QStringLiteral(" 02-45-00 ")));
    }

    // Thirteen saves in one second: each backup sorts as newer than the one before, also once the
    // oldest of that second have been removed.
    void VieleInEinerSekunde()
    {
        const QString Datei = Pfad(QStringLiteral("Juni.MRV"));
        QVERIFY(Anfangen(Datei, Fassung(0)));
        for (int i = 1; i <= 13; ++i) {
            Speichern(Datei, Fassung(i));
            QVERIFY(ZeitSetzen(Datei, Zeit(0)));
        }
        QList<QByteArray> Erwartet;
        for (int i = 12; i >= 3; --i)
            Erwartet << Fassung(i);
        QCOMPARE(Inhalte(Datei), Erwartet);
        QCOMPARE(Namen(Datei).first(), Name("Juni", 0, 13));
    }

    // A backup kept under a name of an older version of the program (local time, no offset) is
    // ordered by the time it names.
    void AlterNameOhneVersatz()
    {
        const QString Datei = Pfad(QStringLiteral("Juni.MRV"));
        QVERIFY(QDir(FOrdner->path()).mkdir(QStringLiteral("Sicherungen")));
        const QString Alt
            = QStringLiteral("Juni ") + Zeit(5).toString(QStringLiteral("yyyy-MM-dd HH-mm-ss")) + u".MRV"_s;
        QVERIFY(DateiSchreiben(Pfad(QStringLiteral("Sicherungen/") + Alt), "alt"));
        QVERIFY(Anfangen(Datei, Fassung(0), 0));
        Speichern(Datei, Fassung(1));
        QVERIFY(ZeitSetzen(Datei, Zeit(9)));
        Speichern(Datei, Fassung(2));
        QCOMPARE(Namen(Datei), (QStringList{Name("Juni", 9), Alt, Name("Juni", 0)}));
    }

#ifdef Q_OS_LINUX
    // What goes wrong around the backup is said, and only what is true: a diary that cannot be
    // looked at, an existing folder that cannot, a copy whose folder the system did not confirm
    // (a copy made all the same), an old backup that cannot be removed.
    void FehlerUmDieSicherung_data()
    {
        QTest::addColumn<QString>("Fall");
        QTest::addColumn<QString>("Grund");
        QTest::addColumn<bool>("GesichertS");
        const QString Ea = QStringLiteral("Ein-/Ausgabefehler: Der Datenträger meldet einen Fehler.");
        QTest::newRow("Tagebuch nicht lesbar") << "Tagebuch" << Ea << false;
        QTest::newRow("Ordner nicht lesbar") << "Ordner" << Ea << false;
        QTest::newRow("Kopie, Ordner nicht bestätigt") << "Kopie" << QString() << true;
    }
    void FehlerUmDieSicherung()
    {
        QFETCH(QString, Fall);
        QFETCH(QString, Grund);
        QFETCH(bool, GesichertS);
        const QString Datei = Pfad(QStringLiteral("Juni.MRV"));
        const QString Ordner = Sicherungsordner(Datei);
        QVERIFY(Anfangen(Datei, Fassung(1)));
        TSystemfehler Regel;
        QString Eigenes;
        if (Fall == QLatin1String("Tagebuch")) {
            Regel = {FOrdner->path(), -1, 0, 0, EIO};
        } else if (Fall == QLatin1String("Ordner")) {
            QVERIFY(QDir().mkdir(Ordner));
            Regel = {Ordner, -1, 0, 0, EIO};
        } else {
            Eigenes = Tmpfs::Einhaengen("size=64k,mode=0700");
            if (Eigenes.isEmpty())
                QSKIP("no private mount namespace here");
            QVERIFY(QFile::link(Eigenes, Ordner));
            Regel.Ordner = Eigenes;
            Regel.OrdnerSyncFehler = EIO;
        }
        bool OkS = false;
        int Treffer = 0;
        TSicherung S = [&] {
            TSystemfehlerSetzen Setzen(Regel);
            TSicherung Gemacht(Datei);
            OkS = DateiErsetzen(Datei, Fassung(2), nullptr);
            Gemacht.Abschliessen(OkS);
            Treffer = TSystemfehlerSetzen::Treffer();
            return Gemacht;
        }();
        QVERIFY(Treffer > 0);  // the fault was really caused
        QVERIFY(OkS);
        QCOMPARE(S.Fehler(), Grund);
        QCOMPARE(!S.Datei().isEmpty(), GesichertS);
        QCOMPARE(Inhalte(Datei), GesichertS ? QList<QByteArray>{Fassung(1)} : QList<QByteArray>{});
        if (!Eigenes.isEmpty())
            Tmpfs::Aushaengen(Eigenes);
    }

    // The eleventh backup cannot remove the oldest: the save holds, and the reason is told.
    void AeltesteNichtEntfernt()
    {
        const QString Datei = Pfad(QStringLiteral("Juni.MRV"));
        QVERIFY(Anfangen(Datei, Fassung(0)));
        for (int i = 1; i <= 10; ++i) {
            Speichern(Datei, Fassung(i));
            QVERIFY(ZeitSetzen(Datei, Zeit(i)));
        }
        TSystemfehler Regel;
        Regel.Ordner = Sicherungsordner(Datei);
        Regel.UnlinkFehler = EACCES;
        bool OkS = false;
        TSicherung S = [&] {
            TSystemfehlerSetzen Setzen(Regel);
            return Speichern(Datei, Fassung(11), &OkS);
        }();
        QVERIFY(OkS);
        QCOMPARE(S.Fehler(), QString());
        QCOMPARE(S.Entfernfehler(), QStringLiteral("Der Zugriff wurde verweigert: Die Berechtigung fehlt."));
        QCOMPARE(Sicherungen(Datei).size(), 11);
        // The next save, unhindered, removes it.
        TSicherung Danach = Speichern(Datei, Fassung(12));
        QCOMPARE(Danach.Entfernfehler(), QString());
        QCOMPARE(Sicherungen(Datei).size(), SicherungenJeDatei);
    }

    // A backup that cannot be made: the diary is saved all the same, and the reason is told.
    void SicherungScheitert_data()
    {
        QTest::addColumn<int>("Weg");
        QTest::addColumn<QString>("Grund");
        QTest::newRow("Datenträger voll") << int(InodesVoll) << VollText;
        QTest::newRow("Sicherungen auf einem vollen Datenträger") << int(KopieVoll) << VollText;
        QTest::newRow("Sicherungen auf einem schreibgeschützten Datenträger")
            << int(KopieSchreibgeschuetzt) << QStringLiteral("Der Datenträger ist schreibgeschützt.");
        QTest::newRow("keine Berechtigung")
            << int(KeinRecht) << QStringLiteral("Der Zugriff wurde verweigert: Die Berechtigung fehlt.");
        QTest::newRow("Ordner im Weg") << int(
            OrdnerImWeg) << QStringLiteral("Ein Ordner namens \"%1\" steht der Sicherung im Weg.").arg(Name("Juni", 0));
        QTest::newRow("Datei im Weg") << int(DateiImWeg)
                                      << QStringLiteral("Eine Datei namens \"Sicherungen\" steht dem Ordner im Weg.");
    }

    void SicherungScheitert()
    {
        QFETCH(int, Weg);
        QFETCH(QString, Grund);
        QString Ordner = FOrdner->path();
        const QString Sicherungen = Ordner + QStringLiteral("/Sicherungen");
        QString Eigenes;  // a file system of this row's own
        switch (Weg) {
        case InodesVoll:
            // Room for the root and the diary, and one more file or folder.
            Ordner = Eigenes = Tmpfs::Einhaengen("nr_inodes=3,mode=0700");
            break;
        case KopieVoll:
            Eigenes = Tmpfs::Einhaengen("size=4k,mode=0700");
            break;
        case KopieSchreibgeschuetzt:
            Eigenes = Tmpfs::Einhaengen("size=64k,mode=0700", MS_RDONLY);
            break;
        case KeinRecht:
            QVERIFY(QDir().mkdir(Sicherungen));
            QVERIFY(QFile::setPermissions(Sicherungen, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
            // Root, and a test in a user namespace of its own, may write there all the same.
            if (DateiSchreiben(Sicherungen + QStringLiteral("/Probe"), "x"))
                QSKIP("permissions are not enforced for this test");
            break;
        case OrdnerImWeg:
            QVERIFY(QDir().mkpath(Sicherungen + u'/' + Name("Juni", 0)));
            break;
        case DateiImWeg:
            QVERIFY(DateiSchreiben(Sicherungen, "meins"));
            break;
        }
        if (Weg <= KopieSchreibgeschuetzt && Eigenes.isEmpty())
            QSKIP("no private mount namespace here");
        if (Weg == KopieVoll)
            QVERIFY(DateiSchreiben(Eigenes + QStringLiteral("/voll"), "x"));  // its only page
        // The backups' folder on the other disk: the link cannot cross, the copy finds no room.
        if (Weg == KopieVoll || Weg == KopieSchreibgeschuetzt)
            QVERIFY(QFile::link(Eigenes, Sicherungen));
        const QString Datei = Ordner + QStringLiteral("/Juni.MRV");
        QVERIFY(Anfangen(Datei, Fassung(1)));

        bool OkS = false;
        TSicherung S = Speichern(Datei, Fassung(2), &OkS);
        QVERIFY(OkS);
        QCOMPARE(DateiLesen(Datei), Fassung(2));
        QCOMPARE(S.Datei(), QString());
        QCOMPARE(S.Fehler(), Grund);
        QCOMPARE(Namen(Datei), QStringList{});
        if (Weg == InodesVoll)
            QCOMPARE(Alles(Ordner), QStringList{u"Juni.MRV"_s});  // no folder left for the backup
        if (Weg == KopieVoll)
            QCOMPARE(Alles(Eigenes), QStringList{u"voll"_s});  // nor half a copy
        if (Weg == KeinRecht)
            QVERIFY(QFile::setPermissions(Sicherungen,
                                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        if (!Eigenes.isEmpty())
            Tmpfs::Aushaengen(Eigenes);
    }

    // A save that fails leaves no new backup behind that would push out an older one.
    void SpeichernScheitert_data()
    {
        QTest::addColumn<bool>("ZehnS");
        QTest::addColumn<bool>("ErsetztS");
        QTest::newRow("zehn Sicherungen da") << true << false;
        QTest::newRow("noch keine Sicherung") << false << false;
        // As when the folder's sync fails after the rename: the old file is replaced after all.
        QTest::newRow("Fehler nach dem Ersetzen") << true << true;
    }

    void SpeichernScheitert()
    {
        QFETCH(bool, ZehnS);
        QFETCH(bool, ErsetztS);
        const QString Datei = Pfad(QStringLiteral("Juni.MRV"));
        QVERIFY(Anfangen(Datei, Fassung(0)));
        for (int i = 1; ZehnS && i <= 10; ++i) {
            Speichern(Datei, Fassung(i));
            QVERIFY(ZeitSetzen(Datei, Zeit(i)));
        }
        const QStringList Vorher = Namen(Datei);
        const QByteArray Alt = DateiLesen(Datei);

        TSicherung S(Datei);
        QCOMPARE(S.Datei(), Pfad(QStringLiteral("Sicherungen/") + Name("Juni", ZehnS ? 10 : 0)));
        bool OkS = false;
        if (ErsetztS) {
            QVERIFY(DateiErsetzen(Datei, Fassung(99), nullptr));
        } else {
            TSystemfehlerSetzen Voll({FOrdner->path(), 0});
            OkS = DateiErsetzen(Datei, Fassung(99), nullptr);
            QVERIFY(TSystemfehlerSetzen::Treffer() > 0);
        }
        QVERIFY(!OkS);
        S.Abschliessen(OkS);
        if (ErsetztS) {
            QCOMPARE(Namen(Datei).size(), 10);
            QCOMPARE(Namen(Datei).first(), Name("Juni", 10));
            QCOMPARE(Inhalte(Datei).first(), Alt);
            QVERIFY(!Namen(Datei).contains(Name("Juni", 0)));
        } else {
            QCOMPARE(DateiLesen(Datei), Alt);
            QCOMPARE(S.Datei(), QString());
            QCOMPARE(Namen(Datei), Vorher);
            QCOMPARE(QFileInfo::exists(Sicherungsordner(Datei)), ZehnS);  // an empty one would keep the data folder
        }
    }

    // Saving a backup changes that backup and keeps no backups of it. A diary that merely lies in
    // a folder of that name is no backup.
    void SicherungOhneSicherung()
    {
        const QString Datei = Pfad(QStringLiteral("Juni.MRV"));
        QVERIFY(Anfangen(Datei, Fassung(1)));
        Speichern(Datei, Fassung(2));
        const QString Sicherung = Sicherungen(Datei).value(0);
        QVERIFY(ZeitSetzen(Sicherung, Zeit(1)));
        TSicherung S = Speichern(Sicherung, Fassung(3));
        QCOMPARE(S.Datei(), QString());
        QCOMPARE(S.Fehler(), QString());
        QCOMPARE(DateiLesen(Sicherung), Fassung(3));
        QCOMPARE(DateiLesen(Datei), Fassung(2));
        QCOMPARE(Alles(Sicherungsordner(Datei)), QStringList{QFileInfo(Sicherung).fileName()});

        const QString Eigenes = Pfad(QStringLiteral("Sicherungen/Mai.MRV"));
        QVERIFY(Anfangen(Eigenes, Fassung(4)));
        Speichern(Eigenes, Fassung(5));
        QCOMPARE(Inhalte(Eigenes), QList<QByteArray>{Fassung(4)});
        QCOMPARE(Sicherungsordner(Eigenes), Pfad(QStringLiteral("Sicherungen/Sicherungen")));
    }

    // A diary that is a symbolic link: the file it points to is kept, beside the link.
    void VerknuepftesTagebuch()
    {
        QVERIFY(QDir(FOrdner->path()).mkdir(QStringLiteral("echt")));
        const QString Echt = Pfad(QStringLiteral("echt/Juni.MRV"));
        const QString Datei = Pfad(QStringLiteral("Juni.MRV"));
        QVERIFY(Anfangen(Echt, Fassung(1)));
        QVERIFY(QFile::link(Echt, Datei));
        Speichern(Datei, Fassung(2));
        QCOMPARE(Inhalte(Datei), QList<QByteArray>{Fassung(1)});
        QVERIFY(QFileInfo(Datei).isSymLink());
        QCOMPARE(DateiLesen(Echt), Fassung(2));
    }

    // Saves of a large diary killed at random moments: the diary is one of its two versions,
    // every backup is whole, and the next save leaves ten at most and nothing half written.
    void KillWaehrendDesSpeicherns_data()
    {
        QTest::addColumn<bool>("KopieS");
        QTest::newRow("verknüpft") << false;
        QTest::newRow("kopiert auf einen anderen Datenträger") << true;
    }

    void KillWaehrendDesSpeicherns()
    {
        QFETCH(bool, KopieS);
        const QString Datei = Pfad(QStringLiteral("Tagebuch.MRV"));
        QString Eigenes;
        if (KopieS) {
            Eigenes = Tmpfs::Einhaengen("size=256m,mode=0700");
            if (Eigenes.isEmpty())
                QSKIP("no private mount namespace here");
            QVERIFY(QFile::link(Eigenes, Sicherungsordner(Datei)));
        }
        const QStringList Argumente{Datei, QStringLiteral("3000")};
        QRandomGenerator Zufall(26);
        QByteArray A, B;
        for (int Kill = 0; Kill < 12; ++Kill) {
            QFile::remove(Datei + QStringLiteral(".bereit"));
            QProcess P;
            P.start(QStringLiteral(MEROVAN_DAUERSICHERN), Argumente);
            QVERIFY(P.waitForStarted());
            QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(Datei + QStringLiteral(".bereit")), 30000);
            A = DateiLesen(Datei + QStringLiteral(".a"));
            B = DateiLesen(Datei + QStringLiteral(".b"));
            QTest::qSleep(int(Zufall.bounded(80)));
            P.kill();
            QVERIFY(P.waitForFinished());
            QCOMPARE(P.exitStatus(), QProcess::CrashExit);  // killed while saving, not ended on its own
            const QByteArray Jetzt = DateiLesen(Datei);
            QVERIFY2(Jetzt == A || Jetzt == B, qPrintable(QStringLiteral("kill %1").arg(Kill)));
            for (const QString& S : Sicherungen(Datei)) {
                const QByteArray Inhalt = DateiLesen(S);
                QVERIFY2(Inhalt == A || Inhalt == B, qPrintable(QStringLiteral("kill %1: %2").arg(Kill).arg(S)));
            }
        }
        QVERIFY(!Sicherungen(Datei).isEmpty());
        QProcess Naechste;
        Naechste.start(QStringLiteral(MEROVAN_DAUERSICHERN), Argumente + QStringList{QStringLiteral("1")});
        QVERIFY(Naechste.waitForFinished(60000));
        QCOMPARE(Naechste.exitCode(), 0);
        QVERIFY(Sicherungen(Datei).size() <= SicherungenJeDatei);
        QCOMPARE(Alles(Sicherungsordner(Datei)).size(), Sicherungen(Datei).size());
        if (KopieS)
            Tmpfs::Aushaengen(Eigenes);
    }
#endif
};

int main(int argc, char** argv)
{
#ifdef Q_OS_LINUX
    Tmpfs::Vorbereiten();  // before Qt starts any thread
    // A zone whose clocks go back in the autumn, whatever the machine's.
    qputenv("TZ", "Europe/Berlin");
#endif
    QCoreApplication App(argc, argv);
    TestSicherung Test;
    return QTest::qExec(&Test, argc, argv);
}
#include "TestSicherung.moc"
