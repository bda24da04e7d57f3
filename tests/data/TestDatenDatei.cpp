#include "Dateizugriff.h"
#include "LuUtils.h"
#include "TDaten.h"
#include "Tagebuecher.h"
#include "TestDateien.h"

#ifdef Q_OS_LINUX
#include "Systemfehler.h"
#include "Tmpfs.h"
#endif

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <utility>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#ifdef Q_OS_WIN
#include <windows.h>
#endif

using namespace Qt::StringLiterals;

namespace {

QByteArray Hex(const char* AHex)
{
    return QByteArray::fromHex(AHex);
}

// The small example: fields X and Y, day 42005, no comment, one entry 5 and 7.
const char* Beispiel37 = "00054D5256303100 06580D0A590D0A 01000000 150000A4 0000 01000000 0006350D0A370D0A";
const char* Leer13 = "00054D52563031 0000 00000000";

QByteArray Bytes(const TDaten& D)
{
    QByteArray A;
    if (!D.SaveToBytes(A))
        qFatal("SaveToBytes failed");
    return A;
}

TDaten Vielfalt()
{
    TDaten D;
    D.Felder = QStringList{u"Blutzucker"_s, u"Insulin"_s, u"Brot"_s};
    for (int i = 0; i < 40; ++i) {
        TTag T(42005 + 3 * i);
        T.Kommentar = i % 3 ? QString() : QStringLiteral("Kommentar %1\r\nmit ä ß\r\n").arg(i);
        for (int k = 0; k < i % 4; ++k)
            T.Add(QStringList{QString::number(100 + i), QString::number(k), QString()});
        D.Add(T);
    }
    return D;
}

// A diary of about AKiB kilobytes, one day per KiB: Add pads every day again, so many
// small days would make the fixture quadratic.
[[maybe_unused]] TDaten Gross(int AKiB)
{
    TDaten D;
    D.Felder = QStringList{u"Blutzucker"_s, u"Insulin"_s};
    for (int i = 0; i < AKiB; ++i) {
        TTag T(42005 + i);
        T.Kommentar = QString(1000, QChar(u'a' + i % 26));
        T.Add(QStringList{QString::number(100 + i % 200), QStringLiteral("8")});
        D.Add(T);
    }
    return D;
}

// The file names in a folder, hidden ones included: a left temporary file shows here.
[[maybe_unused]] QStringList Namen(const QString& AOrdner)
{
    return QDir(AOrdner).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

const QString VollText = QStringLiteral("Auf dem Datenträger ist nicht genügend Speicherplatz frei.");

}

class TestDatenDatei : public QObject {
    Q_OBJECT

    QTemporaryDir FOrdner;
    QString Pfad(const char* AName) const { return FOrdner.filePath(QString::fromLatin1(AName)); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(FOrdner.isValid());
        DatumsnamenAnpassen();
    }

    void Ganzzahlen_data()
    {
        QTest::addColumn<int>("Wert");
        QTest::addColumn<QByteArray>("Bytes");
        QTest::newRow("1") << 1 << Hex("01000000");
        QTest::newRow("300") << 300 << Hex("2C000001");
        QTest::newRow("42005") << 42005 << Hex("150000A4");
        QTest::newRow("-1") << -1 << Hex("FFFFFFFF");
        QTest::newRow("01020304") << 0x01020304 << Hex("04010203");
    }
    void Ganzzahlen()
    {
        QFETCH(int, Wert);
        QFETCH(QByteArray, Bytes);
        TDaten D;
        D.Add(TTag(Wert));
        const QByteArray A = ::Bytes(D);
        QCOMPARE(A.mid(13, 4), Bytes);  // the day's date follows magic, empty names and count
        TDaten L;
        QVERIFY(L.LoadFromBytes(A));
        QCOMPARE(L.Tag(0).Datum, Wert);
    }

    void BeispielUndLeer()
    {
        const TDaten D = GleicheTage(1, {u"X"_s, u"Y"_s}, {u"5"_s, u"7"_s});
        QCOMPARE(Bytes(D), Hex(Beispiel37));
        QCOMPARE(Bytes(D).size(), 37);
        QCOMPARE(Bytes(TDaten()), Hex(Leer13));

        TDaten L;
        QVERIFY(L.LoadFromBytes(Hex(Beispiel37)));
        QVERIFY(L.Ident(D));
        QVERIFY(L.LoadFromBytes(Hex(Leer13)));
        QCOMPARE(L.Count(), 0);
        QVERIFY(L.Felder.isEmpty());
    }

    void ZeichenUndGrenzen()
    {
        TDaten D;
        D.Felder = QStringList{u"Wert"_s, u"Leer"_s};
        TTag T(42005);
        T.Kommentar = QString(65535, u'k');
        T.Add(QStringList{QStringLiteral("ä€"), QString()});
        T.Add(QStringList{u"1"_s, u"2"_s, u"3"_s});  // a surplus line, as after removing a field name
        D.Add(T);
        D.Add(TTag(42006));  // no entries
        const QByteArray A = Bytes(D);
        QVERIFY(A.contains(Hex("FFFF") + QByteArray(65535, 'k')));
        QVERIFY(A.contains(Hex("0006") + "\xE4?\r\n\r\n"));
        QVERIFY(A.contains(Hex("0006") + "1\r\n2\r\n"));
        QVERIFY(A.endsWith(Hex("160000A4 0000 00000000")));

        const QString Datei = Pfad("grenzen.mrv");
        QVERIFY(D.SaveToFile(Datei));
        QCOMPARE(D.Tag(0).TagDaten()[1], (QStringList{u"1"_s, u"2"_s}));  // trimmed in memory too
        TDaten L;
        QVERIFY(L.LoadFromFile(Datei));
        QCOMPARE(L.Tag(0).Kommentar.size(), 65535);
        QCOMPARE(L.Tag(0).TagDaten()[0], (QStringList{QStringLiteral("ä?"), QString()}));
        QCOMPARE(L.Tag(1).Count(), 0);
    }

