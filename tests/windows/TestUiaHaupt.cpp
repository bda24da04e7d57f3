// The main window as UI Automation hands it to NVDA and JAWS, read through Qt's own provider under
// Wine (UiaBaum.h): the field rows named and valued, the focus and its event after every jump, the
// message boxes, and the save's notification.

#include "GuiTestMain.h"
#include "Haupt.h"
#include "HauptTest.h"
#include "HauptZugang.h"
#include "LuLayout.h"
#include "ModalHelfer.h"
#include "UiaBaum.h"
#include "UiaPlattform.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

QList<TUiaElement> VomTyp(const QList<TUiaElement>& AElemente, const QString& ATyp)
{
    QList<TUiaElement> Gefunden;
    for (const TUiaElement& E : AElemente) {
        if (E.Typ == ATyp)
            Gefunden << E;
    }
    return Gefunden;
}

// The one element of that type and name; one with an empty Typ where there is none or more.
TUiaElement Einzig(const QList<TUiaElement>& AElemente, const QString& ATyp, const QString& AName)
{
    TUiaElement Treffer;
    int Anzahl = 0;
    for (const TUiaElement& E : AElemente) {
        if (E.Typ == ATyp && E.Name == AName) {
            Treffer = E;
            ++Anzahl;
        }
    }
    return Anzahl == 1 ? Treffer : TUiaElement{};
}

// The elements below the window a user can put the focus on, but the screen reader could not name.
QStringList Unbenannt(const QList<TUiaElement>& AElemente)
{
    QStringList Liste;
    for (const TUiaElement& E : AElemente) {
        if (E.Tiefe > 0 && E.FokussierbarS && E.AktivS && E.Name.isEmpty())
            Liste << E.Zeile();
    }
    return Liste;
}

QString Dateiname(QString AText)
{
    AText = AText.toLower();
    AText.replace(u'ä', u"ae"_s).replace(u'ö', u"oe"_s).replace(u'ü', u"ue"_s).replace(u'ß', u"ss"_s);
    for (QChar& c : AText) {
        if (!c.isLetterOrNumber())
            c = u'-';
    }
    return AText;
}

// The walk's time, as "Fenster | Elemente | Mikrosekunden", for the docs' table of walks.
void ZeitNotieren(const QString& AFenster, qsizetype AElemente)
{
    qInfo("UIA: %s, %lld elements in %lld us", qPrintable(AFenster), qlonglong(AElemente),
          qlonglong(TUiaBaum::LetzteDauer()));
    TUiaBaum::Ausgeben(
        u"zeit-"_s + Dateiname(AFenster) + u".txt"_s,
        {AFenster + u" | "_s + QString::number(AElemente) + u" | "_s + QString::number(TUiaBaum::LetzteDauer())});
}

}

class TestUiaHaupt : public QObject {
    Q_OBJECT

    std::unique_ptr<TUiaPlattform> P;
    std::unique_ptr<TForm1> F;
    QTemporaryDir FOrdner;
    QList<TUiaElement> FErsteFrage;
    TUiaElement FErsteFrageFokus;

    QString Tagebuch() const { return FOrdner.filePath(u"drei.MRV"_s); }

    // Shows the window, the first-run question answered "Nein" by its key (its tree kept), then
    // the diary "drei.MRV" of AFelder and days of AEintraege entries at ATag/AEintrag, the focus
    // arrived in row AFokus (0 the date line, 1 the first field).
    bool Zeigen(const QStringList& AFelder, const QList<int>& AEintraege, int ATag, int AEintrag, int AFokus,
                const QList<int>& ADaten = {})
    {
        BeimNaechstenDialog([this](QWidget* ADialog) {
            FErsteFrage = TUiaBaum::Elemente(ADialog);
            FErsteFrageFokus = TUiaBaum::Fokus(ADialog);
            QTest::keyClick(ADialog, Qt::Key_N, Qt::AltModifier);
        });
        F->show();
        if (!QTest::qWaitForWindowActive(F.get()) || !QTest::qWaitFor([this] { return THauptZugang::Gestartet(*F); }))
            return false;
        if (AEintraege.isEmpty())
            return true;
        Fuellen(THauptZugang::Daten(*F), AFelder, AEintraege, ADaten);
        THauptZugang::SaveDaten(*F).Assign(THauptZugang::Daten(*F));
        THauptZugang::setFilename(*F, Tagebuch());
        THauptZugang::CaptionZuweisen(*F, false);
        THauptZugang::Zeigen(*F, ATag, AEintrag);
        return Angekommen(AFokus);
    }

