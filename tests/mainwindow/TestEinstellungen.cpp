// The stored settings without a window: what each stored value loads as, which file the start
// takes, what is written and how, and a store that cannot be written.

#include "Einstellungen.h"
#include "GuiTestMain.h"
#include "LuLayout.h"
#include "TestDateien.h"

#include <QDir>
#include <QGuiApplication>
#include <QPalette>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// Stands for the data folder: Laden takes it as given.
const QString DatenOrdner = QStringLiteral("<Daten>");
// A row that stores no file name at all.
const QString Fehlt = QStringLiteral("<fehlt>");

// Packs the four style flags of a font into one number, the form FontStyle is stored in: italic 1,
// bold 2, underline 4, strike-out 8, so a bold, underlined font gives 2 | 4 = 6.
int Stil(const QFont& F)
{
    return (F.italic() ? 1 : 0) | (F.bold() ? 2 : 0) | (F.underline() ? 4 : 0) | (F.strikeOut() ? 8 : 0);
}
}

// The slots below are QtTest test functions, and those with a _data partner run once per row.
// Ordner is a temporary folder made with the object; it holds the settings file and the diary
// files the rows name.
class TestEinstellungen : public QObject {
    Q_OBJECT

    QTemporaryDir Ordner;

    // Builds a path in the test folder with native separators, the form Laden returns. An empty
    // name gives the folder itself with a trailing separator, which the rows write as "/".
    QString Pfad(const QString& AName) const
    {
        return QDir::toNativeSeparators(Ordner.path() + QDir::separator() + AName);
    }
    // Every test function writes and reads this one INI file, and init removes it before each row.
    QString Datei() const { return Ordner.filePath(QStringLiteral("Merovan.ini")); }

    // Writes these values as a store of their own, then loads them as the start does, from a
    // new store on the same file, so numbers come back as the text the file holds.
    TEinstellungen Geladen(const QVariantMap& AWerte, const QString& AStartDatei = QString())
    {
        {
            // The writing store lives only in this block: its destruction writes the values to the
            // file, so the store below reads them from disk, where an INI file keeps every value
            // as text.
            QSettings S(Datei(), QSettings::IniFormat);
            for (auto It = AWerte.begin(); It != AWerte.end(); ++It)
                S.setValue(It.key(), It.value());
        }
        // Laden gets the row's command-line file, a null string when there is none, and the data
        // folder to fall back on.
        const QSettings S(Datei(), QSettings::IniFormat);
        return TEinstellungen::Laden(S, AStartDatei, DatenOrdner);
    }

private Q_SLOTS:
    // QtTest calls init before each test function and before each data row, so every row starts
    // without a settings file and sees only its own values.
    void init() { QFile::remove(Datei()); }

