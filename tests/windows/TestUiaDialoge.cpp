// The dialogs of the menu "Aktionen" and "Sprünge" and the help as UI Automation hands them to NVDA
// and JAWS, read through Qt's own provider under Wine (UiaBaum.h): each reached by its keys from
// the main window, its tree on arrival, the focus and the events of every step, and the box the
// focus comes back to. The names are those the Linux side checks over AT-SPI
// (tests/e2e/barrierefrei.py) and Orca says (tests/e2e/vorlesen.py).
//
// Files for the generated tables (MEROVAN_UIA_AUSGABE): "<fenster>-baum.txt" the tree on arrival,
// "<fenster>-<schritt>.txt" a step: first the focused element after it, then the events it raised.

#include "GuiTestMain.h"
#include "Haupt.h"
#include "HauptTest.h"
#include "HauptZugang.h"
#include "LuLayout.h"
#include "ModalHelfer.h"
#include "UiaBaum.h"
#include "UiaPlattform.h"

#include <QElapsedTimer>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// UIA's event and property numbers.
enum : int { IdFokus = 20005, IdEigenschaft = 20004, IdGewaehlt = 20012, IdText = 20015, IdMitteilung = 20035 };
enum : int { IdUmschaltzustand = 30086 };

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

QStringList Namen(const QList<TUiaElement>& AElemente, const QString& ATyp)
{
    QStringList Liste;
    for (const TUiaElement& E : AElemente) {
        if (E.Typ == ATyp)
            Liste << E.Name;
    }
    return Liste;
}

// What a user can reach but the screen reader could not name, or would name with the "&" of a key.
QStringList Unbenannt(const QList<TUiaElement>& AElemente)
{
    QStringList Liste;
    for (const TUiaElement& E : AElemente) {
        if (E.Tiefe > 0 && E.FokussierbarS && E.AktivS && (E.Name.isEmpty() || E.Name.contains(u'&')))
            Liste << E.Zeile();
    }
    return Liste;
}

QList<TUiaEreignis> VonArt(const QList<TUiaEreignis>& AListe, int AId, int AEigenschaft = 0)
{
    QList<TUiaEreignis> Gefunden;
    for (const TUiaEreignis& E : AListe) {
        if (E.Id == AId && (AEigenschaft == 0 || E.Eigenschaft == AEigenschaft))
            Gefunden << E;
    }
    return Gefunden;
}

// The element the last focus event named: where NVDA stands after the step.
TUiaElement LetzterFokus(const QList<TUiaEreignis>& AListe)
{
    const QList<TUiaEreignis> Fokus = VonArt(AListe, IdFokus);
    return Fokus.isEmpty() ? TUiaElement{} : Fokus.constLast().Element;
}

QStringList Mitteilungen(const QList<TUiaEreignis>& AListe)
{
    QStringList Texte;
    for (const TUiaEreignis& E : VonArt(AListe, IdMitteilung))
        Texte << E.NeuerWert;
    return Texte;
}

// "Typ Name = Wert (Beschreibung)": an element as a check compares it.
QString Kurz(const TUiaElement& AElement)
{
    QString S = AElement.Typ + u' ' + AElement.Name;
    if (AElement.WertmusterS && !AElement.Wert.isEmpty())
        S += u" = "_s + AElement.Wert;
    if (!AElement.Beschreibung.isEmpty())
        S += u" ("_s + AElement.Beschreibung + u')';
    return S;
}

void BaumNotieren(const QString& AFenster, const QList<TUiaElement>& ABaum, qint64 ADauer)
{
    qInfo("UIA: %s, %lld elements in %lld us", qPrintable(AFenster), qlonglong(ABaum.size()), qlonglong(ADauer));
    QStringList Zeilen;
    for (const TUiaElement& E : ABaum)
        Zeilen << E.Zeile();
    TUiaBaum::Ausgeben(Dateiname(AFenster) + u"-baum.txt"_s, Zeilen);
    TUiaBaum::Ausgeben(u"zeit-"_s + Dateiname(AFenster) + u".txt"_s,
                       {AFenster + u" | "_s + QString::number(ABaum.size()) + u" | "_s + QString::number(ADauer)});
}

void SchrittNotieren(const QString& AFenster, const QString& ASchritt, const TUiaElement& AFokus,
                     const QList<TUiaEreignis>& AEreignisse)
{
    TUiaBaum::Ausgeben(Dateiname(AFenster) + u'-' + Dateiname(ASchritt) + u".txt"_s,
                       QStringList{AFokus.Zeile()} + TUiaEreignisse::Zeilen(AEreignisse));
}

// Keys in a short form, each sent to the focused widget: digits and letters typed, "<" Left,
// ">" Right, "^" Up, "v" Down, "[" Page Up, "]" Page Down, "H" Home, "E" End, "#" Backspace,
// "\n" Return, "\e" Escape, "\t" Tab, " " Space.
void Taste(QChar ATaste)
{
    QWidget* W = QApplication::activePopupWidget() ? QApplication::activePopupWidget() : QApplication::focusWidget();
    if (!W)
        W = QApplication::activeWindow();
    static const QHash<QChar, Qt::Key> Tasten{
        {u'<', Qt::Key_Left},      {u'>', Qt::Key_Right},    {u'^', Qt::Key_Up},        {u'v', Qt::Key_Down},
        {u'[', Qt::Key_PageUp},    {u']', Qt::Key_PageDown}, {u'H', Qt::Key_Home},      {u'E', Qt::Key_End},
        {u'#', Qt::Key_Backspace}, {u'\n', Qt::Key_Return},  {u'\x1b', Qt::Key_Escape}, {u'\t', Qt::Key_Tab},
        {u' ', Qt::Key_Space}};
    if (const auto T = Tasten.constFind(ATaste); T != Tasten.constEnd())
        QTest::keyClick(W, *T);
    else
        QTest::keyClicks(W, QString(ATaste));
}

