/*
 * Checks TImportForm::Waehlen, which opens a modal dialog that assigns each kind of value in an
 * import file to one of the diary fields in Felder. It returns a TImportWahl, or nothing on
 * cancel. Helper functions build three files: a pump export with several kinds, a meter export
 * with strips only, and a generic table with its own columns. Each test queues an action with
 * BeimNaechstenDialog and then calls Waehlen. The action finds controls by object name with Teil,
 * walks the focus with Tabfolge and reads names through the accessibility interfaces. The tests
 * cover tab order, screen-reader names, the preselection, key handling, shortcut letters, rows
 * that depend on the file, table columns, the date-column check and fitting a large font on the
 * screen.
 */
#include "GuiTestMain.h"
#include "Importieren.h"
#include "LuLayout.h"
#include "ModalHelfer.h"
#include "TFakePlattform.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The Ziel values index this list: 0 is Uhrzeit, 1 Blutzucker, 2 Insulin, 3 Basal and 4 KH.
const QStringList Felder{u"Uhrzeit"_s, u"Blutzucker"_s, u"Insulin"_s, u"Basal"_s, u"KH"_s};

// Every value lands on day 46000; AMinute is the minute of that day.
TImportWert Wert(TImportArt AArt, int AMinute, double AWert)
{
    TImportWert W;
    W.Datum = 46000;
    W.Minute = AMinute;
    W.Art = AArt;
    W.Wert = AWert;
    return W;
}

// A pump's export: sensor readings, a strip, rapid and long insulin, carbohydrates and a note.
TImportDatei Pumpe()
{
    TImportDatei D;
    D.Format = u"Medtronic CareLink"_s;
    for (int m = 0; m < 60; m += 5)
        D.Werte.push_back(Wert(TImportArt::Sensor, m, 120 + m));
    D.Werte.push_back(Wert(TImportArt::Streifen, 7, 131));
    D.Werte.push_back(Wert(TImportArt::InsulinSchnell, 10, 4.5));
    D.Werte.push_back(Wert(TImportArt::InsulinLang, 20, 12));
    D.Werte.push_back(Wert(TImportArt::Kohlenhydrate, 10, 48));
    TImportWert N = Wert(TImportArt::Notiz, 30, 0);
    N.Text = u"Sport"_s;
    D.Werte.push_back(N);
    return D;
}

// A meter's export: strips only.
TImportDatei Messgeraet()
{
    TImportDatei D;
    D.Format = u"Contour"_s;
    D.Werte.push_back(Wert(TImportArt::Streifen, 480, 101));
    D.Werte.push_back(Wert(TImportArt::Streifen, 720, 143));
    return D;
}

// "Andere Tabelle": a date and a time column, one headed like a field, one not.
TImportDatei Tabelle()
{
    TImportDatei D;
    D.Format = u"Andere Tabelle"_s;
    TImportTabelle T;
    // "blutzucker" differs from the field Blutzucker only in case, yet AndereTabelle expects it
    // preselected for that field.
    T.Spalten = QStringList{u"Tag"_s, u"Zeit"_s, u"blutzucker"_s, u"Bemerkung"_s};
    T.Zeilen = {QStringList{u"03.01.2026"_s, u"08:00"_s, u"112"_s, u"gut"_s}};
    // Only the date and time columns are fixed here; the other columns wait for the dialog.
    T.ZeilenNr = {2};
    T.DatumSpalte = 0;
    T.UhrzeitSpalte = 1;
    T.Datumsform = u"TT.MM.JJJJ"_s;
    D.Tabelle = T;
    return D;
}