    // Every value alone, good and bad: absent, not a number, out of range and blank take the default.
    void Laden_data()
    {
        QTest::addColumn<QVariantMap>("Werte");
        QTest::addColumn<int>("Zeile");
        QTest::addColumn<QString>("Name");
        QTest::addColumn<int>("Punkte");
        QTest::addColumn<int>("Stil");
        QTest::addColumn<quint32>("Farbe");
        QTest::addColumn<int>("Zeichensatz");
        // C and W are what a missing or bad value falls back to, the standard font name and the
        // code of the window text colour; the other defaults are background row 1, 12 points, no
        // style and char set 0.
        const QString C = StandardSchriftname;
        const quint32 W = Fenstertextfarbe;
        QTest::newRow("nichts gespeichert") << QVariantMap{} << 1 << C << 12 << 0 << W << 0;
        // HintColor keeps 0 and 18, the ends of its range.
        QTest::newRow("HintColor 0") << QVariantMap{{u"HintColor"_s, 0}} << 0 << C << 12 << 0 << W << 0;
        QTest::newRow("HintColor 18") << QVariantMap{{u"HintColor"_s, 18}} << 18 << C << 12 << 0 << W << 0;
        // Out of range, 19 or -1, loads as 0, while nothing stored, text or blank load as 1.
        QTest::newRow("HintColor 19") << QVariantMap{{u"HintColor"_s, 19}} << 0 << C << 12 << 0 << W << 0;
        QTest::newRow("HintColor -1") << QVariantMap{{u"HintColor"_s, -1}} << 0 << C << 12 << 0 << W << 0;
        QTest::newRow("HintColor Text") << QVariantMap{{u"HintColor"_s, u"gelb"_s}} << 1 << C << 12 << 0 << W << 0;
        QTest::newRow("HintColor leer") << QVariantMap{{u"HintColor"_s, u""_s}} << 1 << C << 12 << 0 << W << 0;
        // Blanks around a number are dropped, so " 7 " loads as row 7.
        QTest::newRow("HintColor mit Leerzeichen")
            << QVariantMap{{u"HintColor"_s, u" 7 "_s}} << 7 << C << 12 << 0 << W << 0;
        // A font name is taken as stored; empty or only spaces gives the standard name.
        QTest::newRow("FontName Arial") << QVariantMap{{u"FontName"_s, u"Arial"_s}} << 1 << "Arial" << 12 << 0 << W
                                        << 0;
        QTest::newRow("FontName leer") << QVariantMap{{u"FontName"_s, u""_s}} << 1 << C << 12 << 0 << W << 0;
        QTest::newRow("FontName Leerzeichen") << QVariantMap{{u"FontName"_s, u"   "_s}} << 1 << C << 12 << 0 << W << 0;
        // FontSize accepts 1 to 1000; 0, 1001 and text give 12.
        QTest::newRow("FontSize 1") << QVariantMap{{u"FontSize"_s, 1}} << 1 << C << 1 << 0 << W << 0;
        QTest::newRow("FontSize 1000") << QVariantMap{{u"FontSize"_s, 1000}} << 1 << C << 1000 << 0 << W << 0;
        QTest::newRow("FontSize 1001") << QVariantMap{{u"FontSize"_s, 1001}} << 1 << C << 12 << 0 << W << 0;
        QTest::newRow("FontSize 0") << QVariantMap{{u"FontSize"_s, 0}} << 1 << C << 12 << 0 << W << 0;
        QTest::newRow("FontSize Text") << QVariantMap{{u"FontSize"_s, u"riesig"_s}} << 1 << C << 12 << 0 << W << 0;
        // A colour code from 0 up is kept as it is, as 255 and 0x8B5A2B show.
        QTest::newRow("FontColor 0") << QVariantMap{{u"FontColor"_s, 0}} << 1 << C << 12 << 0 << 0u << 0;
        QTest::newRow("FontColor Rot") << QVariantMap{{u"FontColor"_s, 255}} << 1 << C << 12 << 0 << 0xFFu << 0;
        QTest::newRow("FontColor Braun") << QVariantMap{{u"FontColor"_s, 0x8B5A2B}} << 1 << C << 12 << 0 << 0x8B5A2Bu
                                         << 0;
        // -16777208 is what Speichern's "Standard" row stores for the window text colour, so it
        // loads back as W; text also gives W.
        QTest::newRow("FontColor System") << QVariantMap{{u"FontColor"_s, -16777208}} << 1 << C << 12 << 0 << W << 0;
        QTest::newRow("FontColor Text") << QVariantMap{{u"FontColor"_s, u"rot"_s}} << 1 << C << 12 << 0 << W << 0;
        // FontCharSet keeps only its low byte, so no value falls back: 300 gives 300 - 256 = 44
        // and -1 gives 255.
        QTest::newRow("FontCharSet 2") << QVariantMap{{u"FontCharSet"_s, 2}} << 1 << C << 12 << 0 << W << 2;
        QTest::newRow("FontCharSet 300") << QVariantMap{{u"FontCharSet"_s, 300}} << 1 << C << 12 << 0 << W << 44;
        QTest::newRow("FontCharSet -1") << QVariantMap{{u"FontCharSet"_s, -1}} << 1 << C << 12 << 0 << W << 255;
        // FontStyle takes any sum of the four flags from 0 to 15, e.g. 6 for bold and underline.
        QTest::newRow("FontStyle 3") << QVariantMap{{u"FontStyle"_s, 3}} << 1 << C << 12 << 3 << W << 0;
        QTest::newRow("FontStyle 6") << QVariantMap{{u"FontStyle"_s, 6}} << 1 << C << 12 << 6 << W << 0;
        QTest::newRow("FontStyle 15") << QVariantMap{{u"FontStyle"_s, 15}} << 1 << C << 12 << 15 << W << 0;
        // 16 is past all four flags and, like text, gives no style.
        QTest::newRow("FontStyle 16") << QVariantMap{{u"FontStyle"_s, 16}} << 1 << C << 12 << 0 << W << 0;
        QTest::newRow("FontStyle Text") << QVariantMap{{u"FontStyle"_s, u"fett"_s}} << 1 << C << 12 << 0 << W << 0;
    }
    void Laden()
    {
        QFETCH(QVariantMap, Werte);
        QFETCH(int, Zeile);
        QFETCH(QString, Name);
        QFETCH(int, Punkte);
        QFETCH(int, Stil);
        QFETCH(quint32, Farbe);
        QFETCH(int, Zeichensatz);
        const TEinstellungen E = Geladen(Werte);
        QCOMPARE(E.HintergrundNr, Zeile);
        QCOMPARE(E.Schrift.Font.family(), Name);
        QCOMPARE(E.Schrift.Font.pointSize(), Punkte);
        // The helper is named with :: because the fetched int Stil hides it here.
        QCOMPARE(::Stil(E.Schrift.Font), Stil);
        // FarbCode gives the colour back as the code it is stored with, so the window text colour
        // compares as W and not as an RGB value.
        QCOMPARE(FarbCode(E.Schrift), Farbe);
        // The code W alone does not say which colour is painted, so for it the colour itself must
        // be the palette's window text colour.
        if (Farbe == Fenstertextfarbe)
            QCOMPARE(E.Schrift.Farbe, QGuiApplication::palette().color(QPalette::WindowText));
        QCOMPARE(int(E.Schrift.Zeichensatz), Zeichensatz);
        // No row of this test stores a file name or passes a command line, so the file falls back
        // to the data folder.
        QCOMPARE(E.Filename, DatenOrdner);
    }

