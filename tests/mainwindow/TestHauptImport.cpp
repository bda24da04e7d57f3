#include "Dateizugriff.h"
#include "GuiTestMain.h"
#include "HauptTest.h"
#include "Import.h"
#include "KeinDialog.h"
#include "ModalHelfer.h"
#include "TFakePlattform.h"
#include "Uebernahme.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

// Title line and column header of the export, both ending in CRLF; every fixture starts with this
// pair, and its nineteen columns fix where Zeile must put each value.
const QByteArray LibreKopf
    = "Glukose-Werte,Erstellt am,20-01-2015 10:00 UTC,Erstellt von,Test\r\n"
      "Gerät,Seriennummer,Gerätezeitstempel,Aufzeichnungstyp,Glukosewert-Verlauf mg/dL,Glukose-Scan mg/dL,"
      "Nicht numerisches schnellwirkendes Insulin,Schnellwirkendes Insulin (Einheiten),Nicht numerische "
      "Nahrungsdaten,Kohlenhydrate (Gramm),Kohlenhydrate (Portionen),Nicht numerisches Depotinsulin,"
      "Depotinsulin (Einheiten),Notizen,Glukose-Teststreifen mg/dL,Keton mmol/L,Mahlzeiteninsulin (Einheiten),"
      "Korrekturinsulin (Einheiten),Insulin-Änderung durch Anwender (Einheiten)\r\n";

// Builds one data row of nineteen fields with fixed device and serial, the time in column 3, the
// record type in column 4, the history value in column 5 and AInsulin in column 8. Eleven empty
// fields fill the rest; Zeile("15-01-2015 07:30", 4, "", "6") gives an empty column 5 and "6" in
// column 8.
QByteArray Zeile(const char* AZeit, int ATyp, const char* AVerlauf, const char* AInsulin = "")
{
    return QByteArray("FreeStyle Libre 3,ABC,") + AZeit + ',' + QByteArray::number(ATyp) + ',' + AVerlauf + ",,,"
        + AInsulin + ",,,,,,,,,,,\r\n";
}

// Two sensor readings on 14 January 2015 and a dose on the 15th.
const QByteArray Libre = LibreKopf + Zeile("14-01-2015 08:00", 0, "120") + Zeile("14-01-2015 08:15", 0, "131")
    + Zeile("15-01-2015 07:30", 4, "", "6");
// Every date could be day or month first.
const QByteArray LibreMehrdeutig = LibreKopf + Zeile("03-04-2015 08:00", 0, "120");

// Diary field names used by most slots; the Arten lists below give their kinds in this same order,
// which is what Vorauswahl pairs them by.
const QStringList Felder{u"Uhrzeit"_s, u"Blutzucker"_s, u"Insulin"_s};

}

// Fixture for the import slots; FOrdner outlives every slot, so a file written under a reused name
// replaces the one an earlier slot left.
class TestHauptImport : public THauptTest {
    Q_OBJECT

    QTemporaryDir FOrdner;

    // WriteOnly truncates an existing file, and a failed open or short write stops the whole run,
    // so no slot can go on with a partial fixture.
    QString Datei(const QString& AName, const QByteArray& AInhalt)
    {
        const QString Pfad = FOrdner.filePath(AName);
        QFile D(Pfad);
        if (!D.open(QIODevice::WriteOnly) || D.write(AInhalt) != AInhalt.size())
            qFatal("cannot write %s", qPrintable(Pfad));
        return Pfad;
    }
    static void Taste(Qt::Key ATaste, Qt::KeyboardModifiers AModifier = Qt::NoModifier)
    {
        // The key goes to whatever widget has the focus, so the dialog or window handles it as a
        // user's key.
        QTest::keyClick(QApplication::focusWidget(), ATaste, AModifier);
    }
    // Ctrl+I with ADatei chosen in the file dialog; the import dialog, where one shows, answered by AAntwort.
    void Importieren(const QString& ADatei, std::function<void(QWidget*)> AAntwort = {})
    {
        // The name is what the fake file dialog returns next; the cancel case queues an empty one.
        P->Dateien << ADatei;
        // An empty handler registers nothing, for cases where no import dialog may appear.
        if (AAntwort)
            BeimNaechstenDialog(AAntwort);
        Taste(Qt::Key_I, Qt::ControlModifier);
    }
    // The window's live diary, as opposed to SaveDaten, its last saved state.
    TDaten& Daten() { return THauptZugang::Daten(*F); }

private Q_SLOTS:
    // The command sits after "Speichern unter", with Strg+I, and is there without a day too.
    void Menu()
    {
        // No fields and no days, so the enabled check below shows the command needs no day.
        QVERIFY(Zeigen(*F, *P, {}, {}, 0, 0));
        auto* Datei = F->findChild<QMenu*>(u"MenuDatei"_s);
        QStringList Texte;
        for (QAction* A : Datei->actions())
            Texte << A->text();
        QCOMPARE(Texte.indexOf(u"&Importieren..."_s), Texte.indexOf(u"Speichern &unter..."_s) + 1);
        auto* A = F->findChild<QAction*>(u"MenuDateiImportieren"_s);
        QCOMPARE(A->shortcut().toString(QKeySequence::NativeText), u"Strg+I"_s);
        // Emitting aboutToShow runs whatever updates the menu does when opened, so isEnabled
        // reflects what the user would see; aboutToHide undoes it.
        QMetaObject::invokeMethod(Datei, "aboutToShow");
        QVERIFY(A->isEnabled());
        QMetaObject::invokeMethod(Datei, "aboutToHide");
    }

