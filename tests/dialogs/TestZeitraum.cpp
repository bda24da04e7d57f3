#include "GuiTestMain.h"
#include "LuDatePicker.h"
#include "LuLayout.h"
#include "LuListBox.h"
#include "Mithoeren.h"
#include "ModalHelfer.h"
#include "TDaten.h"
#include "TFakePlattform.h"
#include "Zeitraum.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <memory>

namespace {

const int Ende = 42009;  // Montag, 05.01.2015

// Days 42000 … 42009, one entry each.
TDaten Tagebuch()
{
    TDaten D;
    D.Felder = QStringList{QStringLiteral("Blutzucker"), QStringLiteral("Insulin"), QStringLiteral("Notiz")};
    for (int Tag = 42000; Tag <= Ende; ++Tag) {
        TTag T(Tag);
        T.Add(QStringList{QStringLiteral("120"), QStringLiteral("4"), QStringLiteral("gut")});
        D.Add(T);
    }
    return D;
}

const QList<TFeldart> Geraten{TFeldart::BlutzuckerMgdl, TFeldart::SummeJeTag, TFeldart::NichtAuswerten};

QString Name(QWidget* W)
{
    return QAccessible::queryAccessibleInterface(W)->text(QAccessible::Name);
}

}

class TestZeitraum : public QObject {
    Q_OBJECT

    std::unique_ptr<TFakePlattform> P;
    std::unique_ptr<TZeitraumForm> Z;
    TDaten D = Tagebuch();

    template <class T>
    T* Teil(const char* AName)
    {
        return Z->findChild<T*>(QLatin1String(AName));
    }

    std::optional<TZeitraumWahl> Waehlen(std::function<void(QWidget*)> AAktion, int AFeld = 0)
    {
        BeimNaechstenDialog(AAktion);
        return Z->Waehlen(QStringLiteral("Auswertung"), D, Ende, Geraten, AFeld);
    }
    static void Tasten(std::initializer_list<Qt::Key> ATasten)
    {
        for (Qt::Key T : ATasten)
            QTest::keyClick(QApplication::focusWidget(), T);
    }

private Q_SLOTS:
    void init()
    {
        P = std::make_unique<TFakePlattform>(Ende);
        Benutzerschrift() = TSchriftart{QFont(QStringLiteral("Liberation Sans"), 12), Qt::black};
        Z = std::make_unique<TZeitraumForm>();
    }
    void cleanup()
    {
        DialogAntwortenPruefen();
        Z.reset();
        P.reset();
    }