    // The file: the command line's while it is a file; else the stored file, its folder while that
    // is there, or the data folder. Names are in the test's folder, "/" for the folder itself.
    void Dateiname_data()
    {
        QTest::addColumn<QString>("Gespeichert");
        QTest::addColumn<QString>("Kommandozeile");
        QTest::addColumn<QString>("Erwartet");
        // Gespeichert is the stored Filename, Fehlt for no key at all; Kommandozeile is the file
        // given at the start, empty for none. All names are mapped into the test folder by Name in
        // Dateiname.
        QTest::newRow("nichts gespeichert") << Fehlt << "" << DatenOrdner;
        QTest::newRow("leer gespeichert") << ""
                                          << "" << DatenOrdner;
        QTest::newRow("gespeicherte Datei") << "a.MRV"
                                            << ""
                                            << "a.MRV";
        QTest::newRow("Kommandozeile gewinnt") << "a.MRV"
                                               << "b.MRV"
                                               << "b.MRV";
        QTest::newRow("Kommandozeile ohne gespeicherte") << Fehlt << "b.MRV"
                                                         << "b.MRV";
        // A command-line file that does not exist, or that is a folder, is passed over for the
        // stored one.
        QTest::newRow("Kommandozeile fehlt") << "a.MRV"
                                             << "fehlt.MRV"
                                             << "a.MRV";
        QTest::newRow("Kommandozeile ein Ordner") << "a.MRV"
                                                  << "/"
                                                  << "a.MRV";
        // A stored file that is gone still leads to its folder while that folder exists.
        QTest::newRow("Datei fehlt, Ordner nicht") << "weg.MRV"
                                                   << ""
                                                   << "/";
        QTest::newRow("gespeicherter Ordner") << "/"
                                              << ""
                                              << "/";
        // "unter" is a folder stored without a trailing separator: it is taken as a file name, so
        // the result is the folder it lies in, the test folder.
        QTest::newRow("Ordner ohne Trenner") << "unter"
                                             << ""
                                             << "/";
        // When the folder is missing, or the folder part names a file as in "a.MRV/", the data
        // folder is used.
        QTest::newRow("Ordner fehlt") << "weg/weg.MRV"
                                      << "" << DatenOrdner;
        QTest::newRow("Datei als Ordner") << "a.MRV/"
                                          << "" << DatenOrdner;
    }
    void Dateiname()
    {
        QFETCH(QString, Gespeichert);
        QFETCH(QString, Kommandozeile);
        QFETCH(QString, Erwartet);
        // The two diaries and the folder "unter" exist in every row; "weg" and "fehlt.MRV" are
        // never made, so rows naming them see missing files.
        QVERIFY(DateiSchreiben(Pfad(QStringLiteral("a.MRV")), "a"));
        QVERIFY(DateiSchreiben(Pfad(QStringLiteral("b.MRV")), "b"));
        QVERIFY(QDir(Ordner.path()).mkpath(QStringLiteral("unter")));
        // Maps "/" to the test folder with its trailing separator and any other name to its path
        // in that folder.
        const auto Name = [this](const QString& A) { return A == u"/" ? Pfad(QString()) : Pfad(A); };
        QVariantMap Werte;
        // An empty stored name still writes the key, with an empty value, unlike Fehlt, where the
        // key is absent.
        if (Gespeichert != Fehlt)
            Werte[QStringLiteral("Filename")] = Gespeichert.isEmpty() ? QString() : Name(Gespeichert);
        // An empty command line is passed as a null string, as when the program starts without a
        // file.
        const TEinstellungen E = Geladen(Werte, Kommandozeile.isEmpty() ? QString() : Name(Kommandozeile));
        // The data folder comes back unchanged; every other expectation is compared as its full
        // native path.
        QCOMPARE(E.Filename, Erwartet == DatenOrdner ? DatenOrdner : Name(Erwartet));
    }