QString Tastenname(QChar ATaste)
{
    static const QHash<QChar, QString> Namen{{u'<', u"Links"_s},    {u'>', u"Rechts"_s},    {u'^', u"Hoch"_s},
                                             {u'v', u"Runter"_s},   {u'[', u"BildAuf"_s},   {u']', u"BildAb"_s},
                                             {u'H', u"Pos1"_s},     {u'E', u"Ende"_s},      {u'#', u"Ruecktaste"_s},
                                             {u'\n', u"Eingabe"_s}, {u'\x1b', u"Escape"_s}, {u'\t', u"Tab"_s},
                                             {u' ', u"Leertaste"_s}};
    return Namen.value(ATaste, QString(ATaste));
}

// A key as written in a QKeySequence ("Alt+K", "Esc"), sent to the focused widget.
void Kuerzel(const QString& ATaste)
{
    const QKeyCombination K = QKeySequence(ATaste)[0];
    // An open menu has the keyboard, whichever widget keeps the focus beneath it.
    QWidget* W = QApplication::activePopupWidget() ? QApplication::activePopupWidget() : QApplication::focusWidget();
    QTest::keyClick(W ? W : QApplication::activeWindow(), K.key(), K.keyboardModifiers());
}

// What a modal window showed and what its steps raised, collected inside it and checked after.
struct TDialogLauf {
    QString Fenster;  // its name, for the files
    QList<TUiaEreignis> Ankunft;
    QList<TUiaElement> Baum;
    qint64 Dauer = 0;
    TUiaElement Fokus;
    QList<TUiaElement> Schrittfokus;  // after each step
    QList<QList<TUiaEreignis>> Schritte;
    bool GeschlossenS = false;

    // Reads the window as it has arrived. AEreignisse ran since the key that opened it.
    void Ankommen(QWidget* AFenster, TUiaEreignisse& AEreignisse)
    {
        Ankunft = AEreignisse.Ende();
        Baum = TUiaBaum::Elemente(AFenster);
        Dauer = TUiaBaum::LetzteDauer();
        Fokus = TUiaBaum::Fokus(AFenster);
        if (!Baum.isEmpty())
            Fenster = Baum[0].Name;
        BaumNotieren(Fenster, Baum, Dauer);
        SchrittNotieren(Fenster, u"ankunft"_s, Fokus, Ankunft);
    }

    // The keys one by one (short form of Taste), the focus and the events after each.
    void Tippen(QWidget* AFenster, TUiaEreignisse& AEreignisse, const QString& ATasten)
    {
        for (QChar c : ATasten) {
            AEreignisse.Start();
            Taste(c);
            Schritte << AEreignisse.Ende();
            Schrittfokus << TUiaBaum::Fokus(AFenster);
            SchrittNotieren(Fenster, QString::number(Schritte.size()) + u'-' + Tastenname(c), Schrittfokus.constLast(),
                            Schritte.constLast());
        }
    }

    // The key that closes it, recorded from here on; a window the key left open is rejected.
    void Schliessen(QWidget* AFenster, TUiaEreignisse& AEreignisse, const QString& ATaste)
    {
        AEreignisse.Start();
        Kuerzel(ATaste);
        GeschlossenS = QTest::qWaitFor([AFenster] { return !AFenster->isVisible(); }, 5000);
        if (auto* D = qobject_cast<QDialog*>(AFenster); D && !GeschlossenS)
            D->reject();
    }
};

// Answers the next modal window that opens over AUnter (a message a dialog asks while it
// closes), as BeimNaechstenDialog does for the first; one that never comes is given up after
// ten seconds, and the test sees that its answer did not run.
void DarueberDialog(QWidget* AUnter, std::function<void(QWidget*)> AAktion)
{
    auto* Uhr = new QTimer;
    auto Start = std::make_shared<QElapsedTimer>();
    Start->start();
    QObject::connect(Uhr, &QTimer::timeout, [Uhr, Start, AUnter, AAktion] {
        QWidget* D = QApplication::activeModalWidget();
        if (D && D != AUnter && D->isVisible() && QApplication::activeWindow() == D) {
            Uhr->stop();
            Uhr->deleteLater();
            AAktion(D);
        } else if (Start->elapsed() > 10000) {
            Uhr->stop();
            Uhr->deleteLater();
        }
    });
    Uhr->start(20);
}

// What is wrong with the arrival of a window: an element a user reaches without a name, a focus
// UIA does not name as AFokus, or no focus event on it as the last.
QStringList Ankunftsfehler(const TDialogLauf& ALauf, const QString& AFokus)
{
    QStringList Fehler = Unbenannt(ALauf.Baum);
    if (Kurz(ALauf.Fokus) != AFokus)
        Fehler << u"Fokus: "_s + Kurz(ALauf.Fokus);
    if (Kurz(LetzterFokus(ALauf.Ankunft)) != AFokus)
        Fehler << u"letztes FocusChanged: "_s + Kurz(LetzterFokus(ALauf.Ankunft));
    return Fehler;
}

// The main window's elements: its rows and the comment button.
bool ImHauptfenster(const TUiaElement& AElement)
{
    return AElement.Kennung.startsWith(u"Rollen."_s);
}

// The focus events on the main window once a window closed: each must name the box the focus
// ends in, with the value it ends with, and the last of them must be there. An event for the box
// with the value it had before the command is what NVDA would say first.
QStringList Rueckkehrfehler(const QList<TUiaEreignis>& AEreignisse, const TUiaElement& AFokus)
{
    QStringList Fehler;
    bool DaS = false;
    for (const TUiaEreignis& E : VonArt(AEreignisse, IdFokus)) {
        if (!ImHauptfenster(E.Element))
            continue;
        DaS = true;
        if (Kurz(E.Element) != Kurz(AFokus))
            Fehler << E.Zeile();
    }
    if (!DaS)
        Fehler << u"kein FocusChanged im Hauptfenster"_s;
    return Fehler;
}

}