    void RundlaufIstBytegleich()
    {
        TDaten D = Vielfalt();
        D.Tag(5).Datum = 42000;  // out of order: the file keeps the order
        const QByteArray A = Bytes(D);
        TDaten L;
        QVERIFY(L.LoadFromBytes(A));
        QCOMPARE(L.Tag(5).Datum, 42000);
        QCOMPARE(Bytes(L), A);
        QVERIFY(L.Ident(D));
    }

    void MehrereBloecke()
    {
        // A second block: its field names replace the first ones, its days are appended,
        // and every day is padded to the new names.
        const QByteArray A
            = Hex(Beispiel37) + Hex("0009 410D0A420D0A430D0A 01000000 160000A4 0000 01000000 0003390D0A");
        TDaten L;
        QVERIFY(L.LoadFromBytes(A));
        QCOMPARE(L.Felder, (QStringList{u"A"_s, u"B"_s, u"C"_s}));
        QCOMPARE(L.Count(), 2);
        QCOMPARE(L.Tag(0).TagDaten()[0], (QStringList{u"5"_s, u"7"_s, u""_s}));
        QCOMPARE(L.Tag(1).TagDaten()[0], (QStringList{u"9"_s, u""_s, u""_s}));
        // A last block without days still leaves every entry a line for each name.
        QVERIFY(L.LoadFromBytes(Hex(Beispiel37) + Hex("0009 410D0A420D0A430D0A 00000000")));
        QCOMPARE(L.Tag(0).TagDaten()[0], (QStringList{u"5"_s, u"7"_s, u""_s}));
        // A negative count reads no days, and no entries; saved, it is 0.
        QVERIFY(L.LoadFromBytes(Hex("00054D52563031 0000 FFFFFFFF")));
        QCOMPARE(L.Count(), 0);
        QVERIFY(L.LoadFromBytes(Hex("00054D52563031 0000 01000000 150000A4 0000 FFFFFFFF")));
        QCOMPARE(L.Tag(0).Count(), 0);
        QCOMPARE(Bytes(L), Hex("00054D52563031 0000 01000000 150000A4 0000 00000000"));
    }