    // Written: every value under its name, texts as texts and numbers as numbers (in the registry
    // REG_SZ and REG_DWORD); loaded again, the same settings.
    void Speichern_data()
    {
        QTest::addColumn<QString>("Filename");
        QTest::addColumn<int>("Zeile");
        QTest::addColumn<QString>("Name");
        QTest::addColumn<int>("Punkte");
        QTest::addColumn<int>("Stil");
        QTest::addColumn<quint32>("Farbe");
        QTest::addColumn<int>("Zeichensatz");
        QTest::addColumn<int>("FontColor");  // as stored
        // "Standard" stores the default colour as -16777208, not as its code W, while the own
        // colours are stored as their code. "alle Stile" takes the upper ends Laden accepts, 1000
        // points, style 15 and char set 255, with background row 0.
        QTest::newRow("Standard") << "/" << 1 << StandardSchriftname << 12 << 0 << Fenstertextfarbe << 0 << -16777208;
        QTest::newRow("eigene") << "a.MRV" << 5 << "Liberation Serif" << 30 << 6 << 0x800000u << 2 << 0x800000;
        QTest::newRow("alle Stile") << "a.MRV" << 0 << "Arial" << 1000 << 15 << 0xFFFFFFu << 255 << 0xFFFFFF;
    }
    void Speichern()
    {
        QFETCH(QString, Filename);
        QFETCH(int, Zeile);
        QFETCH(QString, Name);
        QFETCH(int, Punkte);
        QFETCH(int, Stil);
        QFETCH(quint32, Farbe);
        QFETCH(int, Zeichensatz);
        QFETCH(int, FontColor);
        // a.MRV must exist so that Laden at the end keeps it as the file instead of falling back
        // to its folder.
        QVERIFY(DateiSchreiben(Pfad(QStringLiteral("a.MRV")), "a"));
        TEinstellungen E;
        E.Filename = Filename == u"/" ? Pfad(QString()) : Pfad(Filename);
        E.HintergrundNr = Zeile;
        // The four flags are set from the bits of Stil, the reverse of the helper at the top.
        E.Schrift.Font = QFont(Name, Punkte);
        E.Schrift.Font.setItalic(Stil & 1);
        E.Schrift.Font.setBold(Stil & 2);
        E.Schrift.Font.setUnderline(Stil & 4);
        E.Schrift.Font.setStrikeOut(Stil & 8);
        // The colour is set from the same code that FarbCode gives back in the Laden test.
        FarbCodeSetzen(E.Schrift, Farbe);
        E.Schrift.Zeichensatz = quint8(Zeichensatz);
        {
            QSettings S(Datei(), QSettings::IniFormat);
            QVERIFY(E.Speichern(S));
            const QStringList Namen{u"Filename"_s,  u"HintColor"_s,   u"FontName"_s, u"FontSize"_s,
                                    u"FontColor"_s, u"FontCharSet"_s, u"FontStyle"_s};
            // Exactly the seven names are written and no other key.
            QCOMPARE(S.allKeys().size(), Namen.size());
            for (const QString& N : Namen) {
                const bool TextS = N == u"Filename" || N == u"FontName";
                // Read from the still open store, each value keeps the type Speichern gave it,
                // text for the two names and Int for the rest; read back from the file below, all
                // are text, hence toInt there.
                QCOMPARE(S.value(N).typeId(), int(TextS ? QMetaType::QString : QMetaType::Int));
            }
        }
        // A new store sees the file as written when S was destroyed at the end of the block.
        const QSettings G(Datei(), QSettings::IniFormat);
        QCOMPARE(G.value("Filename").toString(), E.Filename);
        QCOMPARE(G.value("HintColor").toInt(), Zeile);
        QCOMPARE(G.value("FontName").toString(), Name);
        QCOMPARE(G.value("FontSize").toInt(), Punkte);
        QCOMPARE(G.value("FontColor").toInt(), FontColor);
        QCOMPARE(G.value("FontCharSet").toInt(), Zeichensatz);
        QCOMPARE(G.value("FontStyle").toInt(), Stil);
        // Loaded again without a command line, the result equals what was written, the file
        // included, since it exists.
        const TEinstellungen L = TEinstellungen::Laden(G, QString(), DatenOrdner);
        QCOMPARE(L.Filename, E.Filename);
        QCOMPARE(L.HintergrundNr, Zeile);
        // The font is compared whole: family, size and the four flags.
        QCOMPARE(L.Schrift.Font, E.Schrift.Font);
        QCOMPARE(L.Schrift.Farbe, E.Schrift.Farbe);
        QCOMPARE(L.Schrift.Systemfarbe, E.Schrift.Systemfarbe);
        QCOMPARE(int(L.Schrift.Zeichensatz), Zeichensatz);
    }