class TestUiaDialoge : public QObject {
    Q_OBJECT

    std::unique_ptr<TUiaPlattform> P;
    std::unique_ptr<TForm1> F;
    TUiaEreignisse E;

    // Three days, Thursday 1 to Saturday 3 January 2015, the first two with a comment; the window
    // on Friday's second entry, the focus arrived in the date line.
    bool Oeffnen()
    {
        BeimNaechstenDialog([](QWidget* ADialog) { QTest::keyClick(ADialog, Qt::Key_N, Qt::AltModifier); });
        F->show();
        if (!QTest::qWaitForWindowActive(F.get()) || !QTest::qWaitFor([this] { return THauptZugang::Gestartet(*F); }))
            return false;
        TDaten& D = THauptZugang::Daten(*F);
        Fuellen(D, {u"Blutzucker"_s, u"Insulin"_s}, {1, 2, 1});
        D.Tag(0).Kommentar = u"Arzt: Zucker zu hoch\r\n"_s;
        D.Tag(1).Kommentar = u"Sport\r\n"_s;
        THauptZugang::SaveDaten(*F).Assign(D);
        THauptZugang::setFilename(*F, u"C:/drei.MRV"_s);
        THauptZugang::CaptionZuweisen(*F, false);
        THauptZugang::Zeigen(*F, 2, 2);
        THauptZugang::EditSetFocus(*F, 0);
        // Qt raises UIA events only once a client has asked for a window.
        TUiaBaum::Elemente(F.get());
        return QTest::qWaitFor([this] { return QApplication::focusWidget() == Feld(*F, 0); });
    }

    // The command's key in the main window, ADialog answering the modal window it opens; then the
    // events until the focus is back in the main window and has stayed there a moment, and where
    // it is.
    struct TRueckkehr {
        bool DaS = false;
        QList<TUiaEreignis> Ereignisse;
        TUiaElement Fokus;
    };
    TRueckkehr Ausfuehren(const QString& ATaste, std::function<void(QWidget*)> ADialog)
    {
        BeimNaechstenDialog(std::move(ADialog));
        E.Start();
        Kuerzel(ATaste);
        TRueckkehr R;
        R.DaS = QTest::qWaitFor([this] {
            return F->isActiveWindow() && QApplication::focusWidget()
                && QApplication::focusWidget()->window() == F.get();
        });
        QTest::qWait(100);  // the arrival passes through the comment button for 10 ms
        R.Ereignisse = E.Ende();
        R.Fokus = TUiaBaum::Fokus(F.get());
        return R;
    }

private Q_SLOTS:
    void init()
    {
        EinstellungenLeeren();
        P = std::make_unique<TUiaPlattform>(42009);
        Benutzerschrift() = TSchriftart{QFont(u"Liberation Sans"_s, 12), Qt::black};
        F = std::make_unique<TForm1>();
        QVERIFY(Oeffnen());
    }

    void cleanup()
    {
        E.Ende();
        DialogAntwortenPruefen();
        F.reset();
        P.reset();
    }

    // The field names (Ctrl+B) and the day's comment (Ctrl+K) share one editor, named by the
    // dialog's title, its value the text with its line breaks; typing raises the text's events;
    // OK (Alt+K) or Escape hands the focus back to the date line with its value.
    void Texteditor_data()
    {
        QTest::addColumn<QString>("Befehl");
        QTest::addColumn<QString>("Titel");
        QTest::addColumn<QString>("Wert");
        QTest::addColumn<QString>("Tippen");
        QTest::addColumn<QString>("Getippt");
        QTest::addColumn<QString>("Schluss");
        QTest::addColumn<QString>("Frage");
        QTest::addColumn<QStringList>("Felder");
        QTest::addColumn<QString>("Kommentar");
        const QString Titel = u"Feldbezeichnungen ändern"_s;
        const QStringList Felder{u"Blutzucker"_s, u"Insulin"_s};
        QTest::newRow("Feldbezeichnungen, eine dazu")
            << u"Ctrl+B"_s << Titel << u"Blutzucker\nInsulin\n"_s << u"Puls\n"_s << u"Puls\nBlutzucker\nInsulin\n"_s
            << u"Alt+K"_s << u"Felderanzahl hat sich geändert! Trotzdem fortfahren?"_s
            << QStringList{u"Puls"_s, u"Blutzucker"_s, u"Insulin"_s} << u"Sport\r\n"_s;
        QTest::newRow("Feldbezeichnungen, abgebrochen")
            << u"Ctrl+B"_s << Titel << u"Blutzucker\nInsulin\n"_s << u"Puls\n"_s << u"Puls\nBlutzucker\nInsulin\n"_s
            << u"Esc"_s << QString() << Felder << u"Sport\r\n"_s;
        QTest::newRow("Kommentar geändert")
            << u"Ctrl+K"_s << u"Kommentar zum Fr., 02. Jänner 2015"_s << u"Sport\n"_s << u"Lauf "_s << u"Lauf Sport\n"_s
            << u"Alt+K"_s << QString() << Felder << u"Lauf Sport\r\n"_s;
        QTest::newRow("Kommentar abgebrochen")
            << u"Ctrl+K"_s << u"Kommentar zum Fr., 02. Jänner 2015"_s << u"Sport\n"_s << u"Lauf "_s << u"Lauf Sport\n"_s
            << u"Esc"_s << QString() << Felder << u"Sport\r\n"_s;
    }
    void Texteditor()
    {
        QFETCH(QString, Befehl);
        QFETCH(QString, Titel);
        QFETCH(QString, Wert);
        QFETCH(QString, Tippen);
        QFETCH(QString, Getippt);
        QFETCH(QString, Schluss);
        QFETCH(QString, Frage);
        QFETCH(QStringList, Felder);
        QFETCH(QString, Kommentar);
        TDialogLauf Lauf, Rueckfrage;
        const TRueckkehr R = Ausfuehren(Befehl, [&](QWidget* D) {
            Lauf.Ankommen(D, E);
            Lauf.Tippen(D, E, Tippen);
            if (!Frage.isEmpty())
                DarueberDialog(D, [&](QWidget* Q) {
                    Rueckfrage.Ankommen(Q, E);
                    Rueckfrage.Schliessen(Q, E, u"Return"_s);
                });
            Lauf.Schliessen(D, E, Schluss);
        });
        QVERIFY(Lauf.GeschlossenS && R.DaS);
        SchrittNotieren(Lauf.Fenster, u"zurueck-"_s + Dateiname(Schluss), R.Fokus, R.Ereignisse);

        QCOMPARE(Lauf.Fenster, Titel);
        const TUiaElement Editor = Einzig(Lauf.Baum, u"Edit"_s, Titel);
        QCOMPARE(Editor.Wert, Wert);
        QVERIFY(Editor.FokussierbarS && Editor.TextmusterS && !Editor.NurLesenS);
        QCOMPARE(Ankunftsfehler(Lauf, u"Edit "_s + Titel + u" = "_s + Wert), QStringList{});
        QCOMPARE(Einzig(Lauf.Baum, u"Button"_s, u"OK"_s).Taste, u"Enter"_s);
        QCOMPARE(Einzig(Lauf.Baum, u"Button"_s, u"Abbrechen"_s).Taste, u"Alt+A"_s);
        // Typed text is passed on as text: the value follows each key.
        QCOMPARE(Lauf.Schrittfokus.constLast().Wert, Getippt);
        for (const QList<TUiaEreignis>& Schritt : Lauf.Schritte)
            QVERIFY(!VonArt(Schritt, IdText).isEmpty());

        if (!Frage.isEmpty()) {
            QCOMPARE(Rueckfrage.Fenster, u"Merovan V1.02"_s);
            QCOMPARE(Rueckfrage.Baum[0].Wert, Frage);
            QCOMPARE(Ankunftsfehler(Rueckfrage, u"Button Ja"_s), QStringList{});
            QVERIFY(!Einzig(Rueckfrage.Baum, u"Button"_s, u"Nein"_s).Typ.isEmpty());
        }
        QCOMPARE(THauptZugang::Daten(*F).Felder, Felder);
        QCOMPARE(THauptZugang::Daten(*F).Tag(1).Kommentar, Kommentar);
        QCOMPARE(Kurz(R.Fokus), u"Edit Tag: = Fr., 02. Jänner 2015 (Tag 2 von 3)"_s);
        QCOMPARE(Rueckkehrfehler(R.Ereignisse, R.Fokus), QStringList{});
    }