// All three glucose kinds go to field 1. Scan is included even though the files hold no scans, so
// tests that compare the result first set Scan to NichtUebernehmen.
TImportZuordnung Vorschlag()
{
    TImportZuordnung Z;
    Z.Ziel.fill(NichtUebernehmen);
    for (TImportArt A : {TImportArt::Sensor, TImportArt::Scan, TImportArt::Streifen})
        Z.Ziel[size_t(A)] = 1;
    Z.Ziel[size_t(TImportArt::InsulinSchnell)] = 2;
    Z.Ziel[size_t(TImportArt::InsulinLang)] = 3;
    Z.Ziel[size_t(TImportArt::Kohlenhydrate)] = 4;
    Z.Ziel[size_t(TImportArt::Notiz)] = KommentarZiel;
    Z.UhrzeitFeld = 0;
    return Z;
}

QString Name(QWidget* W)
{
    return QAccessible::queryAccessibleInterface(W)->text(QAccessible::Name);
}

// The names a screen reader gives a box: its own, and its labels'. A combo box's own name is its
// value on Linux; the name the program gives it is what other platforms read.
QStringList Namen(QWidget* W)
{
    QStringList L{qobject_cast<QComboBox*>(W) ? W->accessibleName() : Name(W)};
    // Every Label relation adds that label's name, so a box with one label yields two entries.
    for (const auto& [Label, Art] : QAccessible::queryAccessibleInterface(W)->relations(QAccessible::Label))
        L << Label->text(QAccessible::Name);
    return L;
}

}

class TestImportieren : public QObject {
    Q_OBJECT

    std::unique_ptr<TFakePlattform> P;
    std::unique_ptr<TImportForm> F;

    template <class T = QWidget>
    T* Teil(const QString& AName)
    {
        // findChild returns nullptr when no child has that name, which NurWasDieDateiHaelt relies
        // on.
        return F->findChild<T*>(AName);
    }
    std::optional<TImportWahl> Waehlen(const TImportDatei& ADatei, std::function<void(QWidget*)> AAktion,
                                       const TImportZuordnung& AVorauswahl = Vorschlag())
    {
        BeimNaechstenDialog(AAktion);
        // Vorschlag is the preselection unless a test passes its own.
        return F->Waehlen(ADatei, Felder, AVorauswahl);
    }
    static void Tasten(const QList<QKeyCombination>& ATasten)
    {
        // Each key goes to whichever widget has the focus at that moment, so a Tab within the list
        // moves the later keys along.
        for (QKeyCombination T : ATasten)
            QTest::keyClick(QApplication::focusWidget(), T.key(), T.keyboardModifiers());
    }
    // The controls as Tab reaches them from the focus, until the focus comes back.
    static QStringList Tabfolge()
    {
        QStringList Folge;
        QWidget* Start = QApplication::focusWidget();
        do {
            Folge << QApplication::focusWidget()->objectName();
            Tasten({Qt::Key_Tab});
        } while (QApplication::focusWidget() != Start && Folge.size() < 40);
        return Folge;
    }

private Q_SLOTS:
    void init()
    {
        P = std::make_unique<TFakePlattform>();
        Benutzerschrift() = TSchriftart{QFont(u"Liberation Sans"_s, 12), Qt::black};
        F = std::make_unique<TImportForm>();
    }
    void cleanup()
    {
        DialogAntwortenPruefen();
        F.reset();
        P.reset();
    }