    // A store that holds these settings already is not written again (a rewrite drops the line
    // added by hand); one changed value writes the store anew, and it then holds that value.
    void SpeichernNurGeaendert()
    {
        TEinstellungen E;
        // The comma in the name lets the end of the test check that the file name reads back as
        // one text.
        E.Filename = Pfad(QStringLiteral("a,b.MRV"));
        E.Schrift.Font = QFont(StandardSchriftname, 24);
        FarbCodeSetzen(E.Schrift, Fenstertextfarbe);
        {
            QSettings S(Datei(), QSettings::IniFormat);
            QVERIFY(E.Speichern(S));
        }
        // A line added by hand shows whether a later Speichern rewrites the file.
        const QByteArray Notiz = "; von Hand\n";
        QFile F(Datei());
        QVERIFY(F.open(QIODevice::Append));
        QCOMPARE(F.write(Notiz), Notiz.size());
        F.close();
        {
            QSettings S(Datei(), QSettings::IniFormat);
            // The same settings again: Speichern still reports success, and the note at the end of
            // the file shows it was not written.
            QVERIFY(E.Speichern(S));
        }
        QVERIFY(DateiLesen(Datei()).endsWith(Notiz));

        // One changed value, 24 to 25 points, makes Speichern write the file anew, which drops the
        // note.
        E.Schrift.Font.setPointSize(25);
        {
            QSettings S(Datei(), QSettings::IniFormat);
            QVERIFY(E.Speichern(S));
        }
        QVERIFY(!DateiLesen(Datei()).contains(Notiz));
        const QSettings G(Datei(), QSettings::IniFormat);
        QCOMPARE(G.value("FontSize").toInt(), 25);
        // After the rewrite the name with the comma reads back unchanged.
        QCOMPARE(G.value("Filename").toString(), E.Filename);
    }