    // The file chosen, the dialog's "Datei" line focused, Return: the readings are in the diary,
    // the window shows the last day that received some, the summary is said, nothing saved yet.
    void Importieren()
    {
        QVERIFY(Zeigen(*F, *P, Felder, {1, 2}, 1, 1));
        const QString Pfad = Datei(u"libre.csv"_s, Libre);
        QString Fokus, Zeile;
        Importieren(Pfad, [&](QWidget* D) {
            // Read inside the handler, while the dialog is still open.
            Fokus = QApplication::focusWidget()->objectName();
            Zeile = D->findChild<QLineEdit*>(u"Datei"_s)->text();
            Taste(Qt::Key_Return);
        });
        QCOMPARE(Fokus, u"Datei"_s);
        // The dialog's Datei line holds the summary of the read file, built by the same functions.
        QCOMPARE(Zeile, ImportInhaltText(ImportLesen(Libre)));
        QCOMPARE(P->DateiDialoge.size(), 1);
        QCOMPARE(P->DateiDialoge[0].Titel, u"Importieren"_s);
        QCOMPARE(P->DateiDialoge[0].Filter, u"Exporte (*.csv *.tsv *.txt *.json *.xml);;Alle Dateien (*)"_s);
        // What the merge gives on a copy of the diary as it was.
        TDaten Erwartet = THauptZugang::SaveDaten(*F);
        const TImportDatei Gelesen = ImportLesen(Libre);
        // Kinds in the order of Felder: time, blood sugar in mg/dL, insulin as a sum per day.
        const QList<TFeldart> Arten{TFeldart::Uhrzeit, TFeldart::BlutzuckerMgdl, TFeldart::SummeJeTag};
        const TUebernahme U = Uebernehmen(Erwartet, Gelesen, Vorauswahl(Felder, Arten), Arten);
        // The single information message is the summary of that same merge.
        QCOMPARE(P->Texte(TFakePlattform::TArt::Information), QStringList{UebernahmeText(U)});
        QVERIFY(Daten().Ident(Erwartet));
        QCOMPARE(Daten().Count(), 4);
        // Tag takes a 0-based index; TagNr below is 1-based, so day index 3 is TagNr 4, the last
        // day that received values.
        QCOMPARE(Daten().Tag(3).Datum, 42019);
        QCOMPARE(Daten().Tag(2).Eintrag(0), (QStringList{u"08:00"_s, u"120"_s, QString()}));
        QCOMPARE(THauptZugang::TagNr(*F), 4);
        QCOMPARE(THauptZugang::TagDatenNr(*F), 1);
        // Live data differs from the saved state, so the import is pending a save.
        QVERIFY(!Daten().Ident(THauptZugang::SaveDaten(*F)));  // changed, not saved
        // Focus comes back after the dialog closes, so QTRY polls for it.
        QTRY_COMPARE(QApplication::focusWidget(), Feld(*F, 0));
    }