    // What a screen reader meets: the "Datei" line first, then a box per kind the file holds,
    // each named by its label, the sensor readings' box, the buttons; Return takes the preselection.
    void Anfang()
    {
        const TImportDatei D = Pumpe();
        QString Titel, Fokus, Datei;
        QStringList Folge, Auswahl;
        QList<QStringList> Benannt;
        bool NurLesenS = false;
        // Tabfolge returns the focus to Datei, so Return afterwards accepts from there.
        const auto Wahl = Waehlen(D, [&](QWidget* W) {
            Titel = W->windowTitle();
            Fokus = QApplication::focusWidget()->objectName();
            Datei = Teil<QLineEdit>(u"Datei"_s)->text();
            NurLesenS = Teil<QLineEdit>(u"Datei"_s)->isReadOnly();
            Folge = Tabfolge();
            for (const QString& N : Folge) {
                Benannt << Namen(Teil(N));
                if (auto* K = Teil<QComboBox>(N))
                    Auswahl << K->currentText();
            }
            Tasten({Qt::Key_Return});
        });
        QCOMPARE(Titel, u"Importieren"_s);
        QCOMPARE(Fokus, u"Datei"_s);
        QCOMPARE(Datei, ImportInhaltText(D));
        QVERIFY(NurLesenS);
        QCOMPARE(
            Folge,
            (QStringList{u"Datei"_s, u"FeldSensor"_s, u"FeldStreifen"_s, u"FeldInsulinSchnell"_s, u"FeldInsulinLang"_s,
                         u"FeldKohlenhydrate"_s, u"FeldNotiz"_s, u"Sensorwerte"_s, u"OkKnopf"_s, u"AbbrechenKnopf"_s}));
        // A kind's box is named by its line for that kind, and its label by the same line with a
        // colon.
        const auto Zeile = [&](TImportArt A) { return QStringList{ImportartZeile(D, A), ImportartZeile(D, A) + u':'}; };
        QCOMPARE(Benannt,
                 (QList<QStringList>{{u"Datei"_s, u"Datei:"_s},
                                     Zeile(TImportArt::Sensor),
                                     Zeile(TImportArt::Streifen),
                                     Zeile(TImportArt::InsulinSchnell),
                                     Zeile(TImportArt::InsulinLang),
                                     Zeile(TImportArt::Kohlenhydrate),
                                     Zeile(TImportArt::Notiz),
                                     {u"Sensorwerte"_s, u"Sensorwerte:"_s},
                                     {u"OK"_s},
                                     {u"Abbrechen"_s}}));
        // There are seven combo boxes in the walk; the last, "Alle", is the density of the sensor
        // readings.
        QCOMPARE(Auswahl,
                 (QStringList{u"Blutzucker"_s, u"Blutzucker"_s, u"Insulin"_s, u"Basal"_s, u"KH"_s, u"Tageskommentar"_s,
                              u"Alle"_s}));
        QVERIFY(Wahl);
        TImportZuordnung Erwartet = Vorschlag();
        Erwartet.Ziel[size_t(TImportArt::Scan)] = NichtUebernehmen;  // the file holds no scans
        QCOMPARE(Wahl->Zuordnung.Ziel, Erwartet.Ziel);
        QCOMPARE(Wahl->Zuordnung.UhrzeitFeld, 0);
        QCOMPARE(Wahl->Zuordnung.Dichte, TSensorDichte::Alle);
        // Only a table file fills Spalten.
        QVERIFY(Wahl->Spalten.isEmpty());
    }

    // The whole "Datei" line Qt selects on arrival (for Ctrl+C) is not reported to the screen
    // reader, which would say "selected" after the line; a selection the user makes is.
    void DateiZeileAuswahl_data()
    {
        QTest::addColumn<QList<QKeyCombination>>("Keys");
        QTest::addColumn<int>("Ohne");  // characters at the end not selected, −1 for no selection
        QTest::addColumn<int>("Gemeldet");  // selections the screen reader is told of
        // On opening, the whole line is selected but not reported. Shift+Left leaves the last
        // character out and is reported. Selecting everything by hand is reported. End leaves
        // nothing selected.
        QTest::newRow("beim Öffnen") << QList<QKeyCombination>{} << 0 << 0;
        QTest::newRow("Tab und zurück") << QList<QKeyCombination>{Qt::Key_Tab, Qt::SHIFT | Qt::Key_Backtab} << 0 << 0;
        QTest::newRow("mit Alt+D") << QList<QKeyCombination>{Qt::Key_Tab, Qt::ALT | Qt::Key_D} << 0 << 0;
        QTest::newRow("Umschalt+Links") << QList<QKeyCombination>{Qt::SHIFT | Qt::Key_Left} << 1 << 1;
        QTest::newRow("ganz vom Benutzer") << QList<QKeyCombination>{Qt::Key_End, Qt::SHIFT | Qt::Key_Home} << 0 << 1;
        QTest::newRow("Ende") << QList<QKeyCombination>{Qt::Key_End} << -1 << 0;
    }
    void DateiZeileAuswahl()
    {
        QFETCH(QList<QKeyCombination>, Keys);
        QFETCH(int, Ohne);
        QFETCH(int, Gemeldet);
        QString Text, Auswahl;
        int Anzahl = -1;
        Waehlen(Pumpe(), [&](QWidget*) {
            Tasten(Keys);
            auto* Zeile = Teil<QLineEdit>(u"Datei"_s);
            QCOMPARE(QApplication::focusWidget(), Zeile);
            Text = Zeile->text();
            Auswahl = Zeile->selectedText();
            Anzahl = QAccessible::queryAccessibleInterface(Zeile)->textInterface()->selectionCount();
            Tasten({Qt::Key_Escape});
        });
        // Ohne = 1 expects everything but the last character; −1 expects no selection.
        QCOMPARE(Auswahl, Ohne < 0 ? QString() : Text.chopped(Ohne));
        QCOMPARE(Anzahl, Gemeldet);
    }