    // A field's kind as stored: by its key, or by the text version 1.02 stored; anything else, or
    // nothing, leaves the guess. Only the field named is touched.
    void FeldartenLaden_data()
    {
        QTest::addColumn<QString>("Feld");
        QTest::addColumn<QVariant>("Gespeichert");  // invalid: nothing stored
        QTest::addColumn<int>("Geraten");
        QTest::addColumn<int>("Erwartet");
        using A = TFeldart;
        const QString BZ = u"Blutzucker"_s;
        // The field under test is Blutzucker; Geraten is its guess and Erwartet what loading
        // gives.
        QTest::newRow("nichts") << BZ << QVariant() << int(A::BlutzuckerMgdl) << int(A::BlutzuckerMgdl);
        // A stored key overrides the guess: in "mgdl" the guess Mittelwert gives way to
        // BlutzuckerMgdl.
        QTest::newRow("mgdl") << BZ << QVariant(u"mgdl"_s) << int(A::Mittelwert) << int(A::BlutzuckerMgdl);
        QTest::newRow("mmol") << BZ << QVariant(u"mmol"_s) << int(A::BlutzuckerMgdl) << int(A::BlutzuckerMmol);
        QTest::newRow("summe") << BZ << QVariant(u"summe"_s) << int(A::BlutzuckerMgdl) << int(A::SummeJeTag);
        QTest::newRow("mittel") << BZ << QVariant(u"mittel"_s) << int(A::BlutzuckerMgdl) << int(A::Mittelwert);
        QTest::newRow("uhrzeit") << BZ << QVariant(u"uhrzeit"_s) << int(A::BlutzuckerMgdl) << int(A::Uhrzeit);
        QTest::newRow("nicht") << BZ << QVariant(u"nicht"_s) << int(A::BlutzuckerMgdl) << int(A::NichtAuswerten);
        // The texts version 1.02 stored map to the same kinds as the keys.
        QTest::newRow("alt mg/dL") << BZ << QVariant(u"Blutzucker in mg/dL"_s) << int(A::Mittelwert)
                                   << int(A::BlutzuckerMgdl);
        QTest::newRow("alt mmol/L") << BZ << QVariant(u"Blutzucker in mmol/L"_s) << int(A::BlutzuckerMgdl)
                                    << int(A::BlutzuckerMmol);
        QTest::newRow("alt Summe") << BZ << QVariant(u"Summe je Tag"_s) << int(A::BlutzuckerMgdl) << int(A::SummeJeTag);
        QTest::newRow("alt Mittelwert") << BZ << QVariant(u"Mittelwert"_s) << int(A::BlutzuckerMgdl)
                                        << int(A::Mittelwert);
        QTest::newRow("alt Uhrzeit") << BZ << QVariant(u"Uhrzeit"_s) << int(A::BlutzuckerMgdl) << int(A::Uhrzeit);
        QTest::newRow("alt nicht auswerten")
            << BZ << QVariant(u"Nicht auswerten"_s) << int(A::BlutzuckerMgdl) << int(A::NichtAuswerten);
        // Unknown text, blank, a key in capitals and a number all leave the guess as it was.
        QTest::newRow("unbekannt") << BZ << QVariant(u"Blutdruck"_s) << int(A::BlutzuckerMmol)
                                   << int(A::BlutzuckerMmol);
        QTest::newRow("leer") << BZ << QVariant(u""_s) << int(A::BlutzuckerMmol) << int(A::BlutzuckerMmol);
        QTest::newRow("Schlüssel in anderer Schreibung")
            << BZ << QVariant(u"MMOL"_s) << int(A::BlutzuckerMgdl) << int(A::BlutzuckerMgdl);
        QTest::newRow("Zahl") << BZ << QVariant(1) << int(A::BlutzuckerMgdl) << int(A::BlutzuckerMgdl);
        // A name with a blank and a slash is stored under an encoded key, as
        // FeldartenSpeichern_data shows, and still loads.
        QTest::newRow("Name mit Schrägstrich")
            << u"BZ mg/dl"_s << QVariant(u"mmol"_s) << int(A::BlutzuckerMgdl) << int(A::BlutzuckerMmol);
    }
    void FeldartenLaden()
    {
        QFETCH(QString, Feld);
        QFETCH(QVariant, Gespeichert);
        QFETCH(int, Geraten);
        QFETCH(int, Erwartet);
        // The second field, Insulin, guessed as SummeJeTag, shows that only the named field is
        // touched.
        const QStringList Felder{Feld, u"Insulin"_s};
        const QList<TFeldart> Raten{TFeldart(Geraten), TFeldart::SummeJeTag};
        if (Gespeichert.isValid()) {
            // Stored by a store of its own, as the last run left it.
            QSettings S(Datei(), QSettings::IniFormat);
            // The choice differs from the guess only in the first field, since no row guesses
            // NichtAuswerten, so exactly one key is written, that of the field under test.
            const QList<TFeldart> Gewaehlt{TFeldart::NichtAuswerten, TFeldart::SummeJeTag};
            QVERIFY(::FeldartenSpeichern(S, Felder, Raten, Gewaehlt));
            const QStringList Schluessel = S.allKeys();
            QCOMPARE(Schluessel.size(), 1);
            // The written key is reused and only its value replaced by the row's, so the test
            // needs to know nothing of how keys are formed.
            S.setValue(Schluessel[0], Gespeichert);
        }
        QSettings S(Datei(), QSettings::IniFormat);
        // Insulin has no key of its own, so it comes back as its guess.
        QCOMPARE(::FeldartenLaden(S, Felder, Raten), (QList<TFeldart>{TFeldart(Erwartet), TFeldart::SummeJeTag}));
    }