    // A loaded day reads its entries from the file's bytes; turned into lists of its own it
    // must read, compare, pad, trim, report and save exactly alike, whatever the texts hold.
    void GeladeneTageWieEntpackte_data()
    {
        QTest::addColumn<QByteArray>("Text");
        QTest::addColumn<QStringList>("Zeilen");  // with the two field names' padding
        QTest::newRow("wie gespeichert") << QByteArray("5\r\n7\r\n") << QStringList{u"5"_s, u"7"_s};
        QTest::newRow("leer") << QByteArray() << QStringList{u""_s, u""_s};
        QTest::newRow("leere Zeilen") << QByteArray("\r\n\r\n\r\n") << QStringList{u""_s, u""_s, u""_s};
        QTest::newRow("zu viele") << QByteArray("1\r\n2\r\n3\r\n4\r\n") << QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s};
        QTest::newRow("zu wenige") << QByteArray("1\r\n") << QStringList{u"1"_s, u""_s};
        QTest::newRow("einzelnes LF, kein Schluss") << QByteArray("5\n7") << QStringList{u"5"_s, u"7"_s};
        QTest::newRow("einzelnes CR") << QByteArray("5\r7\r\n") << QStringList{u"5"_s, u"7"_s};
        QTest::newRow("LF CR") << QByteArray("5\n\r7\r\n") << QStringList{u"5"_s, u""_s, u"7"_s};
        QTest::newRow("NUL beendet") << QByteArray("a\r\nb\0c\r\n", 8) << QStringList{u"a"_s, u"b"_s};
        QTest::newRow("Latin-1") << QByteArray("\xE4\r\n\xFF\r\n")
                                 << QStringList{QStringLiteral("ä"), QStringLiteral("ÿ")};
        QTest::newRow("Seitenvorschub") << QByteArray("a\fb\r\n") << QStringList{u"a\fb"_s, u""_s};
    }
    // Fields X and Y; a day with a comment, the entry AText between two plain ones; and a day
    // with that entry alone.
    static QByteArray MitEintrag(const QByteArray& AText)
    {
        QByteArray A = Hex("00054D52563031 0006580D0A590D0A 02000000 150000A4 0003 4B6F6D 03000000");
        const auto Anfuegen = [&A](const QByteArray& E) {
            A.append(char(E.size() >> 8));
            A.append(char(E.size() & 0xFF));
            A.append(E);
        };
        for (const QByteArray& E : {QByteArray("1\r\n2\r\n"), AText, QByteArray("3\r\n4\r\n")})
            Anfuegen(E);
        A += Hex("160000A4 0000 01000000");
        Anfuegen(AText);
        return A;
    }
    void GeladeneTageWieEntpackte()
    {
        QFETCH(QByteArray, Text);
        QFETCH(QStringList, Zeilen);
        const QByteArray A = MitEintrag(Text);
        TDaten Geladen;
        QVERIFY(Geladen.LoadFromBytes(A));
        TDaten Entpackt(Geladen);
        for (int i = 0; i < Entpackt.Count(); ++i)
            Entpackt.Tag(i).TagDaten();
        const TTagDaten Erwartet{{u"1"_s, u"2"_s}, Zeilen, {u"3"_s, u"4"_s}};
        QCOMPARE(Geladen.Tag(0).Eintraege(), Erwartet);
        QCOMPARE(Geladen.Tag(0).Eintrag(1), Zeilen);
        QCOMPARE(Geladen.Tag(1).Eintrag(0), Zeilen);
        QCOMPARE(Entpackt.Tag(0).TagDaten(), Erwartet);
        QVERIFY(Geladen.Ident(Entpackt));
        QVERIFY(Entpackt.Ident(Geladen));
        QCOMPARE(Geladen.TabellenStr(), Entpackt.TabellenStr());
        QCOMPARE(Bytes(Geladen), Bytes(Entpackt));
        // A text as a save writes it comes back byte for byte.
        if (QTest::currentDataTag() == QByteArrayLiteral("wie gespeichert"))
            QCOMPARE(Bytes(Geladen), A);

        // Padding and trimming, in both orders, change both alike.
        for (const auto& [Min, Max] : {std::pair{4, 1}, {1, 3}, {0, 0}, {5, 9}}) {
            TDaten G(Geladen);
            TDaten E(Entpackt);
            G.MinTagDaten(Min);
            E.MinTagDaten(Min);
            QCOMPARE(G.Tag(0).Eintraege(), E.Tag(0).TagDaten());
            G.MaxTagDaten(Max);
            E.MaxTagDaten(Max);
            QCOMPARE(G.Tag(0).Eintraege(), E.Tag(0).TagDaten());
            QVERIFY(G.Ident(E));
            QCOMPARE(G.TabellenStr(), E.TabellenStr());
            QCOMPARE(Bytes(G), Bytes(E));
            G.MinTagDaten(Max + 1);
            QVERIFY(!G.Ident(E));
            QVERIFY(!G.Ident(Geladen));
            E.MinTagDaten(Max + 1);
            QCOMPARE(G.Tag(1).Eintraege(), E.Tag(1).TagDaten());
            QVERIFY(G.Ident(E));
            QCOMPARE(Bytes(G), Bytes(E));
        }

        // A change to a copy leaves the loaded day as it was; the copy no longer counts as equal.
        TDaten Kopie(Geladen);
        QVERIFY(Kopie.Ident(Geladen));
        Kopie.Tag(0).TagDaten()[1][0] = QStringLiteral("neu");
        QCOMPARE(Geladen.Tag(0).Eintrag(1), Zeilen);
        QVERIFY(!Kopie.Ident(Geladen));
        Kopie.Tag(0).TagDaten()[1] = Zeilen;
        QVERIFY(Kopie.Ident(Geladen));
        Kopie.Tag(0).Kommentar += u' ';
        QVERIFY(!Kopie.Ident(Geladen));
        Kopie.Tag(0).Kommentar.chop(1);
        Kopie.Tag(0).Datum += 1;
        QVERIFY(!Kopie.Ident(Geladen));
        Kopie.Tag(0).Datum -= 1;
        QVERIFY(Kopie.Ident(Geladen));
        QCOMPARE(Bytes(Kopie), Bytes(Geladen));
    }

    // A loaded day's lines are counted when it is first read or saved, in each copy: a day
    // saved, trimmed or copied before any read comes out as one read first.
    void GeladeneTageUngelesen_data() { GeladeneTageWieEntpackte_data(); }
    void GeladeneTageUngelesen()
    {
        QFETCH(QByteArray, Text);
        QFETCH(QStringList, Zeilen);
        const QByteArray A = MitEintrag(Text);
        TDaten Gelesen;
        QVERIFY(Gelesen.LoadFromBytes(A));
        QCOMPARE(Gelesen.Tag(0).Eintrag(1), Zeilen);
        const QByteArray Erwartet = Bytes(Gelesen);

        TDaten Ungelesen;
        QVERIFY(Ungelesen.LoadFromBytes(A));
        const TDaten Kopie(Ungelesen);
        QCOMPARE(Bytes(Ungelesen), Erwartet);
        QCOMPARE(Kopie.Tag(1).Eintrag(0), Zeilen);
        QCOMPARE(Bytes(Kopie), Erwartet);
        if (QTest::currentDataTag() == QByteArrayLiteral("wie gespeichert"))
            QCOMPARE(Bytes(Kopie), A);

        TDaten Gekuerzt;
        QVERIFY(Gekuerzt.LoadFromBytes(A));
        Gekuerzt.MaxTagDaten(1);
        Gelesen.MaxTagDaten(1);
        QCOMPARE(Bytes(Gekuerzt), Bytes(Gelesen));
        QCOMPARE(Gekuerzt.Tag(0).Eintraege(), Gelesen.Tag(0).Eintraege());
    }