    // Each box lists the diary's fields and "Nicht übernehmen"; the notes the comment or nothing.
    void Eintraege()
    {
        QStringList Blut, Notiz, Dichte;
        Waehlen(Pumpe(), [&](QWidget*) {
            // Each name is paired with the list to fill, so one loop reads all three boxes.
            for (auto [Name, Liste] : {std::pair{u"FeldStreifen"_s, &Blut}, std::pair{u"FeldNotiz"_s, &Notiz},
                                       std::pair{u"Sensorwerte"_s, &Dichte}}) {
                auto* K = Teil<QComboBox>(Name);
                for (int i = 0; i < K->count(); ++i)
                    *Liste << K->itemText(i);
            }
            Tasten({Qt::Key_Escape});
        });
        QCOMPARE(Blut, Felder + QStringList{u"Nicht übernehmen"_s});
        QCOMPARE(Notiz, (QStringList{u"Tageskommentar"_s, u"Nicht übernehmen"_s}));
        QCOMPARE(Dichte, (QStringList{u"Alle"_s, u"Einer je Viertelstunde"_s, u"Einer je Stunde"_s}));
    }

    // Keys change a box; Return gives the choice, Escape nothing.
    void Tasten_data()
    {
        QTest::addColumn<int>("Tabs");
        QTest::addColumn<QList<QKeyCombination>>("Keys");
        QTest::addColumn<int>("Art");  // the kind changed, −1 for the sensor readings' box
        QTest::addColumn<int>("Ziel");  // what it gives, −9 for nothing at all
        const int Nicht = NichtUebernehmen;
        // Tab counts from Datei: 1 reaches FeldSensor, 2 FeldStreifen, 3 FeldInsulinSchnell, 6
        // FeldNotiz, 7 Sensorwerte. Down moves Streifen from Blutzucker to Insulin (field 2), and
        // Home moves it to Uhrzeit (field 0).
        QTest::newRow("Sensor nicht") << 1 << QList<QKeyCombination>{Qt::Key_End, Qt::Key_Return}
                                      << int(TImportArt::Sensor) << Nicht;
        QTest::newRow("Streifen ins Feld darunter")
            << 2 << QList<QKeyCombination>{Qt::Key_Down, Qt::Key_Return} << int(TImportArt::Streifen) << 2;
        QTest::newRow("Insulin ins erste Feld")
            << 3 << QList<QKeyCombination>{Qt::Key_Home, Qt::Key_Return} << int(TImportArt::InsulinSchnell) << 0;
        QTest::newRow("Notiz nicht") << 6 << QList<QKeyCombination>{Qt::Key_Down, Qt::Key_Return}
                                     << int(TImportArt::Notiz) << Nicht;
        // End on the density box picks "Einer je Stunde", and Down from "Alle" picks "Einer je
        // Viertelstunde".
        QTest::newRow("je Stunde") << 7 << QList<QKeyCombination>{Qt::Key_End, Qt::Key_Return} << -1
                                   << int(TSensorDichte::Stunde);
        QTest::newRow("je Viertelstunde")
            << 7 << QList<QKeyCombination>{Qt::Key_Down, Qt::Key_Return} << -1 << int(TSensorDichte::Viertelstunde);
        QTest::newRow("Escape") << 1 << QList<QKeyCombination>{Qt::Key_End, Qt::Key_Escape} << int(TImportArt::Sensor)
                                << -9;
        QTest::newRow("Abbrechen mit Alt")
            << 1 << QList<QKeyCombination>{Qt::Key_End, Qt::ALT | Qt::Key_A} << int(TImportArt::Sensor) << -9;
        // Alt+K accepts and keeps the change made with End.
        QTest::newRow("OK mit Alt") << 1 << QList<QKeyCombination>{Qt::Key_End, Qt::ALT | Qt::Key_K}
                                    << int(TImportArt::Sensor) << Nicht;
    }
    void Tasten()
    {
        QFETCH(int, Tabs);
        QFETCH(QList<QKeyCombination>, Keys);
        QFETCH(int, Art);
        QFETCH(int, Ziel);
        const auto Wahl = Waehlen(Pumpe(), [&](QWidget*) {
            for (int i = 0; i < Tabs; ++i)
                Tasten({Qt::Key_Tab});
            Tasten(Keys);
        });
        if (Ziel == -9) {
            QVERIFY(!Wahl);
            return;
        }
        QVERIFY(Wahl);
        TImportZuordnung Erwartet = Vorschlag();
        Erwartet.Ziel[size_t(TImportArt::Scan)] = NichtUebernehmen;
        // Only a kind's row changes a Ziel; the density row changes Dichte alone, which otherwise
        // stays Alle.
        if (Art >= 0)
            Erwartet.Ziel[size_t(Art)] = Ziel;
        QCOMPARE(Wahl->Zuordnung.Ziel, Erwartet.Ziel);
        QCOMPARE(int(Wahl->Zuordnung.Dichte), Art < 0 ? Ziel : int(TSensorDichte::Alle));
    }

