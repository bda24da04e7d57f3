#pragma once
// What the UIA tests of the main window's dialogs share: the window shown with a diary of the
// test's own, the dialogs reached by keys, a key's step as UI Automation hands it over (the
// focused element and the events), and the trees written out for the docs' tables.

#include "GuiTestMain.h"
#include "Haupt.h"
#include "HauptTest.h"
#include "HauptZugang.h"
#include "LuLayout.h"
#include "ModalHelfer.h"
#include "TDaten.h"
#include "UiaBaum.h"
#include "UiaPlattform.h"

#include <QMap>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

// A key's step: the element the window's root names as focused afterwards, and the events raised.
struct TUiaSchritt {
    TUiaElement Fokus;
    QList<TUiaEreignis> Ereignisse;

    // The events of that kind (20005 FocusChanged …), in order.
    QList<TUiaEreignis> Von(int AId) const
    {
        QList<TUiaEreignis> Liste;
        for (const TUiaEreignis& E : Ereignisse) {
            if (E.Id == AId)
                Liste << E;
        }
        return Liste;
    }
    // The names of the elements the FocusChanged events name.
    QStringList Fokusnamen() const
    {
        QStringList Namen;
        for (const TUiaEreignis& E : Von(FokusGewechselt))
            Namen << E.Element.Name;
        return Namen;
    }
    // The texts of the notifications.
    QStringList Mitteilungen() const
    {
        QStringList Texte;
        for (const TUiaEreignis& E : Von(Mitteilung))
            Texte << E.NeuerWert;
        return Texte;
    }

    static constexpr int FokusGewechselt = 20005;
    static constexpr int Mitteilung = 20035;
    static constexpr int TextauswahlGeaendert = 20014;
};

// The fixture: each test a first start with the seam of the UIA tests and a new main window; the
// main window shown with a diary, its dialogs opened by keys, their steps read and written out.
class TUiaFensterTest : public QObject {
protected:
    std::unique_ptr<TUiaPlattform> P;
    std::unique_ptr<TForm1> F;
    QTemporaryDir FOrdner;
    // The box the commands start from, as UI Automation names it.
    QString FHauptbox;

    static QWidget* Fokuswidget() { return QApplication::focusWidget(); }