    // A loaded diary saved again: unchanged days go out as their bytes, changed ones anew,
    // the same bytes as a diary built in memory; and the days still read their old bytes
    // after the file that held them is gone.
    void GeladenesTagebuchSpeichern()
    {
        TDaten D = Vielfalt();
        const QString Datei = Pfad("geladen.mrv");
        QVERIFY(D.SaveToFile(Datei));
        TDaten L;
        QVERIFY(L.LoadFromFile(Datei));
        QVERIFY(QFile::remove(Datei));
        L.Tag(3).Kommentar = QStringLiteral("neu");
        D.Tag(3).Kommentar = QStringLiteral("neu");
        L.Tag(7).Datum = 41000;
        D.Tag(7).Datum = 41000;
        L.Tag(9).TagDaten()[0][1] = QStringLiteral("€");  // not Latin-1: saved as '?'
        D.Tag(9).TagDaten()[0][1] = QStringLiteral("€");
        L.Delete(12);
        D.Delete(12);
        QVERIFY(L.Ident(D));
        QVERIFY(L.SaveToFile(Datei));
        QCOMPARE(DateiLesen(Datei), Bytes(D));
        TDaten Wieder;
        QVERIFY(Wieder.LoadFromFile(Datei));
        QCOMPARE(Wieder.Tag(9).Eintrag(0)[1], QStringLiteral("?"));
    }

    void FalscheMagieMeldetUndLaesstDaten()
    {
        const QString Datei = Pfad("falsch.mrv");
        QByteArray A = Hex(Beispiel37);
        A[6] = '2';
        QVERIFY(DateiSchreiben(Datei, A));
        TDaten D = Vielfalt();
        const TDaten Vorher(D);
        TDateiFehler Fehler;
        QVERIFY(!D.LoadFromFile(Datei, &Fehler));
        QCOMPARE(Fehler.Art, TDateiFehler::TArt::KeinTagebuch);
        QVERIFY(D.Ident(Vorher));
    }

    void AbgeschnitteneDateiIstUnbekannt()
    {
        // Every cut inside the example is refused, the magic alone too: the program's own empty
        // diary has its field names and day count, and a cut file must not open as an empty one.
        const QByteArray A = Hex(Beispiel37);
        for (int n = 0; n < A.size(); ++n) {
            TDaten D = Vielfalt();
            QVERIFY2(!D.LoadFromBytes(A.left(n)), qPrintable(QString::number(n)));
            QCOMPARE(D.Count(), 40);
        }
    }

    void FeindlicheAnzahlen()
    {
        TDaten D;
        QVERIFY(!D.LoadFromBytes(Hex("00054D52563031 0000 000000 7F") + QByteArray(100, '\0')));
        QVERIFY(!D.LoadFromBytes(Hex("00054D52563031 0000 01000000 150000A4 0000 FF7FFFFF")));
        QVERIFY(!D.LoadFromBytes(Hex("00054D52563031 FFFF 0000")));
    }

    void FehlendeOderLeereDatei()
    {
        TDaten D = Vielfalt();
        QVERIFY(D.LoadFromFile(Pfad("gibtsnicht.mrv")));
        QVERIFY(D.LoadFromFile(QString()));
        QCOMPARE(D.Count(), 40);
        const QString Datei = Pfad("leer.mrv");
        QVERIFY(DateiSchreiben(Datei, QByteArray()));
        TDateiFehler Fehler;
        QVERIFY(!D.LoadFromFile(Datei, &Fehler));
        QCOMPARE(Fehler.Art, TDateiFehler::TArt::KeinTagebuch);
        QCOMPARE(D.Count(), 40);
    }

    void UnlesbareDatei()
    {
        TDaten D = Vielfalt();
        TDateiFehler Fehler;
        QVERIFY(!D.LoadFromFile(FOrdner.path(), &Fehler));  // a folder, not a file
        QCOMPARE(Fehler.Art, TDateiFehler::TArt::System);
        QVERIFY(!Fehler.Grund.isEmpty());
        QCOMPARE(D.Count(), 40);
    }

    void ZuLangerKommentarWirdNichtGespeichert()
    {
        const QString Datei = Pfad("lang.mrv");
        TDaten D = Vielfalt();
        QVERIFY(D.SaveToFile(Datei));
        const QByteArray Alt = DateiLesen(Datei);
        D.Tag(1).Kommentar = QString(65536, u'x');
        D.Tag(2).Add(QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s});
        TDateiFehler Fehler;
        QVERIFY(!D.SaveToFile(Datei, &Fehler));
        QCOMPARE(Fehler.Art, TDateiFehler::TArt::KommentarZuLang);
        QCOMPARE(Fehler.Datum, D.Tag(1).Datum);
        QCOMPARE(Fehler.Laenge, 65536);
        QCOMPARE(DateiLesen(Datei), Alt);
        QCOMPARE(D.Tag(2).TagDaten().last().size(), 4);  // nothing in memory changed
    }

    void SpeicherfehlerLaesstAlteDatei()
    {
#ifndef Q_OS_UNIX
        QSKIP("needs a file size limit");
#else
        const QString Datei = Pfad("alt.mrv");
        TDaten D = Vielfalt();
        QVERIFY(D.SaveToFile(Datei));
        const QByteArray Alt = DateiLesen(Datei);
        D.Tag(0).Kommentar = QString(20000, u'y');
        D.Tag(1).Add(QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s});

        // A file size limit makes the write fail as a full disk would.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit Vorher{};
        getrlimit(RLIMIT_FSIZE, &Vorher);
        rlimit Grenze = Vorher;
        Grenze.rlim_cur = 4096;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &Grenze), 0);
        TDateiFehler Fehler;
        const bool Ok = D.SaveToFile(Datei, &Fehler);
        setrlimit(RLIMIT_FSIZE, &Vorher);
        QVERIFY(!Ok);
        QVERIFY(!Fehler.Grund.isEmpty());
        QCOMPARE(DateiLesen(Datei), Alt);
        QCOMPARE(D.Tag(1).TagDaten().last().size(), 4);
        QCOMPARE(QDir(FOrdner.path()).entryList({u"alt.mrv*"_s}, QDir::Files | QDir::Hidden).size(), 1);