    // Alt and a label's letter reach its box; no letter is given twice in the window.
    void Kuerzel()
    {
        QStringList Buchstaben;
        QString Erreicht;
        Waehlen(Pumpe(), [&](QWidget* W) {
            QString Buchstabe;
            for (QLabel* L : W->findChildren<QLabel*>()) {
                // The letter after '&' is the shortcut; labels without one add nothing.
                const qsizetype i = L->text().indexOf(u'&');
                if (i >= 0)
                    Buchstaben << L->text().mid(i + 1, 1).toLower();
                // The label whose buddy is the carbohydrate box gives the letter that the key
                // press below uses.
                if (L->buddy() == Teil(u"FeldKohlenhydrate"_s))
                    Buchstabe = L->text().mid(i + 1, 1).toLower();
            }
            for (QPushButton* K : W->findChildren<QPushButton*>())
                Buchstaben << K->text().mid(K->text().indexOf(u'&') + 1, 1).toLower();
            QTest::keyClick(QApplication::focusWidget(), Buchstabe.at(0).toLatin1(), Qt::AltModifier);
            Erreicht = QApplication::focusWidget()->objectName();
            Tasten({Qt::Key_Escape});
        });
        QCOMPARE(Erreicht, u"FeldKohlenhydrate"_s);
        // The window must hold exactly ten marked letters, and ten must remain after duplicates
        // are removed.
        QCOMPARE(Buchstaben.size(), 10);
        Buchstaben.removeDuplicates();
        QCOMPARE(Buchstaben.size(), 10);
    }