    // What a screen reader meets first: the period list focused and named, the fields with their
    // kinds, the dates passed by until "Frei wählen"; Enter takes the last 14 days.
    void Anfang()
    {
        QWidget* Fokus = nullptr;
        QStringList Zeitraeume, Felder;
        QStringList Namen;
        bool DatumFreiS = true;
        const auto Wahl = Waehlen([&](QWidget* W) {
            Fokus = QApplication::focusWidget();
            Zeitraeume = Teil<TListBox>("Zeitraum")->Items();
            Felder = Teil<TListBox>("Felder")->Items();
            for (const char* N : {"Zeitraum", "Von", "Bis", "Felder"})
                Namen << Name(Teil<QWidget>(N));
            // A combo box is named by its label's relation: on Linux its own name is its value.
            for (const auto& [Label, Art] :
                 QAccessible::queryAccessibleInterface(Teil<QWidget>("Art"))->relations(QAccessible::Label))
                Namen << Label->text(QAccessible::Name);
            DatumFreiS = Teil<QWidget>("Von")->isEnabled() || Teil<QWidget>("Bis")->isEnabled();
            QCOMPARE(W->windowTitle(), QStringLiteral("Auswertung"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
        QCOMPARE(Fokus, Teil<QWidget>("Zeitraum"));
        // The labels and buttons are found by names that say what they are.
        QCOMPARE(Teil<QLabel>("ZeitraumLabel")->buddy(), Teil<QWidget>("Zeitraum"));
        QCOMPARE(Teil<QLabel>("VonLabel")->buddy(), Teil<QWidget>("Von"));
        QCOMPARE(Teil<QLabel>("BisLabel")->buddy(), Teil<QWidget>("Bis"));
        QCOMPARE(Teil<QLabel>("FelderLabel")->buddy(), Teil<QWidget>("Felder"));
        QCOMPARE(Teil<QLabel>("ArtLabel")->buddy(), Teil<QWidget>("Art"));
        QCOMPARE(Teil<QPushButton>("OkKnopf")->text(), QStringLiteral("O&K"));
        QCOMPARE(Teil<QPushButton>("AbbrechenKnopf")->text(), QStringLiteral("&Abbrechen"));
        QCOMPARE(
            Zeitraeume,
            (QStringList{QStringLiteral("Letzte 7 Tage"), QStringLiteral("Letzte 14 Tage"),
                         QStringLiteral("Letzte 30 Tage"), QStringLiteral("Letzte 90 Tage"),
                         QStringLiteral("Letztes Jahr"), QStringLiteral("Alle Tage"), QStringLiteral("Frei wählen")}));
        QCOMPARE(Felder,
                 (QStringList{QStringLiteral("Blutzucker: Blutzucker in mg/dL"),
                              QStringLiteral("Insulin: Summe je Tag"), QStringLiteral("Notiz: Nicht auswerten")}));
        QCOMPARE(Namen,
                 (QStringList{QStringLiteral("Zeitraum"), QStringLiteral("Von:"), QStringLiteral("Bis:"),
                              QStringLiteral("Felder"), QStringLiteral("Art des Feldes:")}));
        QVERIFY(!DatumFreiS);
        QVERIFY(Wahl);
        QCOMPARE(Wahl->Art, TZeitraumArt::Tage14);
        QCOMPARE(Wahl->Zeitraum.Von, Ende - 13);
        QCOMPARE(Wahl->Zeitraum.Bis, Ende);
        QCOMPARE(Wahl->Arten, Geraten);
    }

    void Zeitraeume_data()
    {
        QTest::addColumn<int>("Runter");
        QTest::addColumn<int>("Von");
        QTest::addColumn<int>("Bis");
        QTest::newRow("7 Tage") << -1 << Ende - 6 << Ende;
        QTest::newRow("30 Tage") << 1 << Ende - 29 << Ende;
        QTest::newRow("90 Tage") << 2 << Ende - 89 << Ende;
        QTest::newRow("Jahr") << 3 << Ende - 364 << Ende;
        QTest::newRow("Alle Tage") << 4 << 42000 << Ende;
    }
    void Zeitraeume()
    {
        QFETCH(int, Runter);
        QFETCH(int, Von);
        QFETCH(int, Bis);
        const auto Wahl = Waehlen([&](QWidget*) {
            for (int i = 0; i < std::abs(Runter); ++i)
                Tasten({Runter < 0 ? Qt::Key_Up : Qt::Key_Down});
            Tasten({Qt::Key_Return});
        });
        QVERIFY(Wahl);
        QCOMPARE(Wahl->Zeitraum.Von, Von);
        QCOMPARE(Wahl->Zeitraum.Bis, Bis);
    }

    // A field's kind is changed in the box below the list; the list line says the new kind.
    void ArtAendern()
    {
        QString Zeile, Art;
        const auto Wahl = Waehlen(
            [&](QWidget*) {
                Tasten({Qt::Key_Tab});  // the dates are passed by
                QCOMPARE(QApplication::focusWidget(), Teil<QWidget>("Felder"));
                Tasten({Qt::Key_Down, Qt::Key_Tab});
                QCOMPARE(QApplication::focusWidget(), Teil<QWidget>("Art"));
                QCOMPARE(Teil<QComboBox>("Art")->currentText(), QStringLiteral("Summe je Tag"));
                Tasten({Qt::Key_Down});
                Art = Teil<QComboBox>("Art")->currentText();
                Zeile = Teil<TListBox>("Felder")->Item(1);
                Tasten({Qt::Key_Return});
            },
            0);
        QCOMPARE(Art, QStringLiteral("Mittelwert"));
        QCOMPARE(Zeile, QStringLiteral("Insulin: Mittelwert"));
        QVERIFY(Wahl);
        QCOMPARE(Wahl->Arten,
                 (QList<TFeldart>{TFeldart::BlutzuckerMgdl, TFeldart::Mittelwert, TFeldart::NichtAuswerten}));
        QCOMPARE(Wahl->Feld, 1);
    }

    // Qt tells a list's new current line as the focus also where the list has none; the fields'
    // list tells its line only while it has the focus: not as the dialog shows (the period list
    // gets the focus), nor when the kind chosen in the box renames the line.
    void FelderzeileNurImFokus_data()
    {
        QTest::addColumn<QList<int>>("Tasten");
        QTest::addColumn<QStringList>("Gehoert");
        QTest::newRow("gezeigt") << QList<int>{} << QStringList{};
        QTest::newRow("Pfeil in den Feldern")
            << QList<int>{Qt::Key_Tab, Qt::Key_Down} << QStringList{QStringLiteral("Fokus Felder Zeile 1")};
        QTest::newRow("Art gewählt") << QList<int>{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Down} << QStringList{};
    }
    void FelderzeileNurImFokus()
    {
        QFETCH(QList<int>, Tasten);
        QFETCH(QStringList, Gehoert);
        TMithoeren Ohr;
        QStringList Felderfokus;
        Waehlen([&](QWidget*) {
            // What the last key made heard; without keys, the showing.
            for (qsizetype i = 0; i < Tasten.size(); ++i) {
                if (i + 1 == Tasten.size())
                    ::Gehoert().clear();
                QTest::keyClick(QApplication::focusWidget(), Qt::Key(Tasten[i]));
            }
            Felderfokus = ::Gehoert().filter(QStringLiteral("Fokus Felder Zeile"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        });
        QCOMPARE(Felderfokus, Gehoert);
    }

    // Each Alt key reaches what its label or button names at the first press: two of one letter
    // would only move the focus between them, and the screen reader names each with its key.
    void AltTasten_data()
    {
        QTest::addColumn<int>("Buchstabe");
        QTest::addColumn<QString>("Ziel");
        QTest::addColumn<bool>("OffenS");
        QTest::newRow("Alt+Z") << int(Qt::Key_Z) << QStringLiteral("Zeitraum") << true;
        QTest::newRow("Alt+F") << int(Qt::Key_F) << QStringLiteral("Felder") << true;
        QTest::newRow("Alt+R") << int(Qt::Key_R) << QStringLiteral("Art") << true;
        QTest::newRow("Alt+A") << int(Qt::Key_A) << QString() << false;
    }
    void AltTasten()
    {
        QFETCH(int, Buchstabe);
        QFETCH(QString, Ziel);
        QFETCH(bool, OffenS);
        QString Fokus;
        bool Offen = true;
        const auto Wahl = Waehlen([&](QWidget* D) {
            Tasten({Qt::Key_Tab});  // away from the period list, where Alt+Z would find the focus already
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(Buchstabe), Qt::AltModifier);
            // A button's Alt key clicks a moment later.
            Offen = !QTest::qWaitFor([D] { return !D->isVisible(); }, 300);
            if (Offen)
                Fokus = QApplication::focusWidget()->objectName();
            if (Offen)
                Tasten({Qt::Key_Escape});
        });
        QCOMPARE(Offen, OffenS);
        QVERIFY(!Wahl);
        if (OffenS)
            QCOMPARE(Fokus, Ziel);
    }

    // A free period: the two dates open to Tab; one that is upside down or holds no day of the
    // diary is said and the dialog stays, with the focus on "Von".
    void FreierZeitraum_data()
    {
        QTest::addColumn<int>("Von");
        QTest::addColumn<int>("Bis");
        QTest::addColumn<QString>("Meldung");
        QTest::newRow("gut") << 42002 << 42004 << QString();
        QTest::newRow("ein Tag") << 42000 << 42000 << QString();
        QTest::newRow("verkehrt") << 42005 << 42004
                                  << QStringLiteral(
                                         "Das Datum \"Von\" (Do., 01. Jänner 2015) liegt nach dem Datum "
                                         "\"Bis\" (Mi., 31. Dezember 2014). Bitte wählen Sie einen Zeitraum, "
                                         "der mit \"Von\" beginnt und mit \"Bis\" endet.");
        QTest::newRow("ausserhalb") << 41000 << 41990
                                    << QStringLiteral("Vom So., 01. April 2012 bis Mi., 17. Dezember 2014 enthält das "
                                                      "Tagebuch keinen Tag. Bitte wählen Sie einen anderen Zeitraum.");
    }
    void FreierZeitraum()
    {
        QFETCH(int, Von);
        QFETCH(int, Bis);
        QFETCH(QString, Meldung);
        bool OffenS = false;
        QWidget* Fokus = nullptr;
        const auto Wahl = Waehlen([&](QWidget* W) {
            Tasten({Qt::Key_End, Qt::Key_Tab});
            QCOMPARE(QApplication::focusWidget(), Teil<QWidget>("Von"));
            Teil<TDatePicker>("Von")->setDatum(Von);
            Teil<TDatePicker>("Bis")->setDatum(Bis);
            Tasten({Qt::Key_Tab, Qt::Key_Tab});
            Tasten({Qt::Key_Return});
            OffenS = W->isVisible();
            Fokus = QApplication::focusWidget();
            if (OffenS)
                QTest::keyClick(Fokus, Qt::Key_Escape);
        });
        if (Meldung.isEmpty()) {
            QVERIFY(Wahl);
            QCOMPARE(Wahl->Art, TZeitraumArt::Frei);
            QCOMPARE(Wahl->Zeitraum.Von, Von);
            QCOMPARE(Wahl->Zeitraum.Bis, Bis);
            QVERIFY(P->Meldungen.isEmpty());
        } else {
            QVERIFY(OffenS);
            QCOMPARE(Fokus, Teil<QWidget>("Von"));
            QCOMPARE(P->Texte(TFakePlattform::TArt::Information), QStringList{Meldung});
            QVERIFY(!Wahl);
        }
    }
};

MEROVAN_GUI_TEST_MAIN(TestZeitraum)
#include "TestZeitraum.moc"