#endif
    }

#ifdef Q_OS_LINUX
    // A real full disk: the old diary fills a 4 KiB tmpfs; the smaller new
    // content does not fit beside it. Before, the save reported success and
    // left an empty file.
    void VollerDatentraeger()
    {
        const QString Ordner = Tmpfs::Einhaengen("size=4k,mode=0700");
        if (Ordner.isEmpty())
            QSKIP("no private mount namespace here");
        const QString Datei = Ordner + QStringLiteral("/Tagebuch.MRV");
        TDaten D;
        D.Felder = QStringList{u"Blutzucker"_s, u"Insulin"_s, u"Broteinheiten"_s};
        for (int i = 0; i < 3; ++i) {
            TTag T(42005 + i);
            T.Kommentar = QStringLiteral("Kommentar des Tages %1").arg(i);
            T.Add(QStringList{u"110"_s, u"4"_s, u"2"_s});
            D.Add(T);
        }
        QVERIFY(D.SaveToFile(Datei));
        const QByteArray Alt = DateiLesen(Datei);
        QVERIFY(Alt.size() < 4096);

        TDaten Klein;
        QVERIFY(Klein.LoadFromBytes(Hex(Beispiel37)));
        Klein.Tag(0).TagDaten()[0] << QStringLiteral("überzählig");
        TDateiFehler Fehler;
        QVERIFY(!Klein.SaveToFile(Datei, &Fehler));
        QCOMPARE(Fehler.Grund, VollText);
        QCOMPARE(DateiLesen(Datei), Alt);
        QCOMPARE(Namen(Ordner), QStringList{u"Tagebuch.MRV"_s});
        QCOMPARE(Klein.Tag(0).TagDaten()[0].size(), 3);  // nothing trimmed in memory

        // Space freed: the same save now goes through.
        QVERIFY(QFile::remove(Datei));
        QVERIFY(Klein.SaveToFile(Datei, &Fehler));
        QCOMPARE(DateiLesen(Datei), Hex(Beispiel37));
        Tmpfs::Aushaengen(Ordner);
    }

    void SchreibgeschuetzterDatentraeger()
    {
        const QString Ordner = Tmpfs::Einhaengen("size=64k,mode=0700", MS_RDONLY);
        if (Ordner.isEmpty())
            QSKIP("no private mount namespace here");
        TDaten D = Vielfalt();
        TDateiFehler Fehler;
        QVERIFY(!D.SaveToFile(Ordner + QStringLiteral("/neu.MRV"), &Fehler));
        QCOMPARE(Fehler.Grund, QStringLiteral("Der Datenträger ist schreibgeschützt."));
        Tmpfs::Aushaengen(Ordner);
    }

    // A disk that fills up after N more bytes, at every point of the write;
    // contents small enough to sit in a write buffer included.
    // A loaded diary, large enough to go out in several pieces, fails alike before, at and
    // after the end of a piece.
    void DatentraegerVollNachNBytes_data()
    {
        QTest::addColumn<int>("KiB");
        QTest::addColumn<qint64>("Frei");
        QTest::addColumn<bool>("Geladen");
        for (int KiB : {1, 16})
            for (qint64 Frei : {0, 1, 100, 4096, 8191})
                if (Frei < KiB * 1024)
                    QTest::addRow("%d KiB, %lld frei", KiB, Frei) << KiB << Frei << false;
        for (qint64 Frei : {0, 262143, 262144, 300000, 800000})
            QTest::addRow("geladen, 1 MiB, %lld frei", Frei) << 1024 << Frei << true;
    }
    void DatentraegerVollNachNBytes()
    {
        QFETCH(int, KiB);
        QFETCH(qint64, Frei);
        QFETCH(bool, Geladen);
        const QString Datei = Pfad("voll.mrv");
        TDaten D = Vielfalt();
        QVERIFY(D.SaveToFile(Datei));
        const QByteArray Alt = DateiLesen(Datei);
        TDaten Neu = Gross(KiB);
        if (Geladen)
            QVERIFY(Neu.LoadFromBytes(Bytes(Gross(KiB))));
        Neu.Tag(0).TagDaten()[0] << QStringLiteral("drei");
        QVERIFY(Bytes(Neu).size() > Frei);

        TDateiFehler Fehler;
        {
            TSystemfehlerSetzen Voll({FOrdner.path(), Frei});
            QVERIFY(!Neu.SaveToFile(Datei, &Fehler));
            QVERIFY(TSystemfehlerSetzen::Treffer() > 0);
        }
        QCOMPARE(Fehler.Grund, VollText);
        QCOMPARE(DateiLesen(Datei), Alt);
        QCOMPARE(Neu.Tag(0).TagDaten()[0].size(), 3);
        QVERIFY2(!Namen(FOrdner.path()).join(u' ').contains(QStringLiteral(".merovan-")),
                 qPrintable(Namen(FOrdner.path()).join(u' ')));
    }

    // A sync, a close or a stat that fails: nothing may count as saved.
    void SystemMeldetFehler_data()
    {
        QTest::addColumn<int>("Sync");
        QTest::addColumn<int>("Close");
        QTest::addColumn<int>("Stat");
        QTest::addColumn<bool>("NeuS");
        QTest::newRow("fdatasync EIO") << EIO << 0 << 0 << false;
        QTest::newRow("close EIO") << 0 << EIO << 0 << false;
        QTest::newRow("close ENOSPC") << 0 << ENOSPC << 0 << false;
        QTest::newRow("stat EIO, alte Datei") << 0 << 0 << EIO << false;
        QTest::newRow("stat EIO, neue Datei") << 0 << 0 << EIO << true;
    }
    void SystemMeldetFehler()
    {
        QFETCH(int, Sync);
        QFETCH(int, Close);
        QFETCH(int, Stat);
        QFETCH(bool, NeuS);
        const QString Datei = Pfad("sync.mrv");
        QFile::remove(Datei);
        if (!NeuS)
            QVERIFY(DateiSchreiben(Datei, Hex(Leer13)));
        TDaten D = Vielfalt();
        TDateiFehler Fehler;
        {
            TSystemfehlerSetzen Regel({FOrdner.path(), -1, Sync, Close, Stat});
            QVERIFY(!D.SaveToFile(Datei, &Fehler));
            QVERIFY(TSystemfehlerSetzen::Treffer() >= 1);
        }
        QCOMPARE(Fehler.Grund, SystemfehlerText(Sync | Close | Stat));
        if (NeuS)
            QVERIFY(!QFile::exists(Datei));
        else
            QCOMPARE(DateiLesen(Datei), Hex(Leer13));
        QVERIFY(!Namen(FOrdner.path()).join(u' ').contains(QStringLiteral(".merovan-")));
        // And without the fault the same save works, with the mode it should have.
        QVERIFY(D.SaveToFile(Datei, &Fehler));
        QVERIFY(QFile::permissions(Datei) & QFileDevice::WriteOwner);
    }

    // What is no diary file is refused before it is read, and at once: a named pipe (its open
    // would wait for a writer), a device without end, a file larger than any diary (sparse here).
    void KeineGewoehnlicheDatei_data()
    {
        QTest::addColumn<QString>("Art");
        QTest::addColumn<QString>("Grund");
        QTest::newRow("Pipe") << "fifo" << KeineDateiText;
        QTest::newRow("Gerät") << "/dev/zero" << KeineDateiText;
        QTest::newRow("4 GB") << "gross" << ZuGrossText;
    }
    void KeineGewoehnlicheDatei()
    {
        QFETCH(QString, Art);
        QFETCH(QString, Grund);
        QString Datei = Art;
        if (Art == QLatin1String("fifo")) {
            Datei = Pfad("pipe.MRV");
            QVERIFY(::mkfifo(QFile::encodeName(Datei).constData(), 0600) == 0);
        } else if (Art == QLatin1String("gross")) {
            Datei = Pfad("gross.MRV");
            QFile Gross(Datei);
            QVERIFY(Gross.open(QIODevice::WriteOnly) && Gross.write(Hex(Leer13)) == 13
                    && Gross.resize(qint64(4) << 30));
        }
        TDaten D = Vielfalt();
        TDateiFehler Fehler;
        QVERIFY(!D.LoadFromFile(Datei, &Fehler));
        QCOMPARE(Fehler.Grund, Grund);
        QCOMPARE(D.Count(), 40);
        if (Art != QLatin1String("/dev/zero"))
            QVERIFY(QFile::remove(Datei));
    }

    // The new file has its name, but the folder cannot be opened or synced: the new content is
    // in place and the old is gone, so the save says that, and not that nothing changed.
    void OrdnerNichtBestaetigt_data()
    {
        QTest::addColumn<bool>("OeffnenS");
        QTest::newRow("Ordner nicht geöffnet") << true;
        QTest::newRow("Ordner nicht synchronisiert") << false;
    }
    void OrdnerNichtBestaetigt()
    {
        QFETCH(bool, OeffnenS);
        const QString Datei = Pfad("bestaetigt.mrv");
        QVERIFY(DateiSchreiben(Datei, Hex(Leer13)));
        TSystemfehler Regel;
        Regel.Ordner = FOrdner.path();
        (OeffnenS ? Regel.OrdnerOeffnenFehler : Regel.OrdnerSyncFehler) = EIO;
        TDaten D = Vielfalt();
        TDateiFehler Fehler;
        QString Unbestaetigt;
        {
            TSystemfehlerSetzen Setzen(Regel);
            QVERIFY(D.SaveToFile(Datei, &Fehler, &Unbestaetigt));
            QCOMPARE(TSystemfehlerSetzen::Treffer(), 1);
        }
        QCOMPARE(Unbestaetigt, SystemfehlerText(EIO));
        QCOMPARE(DateiLesen(Datei), Bytes(D));
        // A caller that cannot take the note fails, with a text that says where the content is.
        QVERIFY(DateiSchreiben(Datei, Hex(Leer13)));
        {
            TSystemfehlerSetzen Setzen(Regel);
            QVERIFY(!DateiErsetzen(Datei, Bytes(D), &Fehler.Grund));
        }
        QCOMPARE(Fehler.Grund, SystemfehlerText(EIO) + u' ' + UnbestaetigtText);
        QCOMPARE(DateiLesen(Datei), Bytes(D));
    }