    // The date dialog of a new (Ctrl+N, after its question), copied (Ctrl+C) or moved day (Ctrl+V):
    // the box named by its label, its value the date as shown, its description the part it stands
    // on; OK or Escape hands the focus back to the main window's box with the value it ends with.
    void Datumdialog_data()
    {
        QTest::addColumn<QString>("Befehl");
        QTest::addColumn<QString>("Frage");
        QTest::addColumn<QString>("Titel");
        QTest::addColumn<QString>("Wert");
        QTest::addColumn<QString>("Tippen");
        QTest::addColumn<QString>("Schluss");
        QTest::addColumn<QString>("Danach");
        QTest::newRow("neuer Tag, abgebrochen")
            << u"Ctrl+N"_s << u"Soll jetzt ein neuer Tag erstellt werden?"_s << u"Neues Datum wählen"_s
            << u"Mo, 05.01.2015 "_s << QString() << u"Esc"_s << u"Edit Tag: = Fr., 02. Jänner 2015 (Tag 2 von 3)"_s;
        QTest::newRow("neuer Tag") << u"Ctrl+N"_s << u"Soll jetzt ein neuer Tag erstellt werden?"_s
                                   << u"Neues Datum wählen"_s << u"Mo, 05.01.2015 "_s << QString() << u"Return"_s
                                   << u"Edit Blutzucker (Eintrag 1 von 1)"_s;
        QTest::newRow("Tag kopieren, abgebrochen")
            << u"Ctrl+C"_s << QString() << u"Neues Datum zum Kopieren wählen"_s << u"Fr, 02.01.2015 "_s << QString()
            << u"Esc"_s << u"Edit Tag: = Fr., 02. Jänner 2015 (Tag 2 von 3)"_s;
        QTest::newRow("Tag verschieben") << u"Ctrl+V"_s << QString() << u"Neues Datum zum Verschieben wählen"_s
                                         << u"Fr, 02.01.2015 "_s << u"06"_s << u"Return"_s
                                         << u"Edit Tag: = Di., 06. Jänner 2015 (Tag 3 von 3)"_s;
    }
    void Datumdialog()
    {
        QFETCH(QString, Befehl);
        QFETCH(QString, Frage);
        QFETCH(QString, Titel);
        QFETCH(QString, Wert);
        QFETCH(QString, Tippen);
        QFETCH(QString, Schluss);
        QFETCH(QString, Danach);
        TDialogLauf Vorfrage, Lauf;
        const auto Datum = [&](QWidget* D) {
            Lauf.Ankommen(D, E);
            Lauf.Tippen(D, E, Tippen);
            Lauf.Schliessen(D, E, Schluss);
        };
        const TRueckkehr R = Ausfuehren(Befehl, [&](QWidget* D) {
            if (Frage.isEmpty()) {
                Datum(D);
                return;
            }
            Vorfrage.Ankommen(D, E);
            DarueberDialog(nullptr, Datum);
            E.Start();
            Vorfrage.Schliessen(D, E, u"Return"_s);
        });
        QVERIFY(Lauf.GeschlossenS && R.DaS);
        SchrittNotieren(Lauf.Fenster, u"zurueck-"_s + Dateiname(Schluss), R.Fokus, R.Ereignisse);

        if (!Frage.isEmpty()) {
            QCOMPARE(Vorfrage.Baum[0].Wert, Frage);
            QCOMPARE(Ankunftsfehler(Vorfrage, u"Button Ja"_s), QStringList{});
        }
        QCOMPARE(Lauf.Fenster, Titel);
        // The part the box stands on is said as its description when the focus arrives ("Tag 5").
        const QString Teil = u"Tag "_s + QString::number(Wert.mid(4, 2).toInt());
        const TUiaElement Box = Einzig(Lauf.Baum, u"Edit"_s, u"Datum:"_s);
        QCOMPARE(Box.Taste, u"Alt+D"_s);
        QVERIFY(Box.FokussierbarS && !Box.NurLesenS);
        QCOMPARE(Ankunftsfehler(Lauf, u"Edit Datum: = "_s + Wert + u" ("_s + Teil + u')'), QStringList{});
        // The step buttons beside the box are named, and left out of the keyboard's way.
        const TUiaElement Spaeter = Einzig(Lauf.Baum, u"Button"_s, u"Später"_s);
        QVERIFY(!Spaeter.Typ.isEmpty() && !Spaeter.FokussierbarS);
        QCOMPARE(Namen(Lauf.Baum, u"Button"_s), (QStringList{u"Später"_s, u"Früher"_s, u"OK"_s, u"Abbrechen"_s}));

        QCOMPARE(Kurz(R.Fokus), Danach);
        QCOMPARE(Rueckkehrfehler(R.Ereignisse, R.Fokus), QStringList{});
    }

