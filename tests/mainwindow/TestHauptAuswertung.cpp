#include "GuiTestMain.h"
#include "HauptTest.h"
#include "KeinDialog.h"
#include "LuListBox.h"
#include "ModalHelfer.h"
#include "Praxisbericht.h"
#include "ReAnsicht.h"
#include "TFakePlattform.h"
#include "TagesprofilBild.h"
#include "VerlaufBild.h"
#include "VerlaufFenster.h"
#include "Zeitraum.h"

#include <QAccessible>
#include <QComboBox>
#include <QDir>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

using namespace Qt::StringLiterals;

class TestHauptAuswertung : public THauptTest {
    Q_OBJECT

    static void Taste(Qt::Key ATaste, Qt::KeyboardModifiers AModifier = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), ATaste, AModifier);
    }

    // Thursday 1 … Saturday 3 January 2015, the second day on show, the focus in the first field.
    bool DreiTage()
    {
        if (!Zeigen(*F, *P, QStringList{QStringLiteral("Blutzucker"), QStringLiteral("Insulin")}, {1, 3, 2}, 2, 1))
            return false;
        Feld(*F, 1)->setFocus();
        return QTest::qWaitFor([this] { return QApplication::focusWidget() == Feld(*F, 1); });
    }

private Q_SLOTS:
    // Ctrl+R asks for the period and shows the figures of the last 14 days up to the day on show in
    // the report view; Escape returns to the field the command came from.
    void Auswertung()
    {
        QVERIFY(DreiTage());
        QString Dialogtitel, Titel, Text;
        int Tage = 0;
        BeimNaechstenDialog([&](QWidget* D) {
            Dialogtitel = D->windowTitle();
            BeimNaechstenDialog([&](QWidget* R) {
                Titel = R->windowTitle();
                Text = Dialogfenster<TReAnsichtForm>(*F)->Text();
                Tage = Dialogfenster<TReAnsichtForm>(*F)->Tage()->Count();
                Taste(Qt::Key_Escape);
            });
            Taste(Qt::Key_Return);
        });
        Taste(Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(Dialogtitel, QStringLiteral("Auswertung"));
        QCOMPARE(Titel, QStringLiteral("Auswertung"));
        // Fuellen's values: day 1 entry 1 reads "11", day 2's entries "21" "22" "23".
        const QStringList Zeilen = Text.split(QStringLiteral("\r\n"));
        QCOMPARE(Zeilen.mid(0, 4),
                 (QStringList{QStringLiteral("Auswertung vom Sa., 20. Dezember 2014 bis Fr., 02. Jänner 2015"),
                              QStringLiteral("14 Tage, davon 2 mit Einträgen"), QString(),
                              QStringLiteral("Blutzucker: 4 Werte an 2 Tagen")}));
        QVERIFY2(Text.contains(QStringLiteral("Insulin: Summe je Tag im Mittel 38,5 an 2 Tagen")), qPrintable(Text));
        QCOMPARE(Tage, 2);  // the table saved from the view holds the days evaluated
        QTRY_COMPARE(QApplication::focusWidget(), Feld(*F, 1));
    }

    // The statistics' view gets the page for the diabetes team of the first blood sugar field over the
    // period evaluated; without a blood sugar field it has none, and printing asks nothing.
    void Praxisbericht_data()
    {
        QTest::addColumn<QStringList>("Felder");
        QTest::addColumn<QString>("Feld");
        QTest::newRow("Blutzucker zuerst") << QStringList{u"Blutzucker"_s, u"Insulin"_s} << u"Blutzucker"_s;
        QTest::newRow("Blutzucker an zweiter Stelle") << QStringList{u"Insulin"_s, u"Glukose"_s} << u"Glukose"_s;
        QTest::newRow("ohne Blutzucker") << QStringList{u"Insulin"_s, u"KH"_s} << QString();
    }
    void Praxisbericht()
    {
        QFETCH(QStringList, Felder);
        QFETCH(QString, Feld);
        QVERIFY(Zeigen(*F, *P, Felder, {1, 3, 2}, 2, 1));
        std::optional<TPraxisbericht> Bericht;
        BeimNaechstenDialog([&](QWidget*) {
            BeimNaechstenDialog([&](QWidget*) {
                if (const auto B = Dialogfenster<TReAnsichtForm>(*F)->Praxisbericht())
                    Bericht = *B;
                Taste(Qt::Key_Escape);
            });
            Taste(Qt::Key_Return);
        });
        Taste(Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(Bericht.has_value(), !Feld.isEmpty());
        if (!Bericht)
            return;
        QCOMPARE(Bericht->Feld, Feld);
        QCOMPARE(Bericht->Zeitraum.Bis, DatumZuTag(QDate(2015, 1, 2)));
        QCOMPARE(Bericht->Zeitraum.Von, DatumZuTag(QDate(2014, 12, 20)));
        // Fuellen's values of the first two days: "11", "21", "22", "23"; the third day is after the period.
        QCOMPARE(Bericht->Kennzahlen.Werte, 4);
        QCOMPARE(int(Bericht->Tage.size()), 14);
    }

    // A kind chosen for a field comes back at the next evaluation, also after a restart.
    void ArtBleibt()
    {
        QVERIFY(DreiTage());
        BeimNaechstenDialog([&](QWidget*) {
            Taste(Qt::Key_Tab);  // to the fields, past the dates of a free period
            Taste(Qt::Key_Down);
            Taste(Qt::Key_Tab);
            Taste(Qt::Key_Down);  // Insulin: Summe je Tag → Mittelwert
            Taste(Qt::Key_Escape);
        });
        Taste(Qt::Key_R, Qt::ControlModifier);
        QVERIFY(Einstellungsspeicher().allKeys().filter(QStringLiteral("Feldarten")).isEmpty());  // cancelled
        QTRY_COMPARE(QApplication::focusWidget(), Feld(*F, 1));

        BeimNaechstenDialog([&](QWidget*) {
            Taste(Qt::Key_Tab);
            Taste(Qt::Key_Down);
            Taste(Qt::Key_Tab);
            Taste(Qt::Key_Down);
            BeimNaechstenDialog([](QWidget*) { Taste(Qt::Key_Escape); });
            Taste(Qt::Key_Return);
        });
        Taste(Qt::Key_R, Qt::ControlModifier);
        QTRY_COMPARE(QApplication::focusWidget(), Feld(*F, 1));
        // Only the kind chosen, by its key; the guess for the other field follows the diary.
        const QSettings S = Einstellungsspeicher();
        QCOMPARE(S.allKeys().filter(QStringLiteral("Feldarten")), QStringList{QStringLiteral("Feldarten/Insulin")});
        QCOMPARE(S.value(QStringLiteral("Feldarten/Insulin")).toString(), QStringLiteral("mittel"));

        F = std::make_unique<TForm1>();
        QVERIFY(DreiTage());
        QStringList Felder;
        BeimNaechstenDialog([&](QWidget* D) {
            Felder = D->findChild<TListBox*>(QStringLiteral("Felder"))->Items();
            Taste(Qt::Key_Escape);
        });
        Taste(Qt::Key_R, Qt::ControlModifier);
        // Values of 11 to 23 are guessed as mmol/L.
        QCOMPARE(
            Felder,
            (QStringList{QStringLiteral("Blutzucker: Blutzucker in mmol/L"), QStringLiteral("Insulin: Mittelwert")}));
    }

    // Ctrl+H and Enter: the last 14 days of the first blood sugar field as a course; Escape returns
    // to the field the command came from. Its picture is offered in the diary's folder.
    void Verlauf()
    {
        QVERIFY(Zeigen(*F, *P, QStringList{QStringLiteral("Notiz"), QStringLiteral("BZ"), QStringLiteral("Insulin")},
                       {1, 3, 2}, 2, 1));
        const QTemporaryDir Ordner;
        THauptZugang::setFilename(*F, Ordner.filePath(QStringLiteral("Juni.MRV")));
        Feld(*F, 1)->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), Feld(*F, 1));
        QString Titel, Name;
        QWidget* Fokus = nullptr;
        BeimNaechstenDialog([&](QWidget* D) {
            QCOMPARE(D->windowTitle(), QStringLiteral("Verlauf"));
            BeimNaechstenDialog([&](QWidget* W) {
                Titel = W->windowTitle();
                Fokus = QApplication::focusWidget();
                Name = QAccessible::queryAccessibleInterface(Fokus)->text(QAccessible::Name);
                P->Dateien << QString();  // "Bild speichern..." cancelled
                Taste(Qt::Key_S, Qt::AltModifier);
                QTRY_COMPARE(P->DateiDialoge.size(), 1);  // a button's access key clicks a moment later
                Taste(Qt::Key_Escape);
            });
            Taste(Qt::Key_Return);
        });
        Taste(Qt::Key_H, Qt::ControlModifier);
        QCOMPARE(P->DateiDialoge.size(), 1);
        QCOMPARE(QDir(P->DateiDialoge[0].Ordner), QDir(Ordner.path()));
        QCOMPARE(P->DateiDialoge[0].Dateiname, QStringLiteral("Verlauf BZ.png"));
        QCOMPARE(Titel, QStringLiteral("Verlauf von BZ"));
        QVERIFY(qobject_cast<TVerlaufBild*>(Fokus));
        QCOMPARE(Name, QStringLiteral("Verlauf BZ, 14 Tage"));
        QTRY_COMPARE(QApplication::focusWidget(), Feld(*F, 1));
    }

    // A field that is not evaluated has no course: said, and nothing opens. Its value, text a
    // diary file holds whole, stays as it is.
    void VerlaufOhneWerte()
    {
        QVERIFY(Zeigen(*F, *P, QStringList{QStringLiteral("Notiz")}, {1}, 1, 1));
        TDaten& D = THauptZugang::Daten(*F);
        D.Tag(0).TagDaten()[0] = QStringList{QStringLiteral("gut geschlafen")};
        THauptZugang::SaveDaten(*F).Assign(D);
        THauptZugang::EditZuweisen(*F);
        QCOMPARE(Feld(*F, 1)->text(), QStringLiteral("gut geschlafen"));
        Feld(*F, 1)->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), Feld(*F, 1));
        std::optional<TKeinDialog> Keiner;
        BeimNaechstenDialog([&](QWidget*) {
            Keiner.emplace();  // once the period is chosen
            Taste(Qt::Key_Return);
        });
        Taste(Qt::Key_H, Qt::ControlModifier);
        QCoreApplication::processEvents();
        QVERIFY(Keiner);
        QCOMPARE(Keiner->Geoeffnet, QStringList{});
        QCOMPARE(P->Texte(TFakePlattform::TArt::Information),
                 QStringList{QStringLiteral("Das Feld \"Notiz\" wird als \"Nicht auswerten\" nicht ausgewertet. Bitte "
                                            "wählen Sie für den Verlauf ein Feld mit Werten.")});
        QCOMPARE(D.Tag(0).Eintrag(0), QStringList{QStringLiteral("gut geschlafen")});
        QVERIFY(D.Ident(THauptZugang::SaveDaten(*F)));
    }

    // Ctrl+D, the item after "Verlauf", asks for the period titled "Tagesprofil", standing on the
    // first blood sugar field with the last 14 days; Enter shows the profile by the entries' times,
    // its chart walked by keys; Escape returns to the field the command came from.
    void Tagesprofil()
    {
        QVERIFY(Zeigen(*F, *P, QStringList{QStringLiteral("Notiz"), QStringLiteral("Uhrzeit"), QStringLiteral("BZ")},
                       {1, 3, 2}, 2, 1));
        QAction* Befehl = ::Befehl(*F, "MenuAktTagesprofil");
        QCOMPARE(Befehl->text(), QStringLiteral("Ta&gesprofil..."));
        QCOMPARE(Befehl->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
        const QList<QAction*> Aktionen = Menu(*F, "MenuAkt")->actions();
        QCOMPARE(Aktionen.indexOf(Befehl), Aktionen.indexOf(::Befehl(*F, "MenuAktVerlauf")) + 1);
        // Day 2's three entries at 8:05, 8:40 and 9:10.
        TDaten& D = THauptZugang::Daten(*F);
        const QStringList Zeiten{QStringLiteral("08:05"), QStringLiteral("08:40"), QStringLiteral("09:10")};
        for (int e = 0; e < 3; ++e)
            D.Tag(1).TagDaten()[e][1] = Zeiten[e];
        THauptZugang::SaveDaten(*F).Assign(D);
        THauptZugang::EditZuweisen(*F);
        Feld(*F, 1)->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), Feld(*F, 1));
        QString Dialogtitel, Zeitraum, Feldzeile, Titel, Name, Gesagt;
        QWidget* Fokus = nullptr;
        BeimNaechstenDialog([&](QWidget* Z) {
            Dialogtitel = Z->windowTitle();
            TListBox* Felder = Z->findChild<TListBox*>(QStringLiteral("Felder"));
            Feldzeile = Felder->Items().value(Felder->currentRow());
            TListBox* Zeitraeume = Z->findChild<TListBox*>(QStringLiteral("Zeitraum"));
            Zeitraum = Zeitraeume->Items().value(Zeitraeume->currentRow());
            BeimNaechstenDialog([&](QWidget* W) {
                Titel = W->windowTitle();
                Fokus = QApplication::focusWidget();
                Name = QAccessible::queryAccessibleInterface(Fokus)->text(QAccessible::Name);
                for (int i = 0; i < 8; ++i)
                    Taste(Qt::Key_Right);
                Gesagt = QAccessible::queryAccessibleInterface(Fokus)->text(QAccessible::Value);
                Taste(Qt::Key_Escape);
            });
            Taste(Qt::Key_Return);
        });
        Taste(Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(Dialogtitel, QStringLiteral("Tagesprofil"));
        QCOMPARE(Zeitraum, QStringLiteral("Letzte 14 Tage"));
        QCOMPARE(Feldzeile, QStringLiteral("BZ: Blutzucker in mmol/L"));
        QCOMPARE(Titel, QStringLiteral("Tagesprofil von BZ"));
        QVERIFY(qobject_cast<TTagesprofilBild*>(Fokus));
        QCOMPARE(Name, QStringLiteral("Tagesprofil BZ, 14 Tage"));
        QCOMPARE(Gesagt, QStringLiteral("8 Uhr: Median 21,5, 2 Werte"));
        QTRY_COMPARE(QApplication::focusWidget(), Feld(*F, 1));
    }

    // What has no profile is said, and nothing opens: a field that is not blood sugar, and a diary
    // without a time field. The kinds are the dialog's, so a kind changed there counts.
    void TagesprofilAbgelehnt_data()
    {
        QTest::addColumn<QStringList>("Felder");
        QTest::addColumn<QString>("Meldung");
        QTest::newRow("kein Blutzucker")
            << QStringList{QStringLiteral("Uhrzeit"), QStringLiteral("Insulin")}
            << QStringLiteral("Das Feld \"Insulin\" ist als \"Summe je Tag\" kein Blutzuckerfeld. Das Tagesprofil "
                              "zeigt den Blutzucker; bitte wählen Sie ein Feld der Art Blutzucker.");
        QTest::newRow("ohne Uhrzeit")
            << QStringList{QStringLiteral("Blutzucker"), QStringLiteral("Notiz")}
            << QStringLiteral("Das Tagebuch hat kein Feld für die Uhrzeit. Das Tagesprofil ordnet die Werte nach der "
                              "Stunde ihres Eintrags; bitte legen Sie ein Feld \"Uhrzeit\" an oder wählen Sie für ein "
                              "Feld die Art \"Uhrzeit\".");
    }
    void TagesprofilAbgelehnt()
    {
        QFETCH(QStringList, Felder);
        QFETCH(QString, Meldung);
        QVERIFY(Zeigen(*F, *P, Felder, {1, 3, 2}, 2, 1));
        Feld(*F, 1)->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), Feld(*F, 1));
        std::optional<TKeinDialog> Keiner;
        BeimNaechstenDialog([&](QWidget*) {
            Keiner.emplace();  // once the period is chosen
            Taste(Qt::Key_Return);
        });
        Taste(Qt::Key_D, Qt::ControlModifier);
        QCoreApplication::processEvents();
        QVERIFY(Keiner);
        QCOMPARE(Keiner->Geoeffnet, QStringList{});
        QCOMPARE(P->Texte(TFakePlattform::TArt::Information), QStringList{Meldung});
        QTRY_COMPARE(QApplication::focusWidget(), Feld(*F, 1));
    }

    // Without a day there is nothing to evaluate: the command stays disabled and its key opens nothing.
    void OhneTag()
    {
        QVERIFY(Zeigen(*F, *P, QStringList{QStringLiteral("Blutzucker")}, {}, 0, 0));
        QVERIFY(!Freigegeben(*F, "MenuAkt", Befehl(*F, "MenuAktAuswertung")));
        QVERIFY(!Freigegeben(*F, "MenuAkt", Befehl(*F, "MenuAktVerlauf")));
        QVERIFY(!Freigegeben(*F, "MenuAkt", Befehl(*F, "MenuAktTagesprofil")));
        TKeinDialog Keiner;
        Taste(Qt::Key_R, Qt::ControlModifier);
        Taste(Qt::Key_H, Qt::ControlModifier);
        Taste(Qt::Key_D, Qt::ControlModifier);
        QCoreApplication::processEvents();
        QCOMPARE(Keiner.Geoeffnet, QStringList{});
        QVERIFY(P->Meldungen.isEmpty());
    }
};

MEROVAN_GUI_TEST_MAIN(TestHauptAuswertung)
#include "TestHauptAuswertung.moc"