#endif

    // A save killed half-way leaves its temporary file; the next save of that diary removes it.
    void AlteTempdateiWirdEntfernt()
    {
        const QString Datei = Pfad("rest.mrv");
        const QString Rest = FOrdner.filePath(TempPrefix(Datei) + QStringLiteral("Ab12Cd"));
        const QString Fremd = FOrdner.filePath(TempPrefix(Datei) + QStringLiteral("notizen.txt"));
        QVERIFY(DateiSchreiben(Rest, QByteArray("halb")));
        QVERIFY(DateiSchreiben(Fremd, QByteArray("nicht unsere")));
        TDaten D = Vielfalt();
        QVERIFY(D.SaveToFile(Datei));
        QVERIFY(!QFile::exists(Rest));
        QVERIFY(QFile::exists(Fremd));
        QVERIFY(QFile::remove(Fremd));
    }

    void DeutscheFehlertexte()
    {
        TDaten D = Vielfalt();
        TDateiFehler Fehler;
        QVERIFY(!D.SaveToFile(Pfad("fehlt/neu.mrv"), &Fehler));
        QCOMPARE(Fehler.Grund, QStringLiteral("Die Datei oder der Ordner existiert nicht."));
        QVERIFY(!D.SaveToFile(FOrdner.path(), &Fehler));
        QCOMPARE(Fehler.Grund, QStringLiteral("Der Name bezeichnet einen Ordner, keine Datei."));
        QCOMPARE(SystemfehlerText(ENOSPC), VollText);
        QCOMPARE(SystemfehlerText(EXDEV), QStringLiteral("Quelle und Ziel liegen auf verschiedenen Datenträgern."));
#ifdef EDQUOT
        QCOMPARE(SystemfehlerText(EDQUOT), VollText);
#endif
        QVERIFY(SystemfehlerText(12345).startsWith(QStringLiteral("Systemfehler 12345")));
    }

    // A link stays a link; the file it points to gets the new content.
    void VerknuepfungBleibt()
    {
        const QString Ziel = Pfad("ziel.mrv");
        const QString Link = Pfad("link.mrv");
        QVERIFY(DateiSchreiben(Ziel, Hex(Leer13)));
#ifdef Q_OS_WIN
        // QFile::link makes a shortcut there; a symbolic link needs the right or developer mode,
        // and Wine reports success without making one.
        CreateSymbolicLinkW(QDir::toNativeSeparators(Link).toStdWString().c_str(),
                            QDir::toNativeSeparators(Ziel).toStdWString().c_str(),
                            SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE);
        if (!QFileInfo(Link).isSymLink())
            QSKIP("no symbolic link could be made here");
#else
        QVERIFY(QFile::link(Ziel, Link));
#endif
        TDaten D = Vielfalt();
        QVERIFY(D.SaveToFile(Link));
        QVERIFY(QFileInfo(Link).isSymLink());
        QCOMPARE(DateiLesen(Ziel), Bytes(D));
    }

    // Padding every entry to the field names must not turn a small file into
    // gigabytes: 125 KB asking for 983 million lines is refused, unchanged.
    void PolsterbombeWirdAbgelehnt_data()
    {
        QTest::addColumn<QByteArray>("Felder");
        QTest::addColumn<int>("Eintraege");
        QByteArray Leer;
        for (int i = 0; i < 32767; ++i)
            Leer += "\r\n";
        QTest::newRow("32767 leere Namen, 30000 Eintraege") << Leer << 30000;
        QTest::newRow("65535 einzelne CR, 30000 Eintraege") << QByteArray(65535, '\r') << 30000;
        QTest::newRow("32767 leere Namen, ohne Tage") << Leer << -1;
    }
    void PolsterbombeWirdAbgelehnt()
    {
        QFETCH(QByteArray, Felder);
        QFETCH(int, Eintraege);
        auto Int = [](QByteArray& A, qint32 v) {
            const quint32 u = quint32(v);
            A += char(u & 0xFF);
            A += char(u >> 24);
            A += char((u >> 16) & 0xFF);
            A += char((u >> 8) & 0xFF);
        };
        QByteArray A = Hex("00054D52563031");
        A += char(Felder.size() >> 8);
        A += char(Felder.size() & 0xFF);
        A += Felder;
        if (Eintraege >= 0) {
            Int(A, 1);
            Int(A, 42005);
            A += Hex("0000");
            Int(A, Eintraege);
            A += QByteArray(2 * Eintraege, '\0');
        } else {
            // Days first under no names, then a last block of names alone.
            Int(A, 1);
            Int(A, 42005);
            A += Hex("0000");
            Int(A, 30000);
            A += QByteArray(2 * 30000, '\0');
            A += char(Felder.size() >> 8);
            A += char(Felder.size() & 0xFF);
            A += Felder;
            Int(A, 0);
        }
        TDaten D = Vielfalt();
        QVERIFY(!D.LoadFromBytes(A));
        QCOMPARE(D.Count(), 40);
        QCOMPARE(D.Felder.size(), 3);
    }

    // The bound leaves room for any diary this program writes: ten fields of
    // empty values, and entries written with fewer lines than there are names.
    void PolsterGrenzeLaesstEchteTagebuecher()
    {
        TDaten D;
        for (int f = 0; f < 10; ++f)
            D.Felder << QStringLiteral("Feld %1").arg(f);
        for (int i = 0; i < 2000; ++i) {
            TTag T(42005 + i);
            for (int e = 0; e < 6; ++e)
                T.Add(QStringList(10, QString()));
            D.Add(T);
        }
        TDaten Gelesen;
        QVERIFY(Gelesen.LoadFromBytes(Bytes(D)));
        QVERIFY(Gelesen.Ident(D));

        QByteArray Kurz = Hex("00054D52563031");
        const QByteArray Namen = "A\r\nB\r\nC\r\nD\r\nE\r\nF\r\nG\r\nH\r\nI\r\nJ\r\n";
        Kurz += char(0);
        Kurz += char(Namen.size());
        Kurz += Namen + Hex("01000000 150000A4 0000 E8000003") + QByteArray(2 * 1000, '\0');
        QVERIFY(Gelesen.LoadFromBytes(Kurz));
        QCOMPARE(Gelesen.Tag(0).TagDaten().size(), 1000);
        QCOMPARE(Gelesen.Tag(0).TagDaten()[999].size(), 10);
    }

    void FehlenderOrdnerOderName()
    {
        TDaten D = Vielfalt();
        TDateiFehler Fehler;
        QVERIFY(!D.SaveToFile(Pfad("fehlt/neu.mrv"), &Fehler));
        QCOMPARE(Fehler.Art, TDateiFehler::TArt::System);
        QCOMPARE(Fehler.Grund, QStringLiteral("Die Datei oder der Ordner existiert nicht."));
        QVERIFY(!D.SaveToFile(QString(), &Fehler));
        QCOMPARE(Fehler.Art, TDateiFehler::TArt::KeinName);
    }

    void SchreibgeschuetzteDatei()
    {
        const QString Datei = Pfad("geschuetzt.mrv");
        QVERIFY(DateiSchreiben(Datei, Hex(Leer13)));
        QFile::setPermissions(Datei, QFileDevice::ReadOwner);
        // Root, or a process with the capability in its own user namespace, writes it anyway.
        if (QFile(Datei).open(QIODevice::WriteOnly | QIODevice::Append))
            QSKIP("this process may write protected files");
        TDaten D = Vielfalt();
        TDateiFehler Fehler;
        QVERIFY(!D.SaveToFile(Datei, &Fehler));
        QCOMPARE(Fehler.Grund, QStringLiteral("Die Datei ist schreibgeschützt."));
        QCOMPARE(DateiLesen(Datei), Hex(Leer13));
    }

    void Dateirechte()
    {
        const QString Neu = Pfad("rechte-neu.mrv");
        TDaten D = Vielfalt();
        QVERIFY(D.SaveToFile(Neu));
#ifdef Q_OS_WIN
        // No mode bits there: a file's attributes are what it keeps, the hidden one here.
        QVERIFY(QFileInfo(Neu).isWritable());
        QVERIFY(!QFileInfo(Neu).isHidden());
        const QString Alt = Pfad("rechte-alt.mrv");
        QVERIFY(DateiSchreiben(Alt, Hex(Leer13)));
        const std::wstring AltW = QDir::toNativeSeparators(Alt).toStdWString();
        QVERIFY(SetFileAttributesW(AltW.c_str(), FILE_ATTRIBUTE_HIDDEN));
        QVERIFY(D.SaveToFile(Alt));
        QVERIFY(GetFileAttributesW(AltW.c_str()) & FILE_ATTRIBUTE_HIDDEN);
        QVERIFY(QFileInfo(Alt).isWritable());
        QCOMPARE(DateiLesen(Alt), Bytes(D));
#else
        QCOMPARE(QFile::permissions(Neu) & 0x7077, QFileDevice::ReadOwner | QFileDevice::WriteOwner);

        const QString Alt = Pfad("rechte-alt.mrv");
        QVERIFY(DateiSchreiben(Alt, Hex(Leer13)));
        const auto Rechte = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
        QVERIFY(QFile::setPermissions(Alt, Rechte));
        QVERIFY(D.SaveToFile(Alt));
        QCOMPARE(QFile::permissions(Alt) & 0x7077, Rechte);
        QCOMPARE(DateiLesen(Alt), Bytes(D));
#endif
    }
};

int main(int argc, char** argv)
{
#ifdef Q_OS_LINUX
    Tmpfs::Vorbereiten();  // before Qt starts any thread
#endif
    QCoreApplication App(argc, argv);
    TestDatenDatei Test;
    return QTest::qExec(&Test, argc, argv);
}
#include "TestDatenDatei.moc"