    // Each key in the date box, from Friday 2 January 2015 on its day part (Ctrl+C): the box keeps
    // the focus, its value is the date as shown and its description the part; what the box says
    // reaches UIA as a notification; its own edits, which Orca would read as typing, raise no event.
    void Datumschritte_data()
    {
        QTest::addColumn<QString>("Tasten");
        QTest::addColumn<QStringList>("Werte");
        QTest::addColumn<QStringList>("Teile");
        QTest::addColumn<QStringList>("Gesagt");
        QTest::addColumn<int>("Piepse");
        QTest::newRow("Tag getippt, gestuft")
            << u"10<^v"_s
            << QStringList{u"Fr, 1_.01.2015 "_s, u"Sa, 10.01.2015 "_s, u"Sa, 10.01.2015 "_s, u"So, 11.01.2015 "_s,
                           u"Sa, 10.01.2015 "_s}
            << QStringList{u"Tag 1"_s, u"Monat 1"_s, u"Tag 10"_s, u"Tag 11"_s, u"Tag 10"_s}
            << QStringList{QString(), u"Samstag, 10. Jänner 2015"_s, u"Tag 10"_s, u"Sonntag, 11. Jänner 2015"_s,
                           u"Samstag, 10. Jänner 2015"_s}
            << 0;
        // A digit beyond a full year is refused with a beep, and nothing said.
        QTest::newRow("Monat und Jahr") << u">>20169<03"_s
                                        << QStringList{u"Fr, 02.01.2015 "_s, u"Fr, 02.01.2015 "_s, u"Fr, 02.01.2___ "_s,
                                                       u"Fr, 02.01.20__ "_s, u"Fr, 02.01.201_ "_s, u"Sa, 02.01.2016 "_s,
                                                       u"Sa, 02.01.2016 "_s, u"Sa, 02.01.2016 "_s, u"Sa, 02.0_.2016 "_s,
                                                       u"Mi, 02.03.2016 "_s}
                                        << QStringList{u"Monat 1"_s,  u"Jahr 2015"_s, u"Jahr 2"_s,    u"Jahr 20"_s,
                                                       u"Jahr 201"_s, u"Jahr 2016"_s, u"Jahr 2016"_s, u"Monat 1"_s,
                                                       u"Monat 0"_s,  u"Jahr 2016"_s}
                                        << QStringList{u"Monat 1"_s, u"Jahr 2015"_s,
                                                       QString(),    QString(),
                                                       QString(),    u"Samstag, 2. Jänner 2016"_s,
                                                       QString(),    u"Monat 1"_s,
                                                       QString(),    u"Mittwoch, 2. März 2016"_s}
                                        << 1;
        // The weekday takes no digit; Left on the first part stays and says nothing.
        QTest::newRow("Wochentag") << u"H1v<["_s
                                   << QStringList{u"Fr, 02.01.2015 "_s, u"Fr, 02.01.2015 "_s, u"Do, 01.01.2015 "_s,
                                                  u"Do, 01.01.2015 "_s, u"Do, 08.01.2015 "_s}
                                   << QStringList{u"Wochentag Freitag"_s, u"Wochentag Freitag"_s,
                                                  u"Wochentag Donnerstag"_s, u"Wochentag Donnerstag"_s,
                                                  u"Wochentag Donnerstag"_s}
                                   << QStringList{u"Wochentag Freitag"_s, QString(), u"Donnerstag, 1. Jänner 2015"_s,
                                                  QString(), u"Donnerstag, 8. Jänner 2015"_s}
                                   << 0;
        QTest::newRow("Tag an der Grenze des Monats")
            << u"vv]"_s << QStringList{u"Do, 01.01.2015 "_s, u"Do, 01.01.2015 "_s, u"Do, 01.01.2015 "_s}
            << QStringList{u"Tag 1"_s, u"Tag 1"_s, u"Tag 1"_s}
            << QStringList{u"Donnerstag, 1. Jänner 2015"_s, QString(), QString()} << 0;
    }
    void Datumschritte()
    {
        QFETCH(QString, Tasten);
        QFETCH(QStringList, Werte);
        QFETCH(QStringList, Teile);
        QFETCH(QStringList, Gesagt);
        QFETCH(int, Piepse);
        TDialogLauf Lauf;
        const TRueckkehr R = Ausfuehren(u"Ctrl+C"_s, [&](QWidget* D) {
            Lauf.Ankommen(D, E);
            Lauf.Tippen(D, E, Tasten);
            Lauf.Schliessen(D, E, u"Esc"_s);
        });
        QVERIFY(Lauf.GeschlossenS && R.DaS);
        QCOMPARE(Lauf.Schritte.size(), Tasten.size());
        QStringList Fokus, Gehoert, Laerm;
        for (qsizetype i = 0; i < Tasten.size(); ++i) {
            const TUiaElement& Box = Lauf.Schrittfokus[i];
            Fokus << Box.Typ + u' ' + Box.Name + u" = "_s + Box.Wert + u" ("_s + Box.Beschreibung + u')';
            const QStringList Texte = Mitteilungen(Lauf.Schritte[i]);
            Gehoert << Texte.join(u" / "_s);
            for (const TUiaEreignis& Ereignis : Lauf.Schritte[i]) {
                if (Ereignis.Id == IdMitteilung && (Ereignis.Mitteilungsart != 2 || Ereignis.Verarbeitung != 2))
                    Laerm << Ereignis.Zeile();
                if (Ereignis.Id != IdMitteilung)
                    Laerm << Ereignis.Zeile();
            }
        }
        QStringList Erwartet;
        for (qsizetype i = 0; i < Werte.size(); ++i)
            Erwartet << u"Edit Datum: = "_s + Werte[i] + u" ("_s + Teile[i] + u')';
        QCOMPARE(Fokus, Erwartet);
        QCOMPARE(Gehoert, Gesagt);
        // Neither the box's own edits nor its moves: no text, selection, value or focus events.
        QCOMPARE(Laerm, QStringList{});
        QCOMPARE(P->Piepse, Piepse);
    }