    // Only the kinds the file holds have a row, and without sensor readings no box for them; a
    // second file shown in the same dialog leaves none of the first's rows behind.
    void NurWasDieDateiHaelt()
    {
        // The same form is reused, so the second dialog must rebuild its rows for the meter file.
        Waehlen(Pumpe(), [&](QWidget*) { Tasten({Qt::Key_Escape}); });
        QStringList Folge;
        const auto Wahl = Waehlen(Messgeraet(), [&](QWidget*) {
            Folge = Tabfolge();
            Tasten({Qt::Key_Return});
        });
        QCOMPARE(Folge, (QStringList{u"Datei"_s, u"FeldStreifen"_s, u"OkKnopf"_s, u"AbbrechenKnopf"_s}));
        // The pump's sensor box is gone after the second file has been shown.
        QVERIFY(!Teil(u"Sensorwerte"_s));
        QVERIFY(Wahl);
        QCOMPARE(Wahl->Zuordnung.Ziel[size_t(TImportArt::Streifen)], 1);
        QCOMPARE(Wahl->Zuordnung.Ziel[size_t(TImportArt::Sensor)], NichtUebernehmen);
        QCOMPARE(Wahl->Zuordnung.Ziel[size_t(TImportArt::Notiz)], NichtUebernehmen);
    }

    // A kind without a field preselected stands on "Nicht übernehmen".
    void OhneFeld()
    {
        TImportZuordnung Ohne = Vorschlag();
        // With Streifen unassigned, its box must stand on "Nicht übernehmen" and not on a field.
        Ohne.Ziel[size_t(TImportArt::Streifen)] = NichtUebernehmen;
        QString Text;
        const auto Wahl = Waehlen(
            Messgeraet(),
            [&](QWidget*) {
                Text = Teil<QComboBox>(u"FeldStreifen"_s)->currentText();
                Tasten({Qt::Key_Return});
            },
            Ohne);
        QCOMPARE(Text, u"Nicht übernehmen"_s);
        QVERIFY(Wahl);
        QCOMPARE(Wahl->Zuordnung.Ziel[size_t(TImportArt::Streifen)], NichtUebernehmen);
    }

    // "Andere Tabelle": date, time and a box per field but the time field, each listing the
    // columns and "Keine"; the date form said beside the date; a column headed like a field
    // preselected for it.
    void AndereTabelle()
    {
        QStringList Folge, Auswahl, Spalten;
        QString Form, Beschreibung;
        QList<QStringList> Benannt;
        const auto Wahl = Waehlen(Tabelle(), [&](QWidget*) {
            Folge = Tabfolge();
            for (const QString& N : Folge) {
                if (auto* K = Teil<QComboBox>(N)) {
                    Auswahl << K->currentText();
                    Benannt << Namen(K);
                }
            }
            // Spalte4 is the box for Basal, the fourth column box after Datum and Uhrzeit.
            auto* K = Teil<QComboBox>(u"Spalte4"_s);
            for (int i = 0; i < K->count(); ++i)
                Spalten << K->itemText(i);
            Form = Teil<QLabel>(u"Datumsform"_s)->text();
            Beschreibung = QAccessible::queryAccessibleInterface(Teil(u"Datum"_s))->text(QAccessible::Description);
            // Basal gets the remarks.
            Teil(u"Spalte4"_s)->setFocus();
            // Up from "Keine", the last entry, reaches "Bemerkung", column 3.
            Tasten({Qt::Key_Up, Qt::Key_Return});
        });
        QCOMPARE(Folge,
                 (QStringList{u"Datei"_s, u"Datum"_s, u"Uhrzeit"_s, u"Spalte2"_s, u"Spalte3"_s, u"Spalte4"_s,
                              u"Spalte5"_s, u"OkKnopf"_s, u"AbbrechenKnopf"_s}));
        QCOMPARE(Auswahl, (QStringList{u"Tag"_s, u"Zeit"_s, u"blutzucker"_s, u"Keine"_s, u"Keine"_s, u"Keine"_s}));
        QCOMPARE(Benannt,
                 (QList<QStringList>{{u"Datum"_s, u"Datum:"_s},
                                     {u"Uhrzeit"_s, u"Uhrzeit:"_s},
                                     {u"Blutzucker"_s, u"Blutzucker:"_s},
                                     {u"Insulin"_s, u"Insulin:"_s},
                                     {u"Basal"_s, u"Basal:"_s},
                                     {u"KH"_s, u"KH:"_s}}));
        QCOMPARE(Spalten, (QStringList{u"Tag"_s, u"Zeit"_s, u"blutzucker"_s, u"Bemerkung"_s, u"Keine"_s}));
        QCOMPARE(Form, u"Gefundene Datumsform: TT.MM.JJJJ"_s);
        QCOMPARE(Beschreibung, Form);
        QVERIFY(Wahl);
        QCOMPARE(Wahl->DatumSpalte, 0);
        QCOMPARE(Wahl->UhrzeitSpalte, 1);
        // Spalten is indexed by field and holds −1 for none. Field 0 stays −1 because the time
        // comes from UhrzeitSpalte; field 1 gets column 2 (blutzucker) and field 3 gets column 3
        // (Bemerkung).
        QCOMPARE(Wahl->Spalten, (QList<int>{-1, 2, -1, 3, -1}));
        QCOMPARE(Wahl->Zuordnung.UhrzeitFeld, 0);
    }