    // Stored: the kind of each field the user changed from what was offered, by its key; the
    // other fields keep no kind, so their guess follows the diary, and what they had stays.
    void FeldartenSpeichern_data()
    {
        QTest::addColumn<QList<int>>("Angeboten");
        QTest::addColumn<QList<int>>("Gewaehlt");
        QTest::addColumn<QVariantMap>("Vorher");
        QTest::addColumn<QVariantMap>("Nachher");
        using A = TFeldart;
        // The guesses offered for the three fields "BZ mg/dl", Insulin and Zeit.
        const QList<int> Geraten{int(A::BlutzuckerMgdl), int(A::SummeJeTag), int(A::Uhrzeit)};
        QTest::newRow("nichts geändert") << Geraten << Geraten << QVariantMap{} << QVariantMap{};
        // Only Insulin differs from its offer, so one key is written, its value the short key
        // "mittel".
        QTest::newRow("eins geändert") << Geraten
                                       << QList<int>{int(A::BlutzuckerMgdl), int(A::Mittelwert), int(A::Uhrzeit)}
                                       << QVariantMap{} << QVariantMap{{u"Feldarten/Insulin"_s, u"mittel"_s}};
        // Keys are "Feldarten/" and the percent-encoded name, so "BZ mg/dl" becomes "BZ%20mg%2Fdl"
        // and its slash makes no subgroup.
        QTest::newRow("alle geändert") << Geraten
                                       << QList<int>{int(A::BlutzuckerMmol), int(A::NichtAuswerten), int(A::Mittelwert)}
                                       << QVariantMap{}
                                       << QVariantMap{{u"Feldarten/BZ%20mg%2Fdl"_s, u"mmol"_s},
                                                      {u"Feldarten/Insulin"_s, u"nicht"_s},
                                                      {u"Feldarten/Zeit"_s, u"mittel"_s}};
        // BZ is left at its offer, so its old 1.02 text is neither removed nor rewritten.
        QTest::newRow("alter Text bleibt")
            << Geraten << QList<int>{int(A::BlutzuckerMgdl), int(A::Mittelwert), int(A::Uhrzeit)}
            << QVariantMap{{u"Feldarten/BZ%20mg%2Fdl"_s, u"Blutzucker in mg/dL"_s}}
            << QVariantMap{{u"Feldarten/BZ%20mg%2Fdl"_s, u"Blutzucker in mg/dL"_s},
                           {u"Feldarten/Insulin"_s, u"mittel"_s}};
        // Offered Mittelwert, chosen SummeJeTag: the choice differs from the offer, so "summe"
        // replaces "mittel" though it equals the guess in Geraten.
        QTest::newRow("zurück zum Geratenen")
            << QList<int>{int(A::BlutzuckerMgdl), int(A::Mittelwert), int(A::Uhrzeit)} << Geraten
            << QVariantMap{{u"Feldarten/Insulin"_s, u"mittel"_s}} << QVariantMap{{u"Feldarten/Insulin"_s, u"summe"_s}};
    }
    void FeldartenSpeichern()
    {
        QFETCH(QList<int>, Angeboten);
        QFETCH(QList<int>, Gewaehlt);
        QFETCH(QVariantMap, Vorher);
        QFETCH(QVariantMap, Nachher);
        const QStringList Felder{u"BZ mg/dl"_s, u"Insulin"_s, u"Zeit"_s};
        // Turns a column of numbers into the TFeldart list the functions take.
        const auto Arten = [](const QList<int>& AZahlen) {
            QList<TFeldart> L;
            for (int Z : AZahlen)
                L << TFeldart(Z);
            return L;
        };
        {
            QSettings S(Datei(), QSettings::IniFormat);
            // Vorher goes into the file first, through the same store, as an earlier run would
            // have left it.
            for (auto It = Vorher.begin(); It != Vorher.end(); ++It)
                S.setValue(It.key(), It.value());
            QVERIFY(::FeldartenSpeichern(S, Felder, Arten(Angeboten), Arten(Gewaehlt)));
        }
        QSettings S(Datei(), QSettings::IniFormat);
        QVariantMap Gespeichert;
        // Every key of the file is collected, so any key written beyond Nachher shows as a
        // difference.
        for (const QString& Schluessel : S.allKeys())
            Gespeichert[Schluessel] = S.value(Schluessel);
        QCOMPARE(Gespeichert, Nachher);
        // Read back, the choice comes back whatever the guess now is.
        const QList<TFeldart> Andere(Felder.size(), TFeldart::NichtAuswerten);
        const QList<TFeldart> Gelesen = ::FeldartenLaden(S, Felder, Andere);
        for (int i = 0; i < Felder.size(); ++i) {
            // A field chosen as offered has nothing of its own stored, so only the changed ones
            // are checked against the new guesses.
            if (Gewaehlt[i] != Angeboten[i])
                QCOMPARE(Gelesen[i], TFeldart(Gewaehlt[i]));
        }
    }

    // A folder where the file should be: nothing can be written, and Speichern says so.
    void NichtSchreibbar()
    {
        // A folder under the file's name: QSettings can write no file there.
        QVERIFY(QDir().mkpath(Datei()));
        QSettings S(Datei(), QSettings::IniFormat);
        // Laden from this store gives the settings of an empty store, and Speichern of them must
        // report failure.
        QVERIFY(!TEinstellungen::Laden(S, QString(), DatenOrdner).Speichern(S));
        // init removes only a file, so the folder is removed here to leave the next test a free
        // path.
        QVERIFY(QDir(Datei()).removeRecursively());
    }
};

MEROVAN_GUI_TEST_MAIN(TestEinstellungen)
#include "TestEinstellungen.moc"