    // "Gehe zu Tag" (Ctrl+G): the list named, its lines the days newest first, the focus on the day
    // on show; each arrow moves the focus to its line (FocusChanged and ElementSelected); Enter goes
    // to that day and the date line is named with it, Escape comes back unchanged.
    void Datumliste_data()
    {
        QTest::addColumn<QString>("Tasten");
        QTest::addColumn<QStringList>("Zeilen");
        QTest::addColumn<QString>("Danach");
        QTest::newRow("eine Zeile hinunter") << u"v\n"_s << QStringList{u"Do., 01. Jänner 2015"_s}
                                             << u"Edit Tag: = Do., 01. Jänner 2015 (Tag 1 von 3)"_s;
        QTest::newRow("eine Zeile hinauf") << u"^\n"_s << QStringList{u"Sa., 03. Jänner 2015"_s}
                                           << u"Edit Tag: = Sa., 03. Jänner 2015 (Tag 3 von 3)"_s;
        QTest::newRow("Ende, Pos1") << u"EH\n"_s << QStringList{u"Do., 01. Jänner 2015"_s, u"Sa., 03. Jänner 2015"_s}
                                    << u"Edit Tag: = Sa., 03. Jänner 2015 (Tag 3 von 3)"_s;
        QTest::newRow("abgebrochen") << u"v\x1b"_s << QStringList{u"Do., 01. Jänner 2015"_s}
                                     << u"Edit Tag: = Fr., 02. Jänner 2015 (Tag 2 von 3)"_s;
    }
    void Datumliste()
    {
        QFETCH(QString, Tasten);
        QFETCH(QStringList, Zeilen);
        QFETCH(QString, Danach);
        TDialogLauf Lauf;
        const TRueckkehr R = Ausfuehren(u"Ctrl+G"_s, [&](QWidget* D) {
            Lauf.Ankommen(D, E);
            Lauf.Tippen(D, E, Tasten.chopped(1));
            Lauf.Schliessen(D, E, Tasten.endsWith(u'\n') ? u"Return"_s : u"Esc"_s);
        });
        QVERIFY(Lauf.GeschlossenS && R.DaS);
        SchrittNotieren(Lauf.Fenster, u"zurueck-"_s + Tastenname(Tasten.back()), R.Fokus, R.Ereignisse);

        QCOMPARE(Lauf.Fenster, u"Gehe zu Tag"_s);
        const TUiaElement Liste = Einzig(Lauf.Baum, u"List"_s, u"Gehe zu Tag"_s);
        QVERIFY(Liste.FokussierbarS);
        QCOMPARE(Namen(Lauf.Baum, u"ListItem"_s),
                 (QStringList{u"Sa., 03. Jänner 2015"_s, u"Fr., 02. Jänner 2015"_s, u"Do., 01. Jänner 2015"_s}));
        QCOMPARE(Ankunftsfehler(Lauf, u"ListItem Fr., 02. Jänner 2015"_s), QStringList{});
        QCOMPARE(Namen(Lauf.Baum, u"Button"_s), (QStringList{u"OK"_s, u"Abbrechen"_s}));
        QStringList Gezeigt, Gewaehlt;
        for (qsizetype i = 0; i < Lauf.Schritte.size(); ++i) {
            Gezeigt << Kurz(LetzterFokus(Lauf.Schritte[i])) + u" / "_s + Kurz(Lauf.Schrittfokus[i]);
            for (const TUiaEreignis& Ereignis : VonArt(Lauf.Schritte[i], IdGewaehlt))
                Gewaehlt << Ereignis.Element.Name;
        }
        QStringList Erwartet;
        for (const QString& Zeile : Zeilen)
            Erwartet << u"ListItem "_s + Zeile + u" / ListItem "_s + Zeile;
        QCOMPARE(Gezeigt, Erwartet);
        QCOMPARE(Gewaehlt, Zeilen);

        QCOMPARE(Kurz(R.Fokus), Danach);
        QCOMPARE(Rueckkehrfehler(R.Ereignisse, R.Fokus), QStringList{});
    }