    // The same file twice: the second time adds nothing.
    void ZweimalNichts()
    {
        QVERIFY(Zeigen(*F, *P, Felder, {1}, 1, 1));
        const QString Pfad = Datei(u"libre.csv"_s, Libre);
        Importieren(Pfad, [](QWidget*) { Taste(Qt::Key_Return); });
        // Snapshot after the first import; the second must leave exactly this.
        const TDaten Einmal(Daten());
        Importieren(Pfad, [](QWidget*) { Taste(Qt::Key_Return); });
        QVERIFY(Daten().Ident(Einmal));
        // One summary per import, two in all.
        QCOMPARE(P->Texte(TFakePlattform::TArt::Information).size(), 2);
        TUebernahme Nichts;
        TDaten Kopie(Einmal);
        const QList<TFeldart> Arten{TFeldart::Uhrzeit, TFeldart::BlutzuckerMgdl, TFeldart::SummeJeTag};
        // Merging the file into a diary that already holds it yields zero values; its text must be
        // the second message.
        Nichts = Uebernehmen(Kopie, ImportLesen(Libre), Vorauswahl(Felder, Arten), Arten);
        QCOMPARE(Nichts.Werte, qsizetype(0));
        QCOMPARE(P->Texte(TFakePlattform::TArt::Information).at(1), UebernahmeText(Nichts));
    }