    // The focus put on row ANr as a command puts it, and arrived there after its hand-over.
    bool Angekommen(int ANr)
    {
        THauptZugang::EditSetFocus(*F, ANr);
        QWidget* Ziel = Feld(*F, ANr == 1 && THauptZugang::MaxEditNr(*F) > 0 ? 1 : 0);
        return QTest::qWaitFor([Ziel] { return QApplication::focusWidget() == Ziel; });
    }

private Q_SLOTS:
    void init()
    {
        EinstellungenLeeren();
        P = std::make_unique<TUiaPlattform>(42009);
        Benutzerschrift() = TSchriftart{QFont(u"Liberation Sans"_s, 12), Qt::black};
        F = std::make_unique<TForm1>();
    }

    void cleanup()
    {
        DialogAntwortenPruefen();
        F.reset();
        P.reset();
        QFile::remove(Tagebuch());
    }

    // Every row's box named by its field and valued with the entry; the date line and the
    // position; every element a user can focus named; Tab walks the rows in order.
    void Feldzeilen_data()
    {
        QTest::addColumn<QStringList>("Felder");
        QTest::newRow("0 Felder") << QStringList{};
        QTest::newRow("1 Feld") << QStringList{u"Blutzucker"_s};
        // A "&" in a field name is text: the name keeps it, and no access key comes of it.
        QTest::newRow("3 Felder") << QStringList{u"Blutzucker"_s, u"Insulin"_s, u"B&E"_s};
        QTest::newRow("10 Felder") << QStringList{u"Uhrzeit"_s, u"Blutzucker"_s, u"Bolus"_s,   u"Basal"_s,
                                                  u"KH"_s,      u"Sport"_s,      u"Gewicht"_s, u"Blutdruck"_s,
                                                  u"Puls"_s,    u"Notiz"_s};
    }

    void Feldzeilen()
    {
        QFETCH(QStringList, Felder);
        QVERIFY(Zeigen(Felder, {1, 2}, 2, 2, 1));
        const QList<TUiaElement> Baum = TUiaBaum::Elemente(F.get());
        ZeitNotieren(u"Hauptfenster mit "_s + QString::fromLatin1(QTest::currentDataTag()), Baum.size());
        TUiaBaum::Ausgeben(u"hauptfenster-"_s + Dateiname(QString::fromLatin1(QTest::currentDataTag())) + u".txt"_s,
                           TUiaBaum::Zeilen(F.get()));
        QVERIFY(!Baum.isEmpty());
        QCOMPARE(Baum[0].Typ, u"Window"_s);
        QCOMPARE(Baum[0].Name, u"drei.MRV - Merovan V1.02"_s);

        // The boxes: the date line and one per field, no hidden row among them.
        QCOMPARE(VomTyp(Baum, u"Edit"_s).size(), Felder.size() + 1);
        for (const QString& Feldname : Felder) {
            const TUiaElement E = Einzig(Baum, u"Edit"_s, Feldname);
            QVERIFY2(!E.Typ.isEmpty(), qPrintable(Feldname));
            QCOMPARE(E.Wert, u"22"_s);
            QCOMPARE(E.Beschreibung, u"Eintrag 2 von 2"_s);
            QVERIFY(E.FokussierbarS && E.AktivS && !E.NurLesenS);
            QCOMPARE(E.Taste, QString());
        }
        const TUiaElement Datum = Einzig(Baum, u"Edit"_s, u"Tag:"_s);
        QCOMPARE(Datum.Wert, u"Fr., 02. Jänner 2015"_s);
        QCOMPARE(Datum.Beschreibung, u"Tag 2 von 2"_s);
        QVERIFY(Datum.NurLesenS && Datum.FokussierbarS);
        QVERIFY(!Einzig(Baum, u"Button"_s, u"Tageskommentar..."_s).Typ.isEmpty());
        // The position panel, read with the status bar.
        QVERIFY(!Einzig(Baum, u"Text"_s, u"Tag: 2/2|2/2"_s).Typ.isEmpty());
        QVERIFY(!Einzig(Baum, u"StatusBar"_s, QString()).Typ.isEmpty());

        // Where the focus is, UIA says so; Tab from the date line walks the fields and the button
        // and comes back, every stop named.
        const TUiaElement Fokus = TUiaBaum::Fokus(F.get());
        QCOMPARE(Fokus.Name, Felder.isEmpty() ? u"Tag:"_s : Felder[0]);
        QVERIFY(Fokus.FokusS);
        QVERIFY(Angekommen(0));
        QStringList Erwartet = Felder;
        Erwartet << u"Tageskommentar..."_s << u"Tag:"_s;
        QStringList Stationen;
        for (qsizetype i = 0; i < Erwartet.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            Stationen << TUiaBaum::Fokus(F.get()).Name;
        }
        QCOMPARE(Stationen, Erwartet);
        QCOMPARE(Unbenannt(Baum), QStringList{});
    }
};

MEROVAN_UIA_TEST_MAIN(TestUiaHaupt)
#include "TestUiaHaupt.moc"