    // "Suche Kommentar" (Ctrl+F): every control named by its label; a search moves the focus to the
    // first line of the hits, the list named with their count; a search without a hit says so in a
    // message and gives the focus back to the text; Enter on a line goes to that day.
    void Suche_data()
    {
        QTest::addColumn<QString>("Tippen");
        QTest::addColumn<bool>("GenauS");
        QTest::addColumn<QString>("Liste");
        QTest::addColumn<QStringList>("Treffer");
        QTest::addColumn<QString>("Danach");
        QTest::addColumn<QString>("Schluss");
        QTest::addColumn<QString>("Zurueck");
        QTest::newRow("ein Treffer") << u"zucker"_s << false << u"1 Tag gefunden"_s
                                     << QStringList{u"Do., 01. Jänner 2015"_s} << QString() << u"Return"_s
                                     << u"Edit Tag: = Do., 01. Jänner 2015 (Tag 1 von 3)"_s;
        QTest::newRow("zwei Treffer, der zweite")
            << u"r"_s << false << u"2 Tage gefunden"_s
            << QStringList{u"Do., 01. Jänner 2015"_s, u"Fr., 02. Jänner 2015"_s} << u"v"_s << u"Return"_s
            << u"Edit Tag: = Fr., 02. Jänner 2015 (Tag 2 von 3)"_s;
        // "Genaue Übereinstimmung" keeps the case: "zucker" is not found in "Zucker".
        QTest::newRow("genau, kein Treffer") << u"zucker"_s << true << QString() << QStringList{} << QString()
                                             << u"Esc"_s << u"Edit Tag: = Fr., 02. Jänner 2015 (Tag 2 von 3)"_s;
    }
    void Suche()
    {
        QFETCH(QString, Tippen);
        QFETCH(bool, GenauS);
        QFETCH(QString, Liste);
        QFETCH(QStringList, Treffer);
        QFETCH(QString, Danach);
        QFETCH(QString, Schluss);
        QFETCH(QString, Zurueck);
        TDialogLauf Lauf, Meldung;
        TUiaElement Kasten;
        QList<TUiaEreignis> Umgeschaltet, Gesucht;
        QList<TUiaElement> Liste2;
        TUiaElement NachMeldung;
        const TRueckkehr R = Ausfuehren(u"Ctrl+F"_s, [&](QWidget* D) {
            Lauf.Ankommen(D, E);
            Lauf.Tippen(D, E, Tippen);
            if (GenauS) {
                // Tab to the check box, Space checks it, Enter searches from there.
                Lauf.Tippen(D, E, u"\t"_s);
                Kasten = Lauf.Schrittfokus.constLast();
                E.Start();
                Taste(u' ');
                Umgeschaltet = E.Ende();
                SchrittNotieren(Lauf.Fenster, u"umgeschaltet"_s, TUiaBaum::Fokus(D), Umgeschaltet);
            }
            if (Treffer.isEmpty())
                DarueberDialog(D, [&](QWidget* M) {
                    Meldung.Ankommen(M, E);
                    Meldung.Schliessen(M, E, u"Return"_s);
                });
            E.Start();
            Taste(u'\n');
            Gesucht = E.Ende();
            Liste2 = TUiaBaum::Elemente(D);
            NachMeldung = TUiaBaum::Fokus(D);
            SchrittNotieren(Lauf.Fenster, u"gesucht"_s, NachMeldung, Gesucht);
            Lauf.Tippen(D, E, Danach);
            Lauf.Schliessen(D, E, Schluss);
        });
        QVERIFY(Lauf.GeschlossenS && R.DaS);
        SchrittNotieren(Lauf.Fenster, u"zurueck-"_s + Dateiname(Schluss), R.Fokus, R.Ereignisse);

        QCOMPARE(Lauf.Fenster, u"Suche Kommentar"_s);
        QCOMPARE(Ankunftsfehler(Lauf, u"Edit Kommentar:"_s), QStringList{});
        QCOMPARE(Einzig(Lauf.Baum, u"Edit"_s, u"Kommentar:"_s).Taste, u"Alt+o"_s);
        QVERIFY(!Einzig(Lauf.Baum, u"CheckBox"_s, u"Genaue Übereinstimmung"_s).Typ.isEmpty());
        QVERIFY(Einzig(Lauf.Baum, u"List"_s, u"Gefundene Tage"_s).FokussierbarS);
        QCOMPARE(Namen(Lauf.Baum, u"Button"_s), (QStringList{u"Suchen"_s, u"OK"_s, u"Schließen"_s}));
        // Nothing to search yet, nothing to take: both disabled, and UIA says so.
        QVERIFY(!Einzig(Lauf.Baum, u"Button"_s, u"Suchen"_s).AktivS);
        QVERIFY(!Einzig(Lauf.Baum, u"Button"_s, u"OK"_s).AktivS);
        if (GenauS) {
            QCOMPARE(Kurz(Kasten), u"CheckBox Genaue Übereinstimmung"_s);
            const QList<TUiaEreignis> Umschalten = VonArt(Umgeschaltet, IdEigenschaft, IdUmschaltzustand);
            QCOMPARE(Umschalten.size(), 1);
            QCOMPARE(Umschalten[0].NeuerWert, u"1"_s);
        }
        if (Treffer.isEmpty()) {
            QCOMPARE(Meldung.Baum[0].Wert, u"Der Kommentar \"%1\" wurde nicht gefunden!"_s.arg(Tippen));
            QCOMPARE(Ankunftsfehler(Meldung, u"Button OK"_s), QStringList{});
            // Back in the text, with what was searched.
            QCOMPARE(Kurz(NachMeldung), u"Edit Kommentar: = "_s + Tippen);
            QCOMPARE(Kurz(LetzterFokus(Gesucht)), Kurz(NachMeldung));
        } else {
            QCOMPARE(Namen(Liste2, u"ListItem"_s), Treffer);
            QVERIFY(!Einzig(Liste2, u"List"_s, Liste).Typ.isEmpty());
            QCOMPARE(Kurz(NachMeldung), u"ListItem "_s + Treffer[0]);
            QCOMPARE(Kurz(LetzterFokus(Gesucht)), Kurz(NachMeldung));
            QVERIFY(Einzig(Liste2, u"Button"_s, u"OK"_s).AktivS);
        }
        QCOMPARE(Kurz(R.Fokus), Zurueck);
        QCOMPARE(Rueckkehrfehler(R.Ereignisse, R.Fokus), QStringList{});
    }