    // Abbrechen at any step leaves the diary as it was, and the focus where it was.
    void Abbrechen_data()
    {
        // The three places the user can cancel: file dialog, import dialog, day-or-month question.
        QTest::addColumn<QString>("Schritt");
        QTest::newRow("Dateiauswahl") << "Datei";
        QTest::newRow("Dialog") << "Dialog";
        QTest::newRow("Tag oder Monat") << "Mehrdeutig";
    }
    void Abbrechen()
    {
        QFETCH(QString, Schritt);
        QVERIFY(Zeigen(*F, *P, Felder, {1, 2}, 2, 1));
        // Focus is moved off the first field so that its restoring can be told apart from a
        // default.
        Feld(*F, 2)->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), Feld(*F, 2));
        const TDaten Vorher(Daten());
        if (Schritt == u"Datei") {
            // TKeinDialog records opened dialogs; staying empty proves the import dialog never
            // showed.
            TKeinDialog Kein;
            Importieren(QString());
            QVERIFY(Kein.Geoeffnet.isEmpty());
        } else if (Schritt == u"Dialog") {
            Importieren(Datei(u"libre.csv"_s, Libre), [](QWidget*) {
                // Tab and End change the dialog's state before Escape, so cancelling must drop a
                // real change.
                Taste(Qt::Key_Tab);
                Taste(Qt::Key_End);  // a change made, then cancelled
                Taste(Qt::Key_Escape);
            });
        } else {
            // The question is answered from P's queue, filled before the key that triggers it.
            P->Antworten << TPlattform::TAntwort::Abbrechen;
            TKeinDialog Kein;
            Importieren(Datei(u"mehrdeutig.csv"_s, LibreMehrdeutig));
            QVERIFY(Kein.Geoeffnet.isEmpty());
        }
        QVERIFY(Daten().Ident(Vorher));
        // No summary is given in any of the three cases.
        QVERIFY(P->Texte(TFakePlattform::TArt::Information).isEmpty());
        QCOMPARE(THauptZugang::TagNr(*F), 2);
        QTRY_COMPARE(QApplication::focusWidget(), Feld(*F, 2));
    }

    // Day and month asked with two buttons named by the dates; the answer decides the day.
    void TagOderMonat_data()
    {
        QTest::addColumn<int>("Antwort");
        QTest::addColumn<int>("Datum");
        // Ja picks the first button and Nein the second, matching the button order checked below.
        QTest::newRow("3. April") << int(TPlattform::TAntwort::Ja) << 42097;
        QTest::newRow("4. März") << int(TPlattform::TAntwort::Nein) << 42067;
    }
    void TagOderMonat()
    {
        QFETCH(int, Antwort);
        QFETCH(int, Datum);
        QVERIFY(Zeigen(*F, *P, Felder, {1}, 1, 1));
        P->Antworten << TPlattform::TAntwort(Antwort);
        Importieren(Datei(u"mehrdeutig.csv"_s, LibreMehrdeutig), [](QWidget*) { Taste(Qt::Key_Return); });
        // The day-or-month question comes first; the import adds a second message.
        QCOMPARE(P->Meldungen.size(), 2);
        QCOMPARE(P->Meldungen[0].Text, TagMonatFrage(ImportLesen(LibreMehrdeutig)));
        QCOMPARE(P->Meldungen[0].Knoepfe, (QStringList{u"3. April"_s, u"4. März"_s}));
        QCOMPARE(Daten().Count(), 2);
        // Tag(1) holds the imported row; its date depends only on the answer.
        QCOMPARE(Daten().Tag(1).Datum, Datum);
    }

    // A diary without fields: the fields the file needs, after the question; Nein leaves it empty.
    void NeueFelder_data()
    {
        QTest::addColumn<bool>("JaS");
        QTest::newRow("Ja") << true;
        QTest::newRow("Nein") << false;
    }
    void NeueFelder()
    {
        QFETCH(bool, JaS);
        QVERIFY(Zeigen(*F, *P, {}, {}, 0, 0));
        const TImportDatei Gelesen = ImportLesen(Libre);
        // The leading :: reaches the free function, which the slot of the same name would
        // otherwise hide.
        const QStringList Neu = ::NeueFelder(Gelesen);
        P->Antworten << (JaS ? TPlattform::TAntwort::Ja : TPlattform::TAntwort::Nein);
        QStringList Angeboten;
        Importieren(Datei(u"libre.csv"_s, Libre),
                    JaS ? std::function<void(QWidget*)>([&](QWidget* D) {
                        for (int i = 0; i < D->findChild<QComboBox*>(u"FeldSensor"_s)->count(); ++i)
                            Angeboten << D->findChild<QComboBox*>(u"FeldSensor"_s)->itemText(i);
                        Taste(Qt::Key_Return);
                    })
                        : std::function<void(QWidget*)>());
        QCOMPARE(P->Texte(TFakePlattform::TArt::Frage),
                 QStringList{u"Das Tagebuch hat noch keine Felder. Sollen die Felder %1 angelegt werden?"_s.arg(
                     Neu.join(u", "_s))});
        if (!JaS) {
            QVERIFY(Daten().Felder.isEmpty());
            QCOMPARE(Daten().Count(), 0);
            return;
        }
        // The sensor combo offers the new fields plus a choice to skip the column.
        QCOMPARE(Angeboten, Neu + QStringList{u"Nicht übernehmen"_s});
        QCOMPARE(Daten().Felder, Neu);
        QCOMPARE(Daten().Count(), 2);
        // One edit box for each field created.
        QCOMPARE(THauptZugang::MaxEditNr(*F), Neu.size());
    }

    // What cannot be imported is said, no dialog opens, and the diary stays as it was.
    void Fehler_data()
    {
        QTest::addColumn<QString>("Art");
        QTest::addColumn<QString>("Grund");  // the message's second line; empty: the reader's message
        // Each row is a path kind and the expected second line of the error message.
        QTest::newRow("fehlt") << "fehlt" << SystemfehlerText(ENOENT);
        QTest::newRow("Pipe") << "fifo" << KeineDateiText;
        QTest::newRow("Gerät") << "/dev/zero" << KeineDateiText;
        QTest::newRow("über 200 MB")
            << "gross" << u"Die Datei ist größer als 200 MB und damit kein Export, den Merovan lesen kann."_s;
        QTest::newRow("kein Export") << "text" << QString();
    }
    void Fehler()
    {
        QFETCH(QString, Art);
        QFETCH(QString, Grund);
        QVERIFY(Zeigen(*F, *P, Felder, {1}, 1, 1));
        QString Pfad = Art;
        if (Art == u"fehlt")
            Pfad = FOrdner.filePath(u"fehlt.csv"_s);
        else if (Art == u"fifo") {
            Pfad = FOrdner.filePath(u"pipe.csv"_s);
            // A named pipe that is not a regular file.
            QVERIFY(::mkfifo(QFile::encodeName(Pfad).constData(), 0600) == 0);
        } else if (Art == u"gross") {
            Pfad = Datei(u"gross.csv"_s, Libre);
            // (200 << 20) + 1 is 209715201 bytes, one byte past the 200 MB limit the message
            // names.
            QVERIFY(QFile::resize(Pfad, (qint64(200) << 20) + 1));
        } else if (Art == u"text") {
            // Plain text that is not an export; its expected message comes from ImportFehlerText
            // on the same bytes.
            Pfad = Datei(u"brief.txt"_s, "Liebe Anna,\r\nwie geht es dir?\r\n");
        }
        const TDaten Vorher(Daten());
        TKeinDialog Kein;
        Importieren(Pfad);
        QVERIFY(Kein.Geoeffnet.isEmpty());
        const QString Erwartet = Grund.isEmpty()
            ? ImportFehlerText(ImportLesen("Liebe Anna,\r\nwie geht es dir?\r\n"), Pfad)
            : u"Die Datei \"%1\" konnte nicht gelesen werden.\n%2"_s.arg(Pfad, Grund);
        QCOMPARE(P->Texte(TFakePlattform::TArt::Fehler), QStringList{Erwartet});
        QVERIFY(Daten().Ident(Vorher));
        // Removes the fixture; /dev/zero is a device the test did not create.
        if (Art != u"/dev/zero")
            QFile::remove(Pfad);
    }
};

MEROVAN_GUI_TEST_MAIN(TestHauptImport)
#include "TestHauptImport.moc"