    // A key to the focused widget, as the user presses it; Qt Test's keyClick triggers shortcuts.
    static void Taste(Qt::Key ATaste, Qt::KeyboardModifiers AModifier = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), ATaste, AModifier);
    }

    // The events and the focus of AFenster after ATasten; the events arrive while the keys are handled.
    static TUiaSchritt Schritt(QWidget* AFenster, const std::function<void()>& ATasten)
    {
        TUiaEreignisse Aufnahme;
        Aufnahme.Start();
        ATasten();
        QCoreApplication::processEvents();
        TUiaSchritt S;
        S.Ereignisse = Aufnahme.Ende();
        S.Fokus = TUiaBaum::Fokus(AFenster);
        return S;
    }

    // A step for the docs' generated tables (scripts/uia_tabellen.py): the file
    // "dialog-<window>-<step>.txt", its title "# <window>: <step>", then the tree where one was
    // walked, the focused element and the events.
    static void Ausgeben(const QString& AFenster, const QString& ASchritt, const QList<TUiaElement>& ABaum,
                         const TUiaSchritt& ADaten)
    {
        QStringList Zeilen{u"# "_s + AFenster + u": "_s + ASchritt};
        for (const TUiaElement& E : ABaum)
            Zeilen << E.Zeile();
        Zeilen << u"Fokus | "_s + ADaten.Fokus.Zeile();
        Zeilen << TUiaEreignisse::Zeilen(ADaten.Ereignisse);
        TUiaBaum::Ausgeben(u"dialog-"_s + Dateiname(AFenster + u'-' + ASchritt) + u".txt"_s, Zeilen);
    }
    static void Ausgeben(const QString& AFenster, const QString& ASchritt, const TUiaSchritt& ADaten)
    {
        Ausgeben(AFenster, ASchritt, {}, ADaten);
    }

    // The walk's size and time, for the docs' table of walks and the test's log.
    static void ZeitNotieren(const QString& AFenster, qsizetype AElemente)
    {
        qInfo("UIA: %s, %lld elements in %lld us", qPrintable(AFenster), qlonglong(AElemente),
              qlonglong(TUiaBaum::LetzteDauer()));
        TUiaBaum::Ausgeben(
            u"zeit-"_s + Dateiname(AFenster) + u".txt"_s,
            {AFenster + u" | "_s + QString::number(AElemente) + u" | "_s + QString::number(TUiaBaum::LetzteDauer())});
    }

    // Shows the window, the first-run question answered "Nein" by its key, then ADaten as the
    // diary "tagebuch.MRV" at day ATag (from 1), entry 1, the focus arrived in the first field.
    bool Zeigen(const TDaten& ADaten, int ATag)
    {
        BeimNaechstenDialog([](QWidget* ADialog) { QTest::keyClick(ADialog, Qt::Key_N, Qt::AltModifier); });
        F->show();
        if (!QTest::qWaitForWindowActive(F.get()) || !QTest::qWaitFor([this] { return THauptZugang::Gestartet(*F); }))
            return false;
        THauptZugang::Daten(*F).Assign(ADaten);
        THauptZugang::SaveDaten(*F).Assign(ADaten);
        THauptZugang::setFilename(*F, FOrdner.filePath(u"tagebuch.MRV"_s));
        THauptZugang::CaptionZuweisen(*F, false);
        THauptZugang::Zeigen(*F, ATag, 1);
        THauptZugang::EditSetFocus(*F, 1);
        QWidget* Ziel = Feld(*F, 1);
        if (!QTest::qWaitFor([Ziel] { return QApplication::focusWidget() == Ziel; }))
            return false;
        // A screen reader asks the window at once; Qt raises no event before the first question.
        FHauptbox = TUiaBaum::Fokus(F.get()).Name;
        return !FHauptbox.isEmpty();
    }

    // Presses ATasten and hands the modal dialog they bring up to AImDialog, with its arrival: the
    // events raised from the first key until the dialog is shown and active, and its focused
    // element then. AImDialog closes it by keys.
    static void Oeffnen(const std::function<void()>& ATasten,
                        const std::function<void(QWidget*, const TUiaSchritt&)>& AImDialog)
    {
        auto Aufnahme = std::make_shared<TUiaEreignisse>();
        Aufnahme->Start();
        BeimNaechstenDialog([Aufnahme, AImDialog](QWidget* ADialog) {
            TUiaSchritt Ankunft;
            Ankunft.Ereignisse = Aufnahme->Ende();
            Ankunft.Fokus = TUiaBaum::Fokus(ADialog);
            AImDialog(ADialog, Ankunft);
        });
        ATasten();
    }

    // The focus back in the main window's box the commands start from, its events raised.
    bool Zurueckgekehrt()
    {
        QWidget* Ziel = Feld(*F, 1);
        if (!QTest::qWaitFor([Ziel] { return QApplication::focusWidget() == Ziel; }))
            return false;
        QCoreApplication::processEvents();
        return true;
    }

    // The FocusChanged events of the step that name neither one of AErwartet nor the main
    // window's box. Qt 6.4 tells the main window as opened, with its box focused, when it loses
    // the activation to a dialog (QWidgetWindow sends the state change on FocusOut, before
    // QApplication has changed its active window), so that one is no fault of the dialog.
    QStringList Fokusfremde(const TUiaSchritt& ASchritt, const QStringList& AErwartet) const
    {
        QStringList Fremde;
        for (const TUiaEreignis& E : ASchritt.Ereignisse) {
            if (E.Id == TUiaSchritt::FokusGewechselt && !AErwartet.contains(E.Element.Name)
                && E.Element.Name != FHauptbox)
                Fremde << E.Zeile();
        }
        return Fremde;
    }

    // The elements one level below the one element of that type and name, in order.
    static QList<TUiaElement> Kinder(const QList<TUiaElement>& AElemente, const QString& ATyp, const QString& AName)
    {
        QList<TUiaElement> Liste;
        for (qsizetype i = 0; i < AElemente.size(); ++i) {
            if (AElemente[i].Typ != ATyp || AElemente[i].Name != AName)
                continue;
            for (qsizetype k = i + 1; k < AElemente.size() && AElemente[k].Tiefe > AElemente[i].Tiefe; ++k) {
                if (AElemente[k].Tiefe == AElemente[i].Tiefe + 1)
                    Liste << AElemente[k];
            }
            break;
        }
        return Liste;
    }
    static QStringList Namen(const QList<TUiaElement>& AElemente)
    {
        QStringList Liste;
        for (const TUiaElement& E : AElemente)
            Liste << E.Name;
        return Liste;
    }
    static QStringList Namen(const QList<TUiaEreignis>& AEreignisse)
    {
        QStringList Liste;
        for (const TUiaEreignis& E : AEreignisse)
            Liste << E.Element.Name;
        return Liste;
    }

    // The elements of that type.
    static QList<TUiaElement> VomTyp(const QList<TUiaElement>& AElemente, const QString& ATyp)
    {
        QList<TUiaElement> Gefunden;
        for (const TUiaElement& E : AElemente) {
            if (E.Typ == ATyp)
                Gefunden << E;
        }
        return Gefunden;
    }

    // The elements below the window a user can put the focus on, but the screen reader could not
    // name; a list's lines are named by their text.
    static QStringList Unbenannt(const QList<TUiaElement>& AElemente)
    {
        QStringList Liste;
        for (const TUiaElement& E : AElemente) {
            if (E.Tiefe > 0 && E.FokussierbarS && E.AktivS && E.Name.isEmpty())
                Liste << E.Zeile();
        }
        return Liste;
    }

    // The Alt keys that name more than one element of the tree (a combo box's "Down" aside, which
    // Qt gives every combo box), as "Alt+G: Größe, Durchgestrichen".
    static QStringList Tastendoppel(const QList<TUiaElement>& AElemente)
    {
        QMap<QString, QStringList> Wer;
        for (const TUiaElement& E : AElemente) {
            if (E.Taste.startsWith(u"Alt+"_s))
                Wer[E.Taste.toLower()] << E.Name;
        }
        QStringList Doppel;
        for (auto i = Wer.cbegin(); i != Wer.cend(); ++i) {
            if (i.value().size() > 1)
                Doppel << i.key() + u": "_s + i.value().join(u", "_s);
        }
        return Doppel;
    }

    // The names of the elements a user can put the focus on, in the tree's order (the list's lines left out).
    static QStringList Fokussierbare(const QList<TUiaElement>& AElemente)
    {
        QStringList Namen;
        for (const TUiaElement& E : AElemente) {
            if (E.Tiefe > 0 && E.FokussierbarS && E.Typ != u"ListItem"_s)
                Namen << E.Typ + u' ' + E.Name;
        }
        return Namen;
    }

    void Anfangen()
    {
        EinstellungenLeeren();
        P = std::make_unique<TUiaPlattform>(42009);
        Benutzerschrift() = TSchriftart{QFont(u"Liberation Sans"_s, 12), Qt::black};
        F = std::make_unique<TForm1>();
    }

    void Aufhoeren()
    {
        DialogAntwortenPruefen();
        F.reset();
        P.reset();
    }
};