    // The help menu by its key (the program has no F1): its items named as on Linux, the focus on
    // the first; "Programm-Info" by its letter shows the information with its text as the value and
    // the focus on OK; Enter hands the focus back to the date line.
    void Hilfe()
    {
        E.Start();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_H, Qt::AltModifier);
        QVERIFY(QTest::qWaitFor([] { return QApplication::activePopupWidget(); }));
        QWidget* Menue = QApplication::activePopupWidget();
        TDialogLauf Menuelauf;
        Menuelauf.Ankommen(Menue, E);
        Menuelauf.Tippen(Menue, E, u"vv^"_s);
        TDialogLauf Info;
        const TRueckkehr R = Ausfuehren(u"I"_s, [&](QWidget* D) {
            Info.Ankommen(D, E);
            Info.Schliessen(D, E, u"Return"_s);
        });
        QVERIFY(Info.GeschlossenS && R.DaS);
        SchrittNotieren(u"Programm-Info"_s, u"zurueck-eingabe"_s, R.Fokus, R.Ereignisse);

        QCOMPARE(Menuelauf.Baum[0].Typ, u"Menu"_s);
        QCOMPARE(Namen(Menuelauf.Baum, u"MenuItem"_s),
                 (QStringList{u"Programm-Info"_s, u"Programm-Homepage..."_s, u"Programm-Änderungen..."_s,
                              u"Mail an den Programmierer..."_s, u"Spenden..."_s}));
        for (const TUiaElement& Eintrag : Menuelauf.Baum)
            QVERIFY2(Eintrag.AktivS, qPrintable(Eintrag.Zeile()));
        QCOMPARE(Kurz(LetzterFokus(Menuelauf.Ankunft)), u"MenuItem Programm-Info"_s);
        QStringList Gegangen;
        for (const QList<TUiaEreignis>& Schritt : Menuelauf.Schritte)
            Gegangen << Kurz(LetzterFokus(Schritt));
        QCOMPARE(Gegangen,
                 (QStringList{u"MenuItem Programm-Homepage..."_s, u"MenuItem Programm-Änderungen..."_s,
                              u"MenuItem Programm-Homepage..."_s}));

        QCOMPARE(Info.Fenster, u"Merovan V1.02"_s);
        QVERIFY(Info.Baum[0].Wert.startsWith(u"Merovan V1.02\r\nDatenverwaltungsprogramm für Menschen mit Diabetes"_s));
        QVERIFY(!Einzig(Info.Baum, u"Text"_s, Info.Baum[0].Wert).Typ.isEmpty());
        QCOMPARE(Ankunftsfehler(Info, u"Button OK"_s), QStringList{});
        QCOMPARE(Kurz(R.Fokus), u"Edit Tag: = Fr., 02. Jänner 2015 (Tag 2 von 3)"_s);
        QCOMPARE(Rueckkehrfehler(R.Ereignisse, R.Fokus), QStringList{});
    }

    // The change history (Alt+H, Ä): a window of its own whose text box is named, read-only, its
    // text reachable through the Text pattern and its value the history from its first line; the
    // arrows keep the focus there; Escape closes it and the focus is back in the date line.
    void Historie()
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_H, Qt::AltModifier);
        QVERIFY(QTest::qWaitFor([] { return QApplication::activePopupWidget(); }));
        E.Start();
        QTest::sendKeyEvent(QTest::Click, QApplication::activePopupWidget(), Qt::Key_Adiaeresis, u"ä"_s,
                            Qt::NoModifier);
        QVERIFY(QTest::qWaitFor([this] {
            QWidget* H = THauptZugang::HistorieForm(*F);
            return H && H->isActiveWindow() && QApplication::focusWidget()
                && QApplication::focusWidget()->window() == H;
        }));
        QWidget* H = THauptZugang::HistorieForm(*F);
        TDialogLauf Lauf;
        Lauf.Ankommen(H, E);
        Lauf.Tippen(H, E, u"vvE"_s);
        Lauf.Schliessen(H, E, u"Esc"_s);
        QVERIFY(Lauf.GeschlossenS);
        QVERIFY(QTest::qWaitFor([this] { return F->isActiveWindow() && QApplication::focusWidget() == Feld(*F, 0); }));
        QTest::qWait(100);
        const QList<TUiaEreignis> Zurueck = E.Ende();
        const TUiaElement Fokus = TUiaBaum::Fokus(F.get());
        SchrittNotieren(Lauf.Fenster, u"zurueck-escape"_s, Fokus, Zurueck);

        QCOMPARE(Lauf.Fenster, u"Programm-Änderungen - Merovan V1.02"_s);
        const TUiaElement Text = Einzig(Lauf.Baum, u"Edit"_s, u"Programm-Änderungen"_s);
        QVERIFY(Text.NurLesenS && Text.TextmusterS && Text.FokussierbarS);
        QVERIFY2(Text.Wert.startsWith(u"Merovan - Programm-Änderungen"_s), qPrintable(Text.Wert.left(80)));
        QCOMPARE(Ankunftsfehler(Lauf, Kurz(Text)), QStringList{});
        for (const TUiaElement& Schritt : Lauf.Schrittfokus)
            QCOMPARE(Kurz(Schritt), Kurz(Text));
        QCOMPARE(Kurz(Fokus), u"Edit Tag: = Fr., 02. Jänner 2015 (Tag 2 von 3)"_s);
        QCOMPARE(Rueckkehrfehler(Zurueck, Fokus), QStringList{});
    }
};

MEROVAN_UIA_TEST_MAIN(TestUiaDialoge)
#include "TestUiaDialoge.moc"