    // A table without its date column chosen is not imported: said, and the dialog stays on the box.
    void TabelleOhneDatum()
    {
        bool OffenS = false;
        QString Fokus;
        const auto Wahl = Waehlen(Tabelle(), [&](QWidget* W) {
            // End sets both the date and the time box to "Keine"; Return is then refused and the
            // dialog stays open.
            Tasten({Qt::Key_Tab, Qt::Key_End, Qt::Key_Tab, Qt::Key_End, Qt::Key_Return});
            OffenS = W->isVisible();
            Fokus = QApplication::focusWidget()->objectName();
            // Home puts the date box back on "Tag", so Return now accepts while the time stays
            // unassigned.
            Tasten({Qt::Key_Home, Qt::Key_Return});
        });
        QVERIFY(OffenS);
        QCOMPARE(Fokus, u"Datum"_s);
        // The refusal is given once as an information message.
        QCOMPARE(P->Texte(TFakePlattform::TArt::Information),
                 QStringList{u"Bitte wählen Sie die Spalte, die das Datum enthält."_s});
        QVERIFY(Wahl);
        QCOMPARE(Wahl->DatumSpalte, 0);
        QCOMPARE(Wahl->UhrzeitSpalte, -1);
    }

    // At a large font the dialog stays on the screen and the boxes scroll.
    void GrosseSchrift()
    {
        Benutzerschrift() = TSchriftart{QFont(u"Liberation Sans"_s, 48), Qt::black};
        QSize Groesse, Bildschirm;
        QString Fokus;
        Waehlen(Pumpe(), [&](QWidget* W) {
            Groesse = W->size();
            Bildschirm = W->screen()->availableGeometry().size();
            // Seven Tabs from Datei reach the density box, the last one before the buttons.
            for (int i = 0; i < 7; ++i)
                Tasten({Qt::Key_Tab});
            Fokus = QApplication::focusWidget()->objectName();
            const QWidget* K = QApplication::focusWidget();
            // The box that has the focus must be fully visible, so the content has scrolled to it.
            QVERIFY(K->visibleRegion().boundingRect().height() == K->height());
            Tasten({Qt::Key_Escape});
        });
        QCOMPARE(Fokus, u"Sensorwerte"_s);
        QVERIFY(Groesse.height() <= Bildschirm.height());
        QVERIFY(Groesse.width() <= Bildschirm.width());
    }
};

MEROVAN_GUI_TEST_MAIN(TestImportieren)
#include "TestImportieren.moc"
