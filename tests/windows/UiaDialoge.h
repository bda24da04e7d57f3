#pragma once
// What the tests of the dialogs share: the main window they are reached from, a modal window read
// on arrival and step by step, and the checks of its arrival and of the focus it hands back
// (TestUiaDialoge, TestUiaDatum). Reads through UiaBaum.h.
//
// Files for the generated tables (MEROVAN_UIA_AUSGABE): "<fenster>-baum.txt" the tree on arrival,
// "<fenster>-<schritt>.txt" a step: first the focused element after it, then the events it raised.

#include "Haupt.h"
#include "HauptTest.h"
#include "HauptZugang.h"
#include "LuLayout.h"
#include "ModalHelfer.h"
#include "UiaBaum.h"
#include "UiaPlattform.h"

#include <QElapsedTimer>
#include <QHash>
#include <QKeySequence>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

namespace UiaDialoge {

using namespace Qt::StringLiterals;

// UIA's event and property numbers.
enum : int { IdFokus = 20005, IdEigenschaft = 20004, IdGewaehlt = 20012, IdText = 20015, IdMitteilung = 20035 };
enum : int { IdUmschaltzustand = 30086 };

inline QStringList Namen(const QList<TUiaElement>& AElemente, const QString& ATyp)
{
    QStringList Liste;
    for (const TUiaElement& E : AElemente) {
        if (E.Typ == ATyp)
            Liste << E.Name;
    }
    return Liste;
}

// What a user can reach but the screen reader could not name, or would name with the "&" of a key.
inline QStringList Unbenannt(const QList<TUiaElement>& AElemente)
{
    QStringList Liste;
    for (const TUiaElement& E : AElemente) {
        if (E.Tiefe > 0 && E.FokussierbarS && E.AktivS && (E.Name.isEmpty() || E.Name.contains(u'&')))
            Liste << E.Zeile();
    }
    return Liste;
}

inline QList<TUiaEreignis> VonArt(const QList<TUiaEreignis>& AListe, int AId, int AEigenschaft = 0)
{
    QList<TUiaEreignis> Gefunden;
    for (const TUiaEreignis& E : AListe) {
        if (E.Id == AId && (AEigenschaft == 0 || E.Eigenschaft == AEigenschaft))
            Gefunden << E;
    }
    return Gefunden;
}

// The element the last focus event named: where NVDA stands after the step.
inline TUiaElement LetzterFokus(const QList<TUiaEreignis>& AListe)
{
    const QList<TUiaEreignis> Fokus = VonArt(AListe, IdFokus);
    return Fokus.isEmpty() ? TUiaElement{} : Fokus.constLast().Element;
}

inline QStringList Mitteilungen(const QList<TUiaEreignis>& AListe)
{
    QStringList Texte;
    for (const TUiaEreignis& E : VonArt(AListe, IdMitteilung))
        Texte << E.NeuerWert;
    return Texte;
}

// "Typ Name = Wert (Beschreibung)": an element as a check compares it.
inline QString Kurz(const TUiaElement& AElement)
{
    QString S = AElement.Typ + u' ' + AElement.Name;
    if (AElement.WertmusterS && !AElement.Wert.isEmpty())
        S += u" = "_s + AElement.Wert;
    if (!AElement.Beschreibung.isEmpty())
        S += u" ("_s + AElement.Beschreibung + u')';
    return S;
}

inline void BaumNotieren(const QString& AFenster, const QList<TUiaElement>& ABaum, qint64 ADauer)
{
    qInfo("UIA: %s, %lld elements in %lld us", qPrintable(AFenster), qlonglong(ABaum.size()), qlonglong(ADauer));
    QStringList Zeilen;
    for (const TUiaElement& E : ABaum)
        Zeilen << E.Zeile();
    TUiaBaum::Ausgeben(Dateiname(AFenster) + u"-baum.txt"_s, Zeilen);
    TUiaBaum::Ausgeben(u"zeit-"_s + Dateiname(AFenster) + u".txt"_s,
                       {AFenster + u" | "_s + QString::number(ABaum.size()) + u" | "_s + QString::number(ADauer)});
}

inline void SchrittNotieren(const QString& AFenster, const QString& ASchritt, const TUiaElement& AFokus,
                            const QList<TUiaEreignis>& AEreignisse)
{
    TUiaBaum::Ausgeben(Dateiname(AFenster) + u'-' + Dateiname(ASchritt) + u".txt"_s,
                       QStringList{AFokus.Zeile()} + TUiaEreignisse::Zeilen(AEreignisse));
}

// Keys in a short form, each sent to the focused widget: digits and letters typed, "<" Left,
// ">" Right, "^" Up, "v" Down, "[" Page Up, "]" Page Down, "H" Home, "E" End, "#" Backspace,
// "\n" Return, "\e" Escape, "\t" Tab, " " Space.
inline void Taste(QChar ATaste)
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

inline QString Tastenname(QChar ATaste)
{
    static const QHash<QChar, QString> Namen{{u'<', u"Links"_s},    {u'>', u"Rechts"_s},    {u'^', u"Hoch"_s},
                                             {u'v', u"Runter"_s},   {u'[', u"BildAuf"_s},   {u']', u"BildAb"_s},
                                             {u'H', u"Pos1"_s},     {u'E', u"Ende"_s},      {u'#', u"Ruecktaste"_s},
                                             {u'\n', u"Eingabe"_s}, {u'\x1b', u"Escape"_s}, {u'\t', u"Tab"_s},
                                             {u' ', u"Leertaste"_s}};
    return Namen.value(ATaste, QString(ATaste));
}

// A key as written in a QKeySequence ("Alt+K", "Esc"), sent to the focused widget.
inline void Kuerzel(const QString& ATaste)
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
        // A menu has no name of its own: its files are named after its object.
        Fenster = !Baum.isEmpty() && !Baum[0].Name.isEmpty() ? Baum[0].Name : AFenster->objectName();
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
inline void DarueberDialog(QWidget* AUnter, std::function<void(QWidget*)> AAktion)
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
inline QStringList Ankunftsfehler(const TDialogLauf& ALauf, const QString& AFokus)
{
    QStringList Fehler = Unbenannt(ALauf.Baum);
    if (Kurz(ALauf.Fokus) != AFokus)
        Fehler << u"Fokus: "_s + Kurz(ALauf.Fokus);
    if (Kurz(LetzterFokus(ALauf.Ankunft)) != AFokus)
        Fehler << u"letztes FocusChanged: "_s + Kurz(LetzterFokus(ALauf.Ankunft));
    return Fehler;
}

// The main window's elements: its rows and the comment button.
inline bool ImHauptfenster(const TUiaElement& AElement)
{
    return AElement.Kennung.startsWith(u"Rollen."_s);
}

// The focus events on the main window once a window closed: each must name the box the focus
// ends in, with the value it ends with, and the last of them must be there. An event for the box
// with the value it had before the command is what NVDA would say first.
inline QStringList Rueckkehrfehler(const QList<TUiaEreignis>& AEreignisse, const TUiaElement& AFokus)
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

// The main window a test reaches its dialogs from: three days, Thursday 1 to Saturday 3 January
// 2015, the first two with a comment; the window on Friday's second entry, the focus arrived in
// the date line. Today is Monday 5 January 2015.
struct TUiaHaupt {
    std::unique_ptr<TUiaPlattform> P;
    std::unique_ptr<TForm1> F;
    TUiaEreignisse E;

    // For init(): the window shown with its diary, the first-run question answered "Nein".
    bool Oeffnen()
    {
        EinstellungenLeeren();
        P = std::make_unique<TUiaPlattform>(42009);
        Benutzerschrift() = TSchriftart{QFont(u"Liberation Sans"_s, 12), Qt::black};
        F = std::make_unique<TForm1>();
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

    // For cleanup(): the window goes before the seam it uses.
    void Schliessen()
    {
        E.Ende();
        DialogAntwortenPruefen();
        F.reset();
        P.reset();
    }
};

}
