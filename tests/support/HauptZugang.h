#pragma once
// The main window as its tests and benchmarks reach it. What a user sees or does is found by
// name, as a screen reader finds it: the boxes, labels, menus, commands and dialogs. The few
// things no user sees go through THauptZugang, the window's friend, and each says why.

#include "Haupt.h"
#include "Historie.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <type_traits>

template <class T>
T* Benannt(const TForm1& F, const QString& AName)
{
    T* W = F.findChild<T*>(AName);
    if (!W)
        qFatal("the main window has no %s named %s", T::staticMetaObject.className(), qPrintable(AName));
    return W;
}

// The row's box: 0 the date line, 1 to 10 the fields.
inline TFeldEdit* Feld(const TForm1& F, int ANr)
{
    return Benannt<TFeldEdit>(F, QStringLiteral("Edit%1").arg(ANr));
}
inline QLabel* Beschriftung(const TForm1& F, int ANr)
{
    return Benannt<QLabel>(F, QStringLiteral("Label%1").arg(ANr));
}
inline QPushButton* Kommentarknopf(const TForm1& F)
{
    return Benannt<QPushButton>(F, QStringLiteral("Button1"));
}
inline QStatusBar* Statusleiste(const TForm1& F)
{
    return Benannt<QStatusBar>(F, QStringLiteral("StatusBar1"));
}
inline QAction* Befehl(const TForm1& F, const char* AName)
{
    return Benannt<QAction>(F, QLatin1String(AName));
}
inline QMenu* Menu(const TForm1& F, const char* AName)
{
    return Benannt<QMenu>(F, QLatin1String(AName));
}
// The status bar's first panel: "Tag 2 von 3 …".
inline QString Position(const TForm1& F)
{
    return Benannt<QLabel>(F, QStringLiteral("Panel0"))->text();
}
// The hints, or a confirmation where it stands in their place.
inline QString Hinweis(const TForm1& F)
{
    QLabel* Meldung = Benannt<QLabel>(F, QStringLiteral("Meldung"));
    return Meldung->parentWidget()->isVisibleTo(&F) ? Meldung->text()
                                                    : Benannt<QLabel>(F, QStringLiteral("Panel1"))->text();
}

// Whether AMenu's update leaves ABefehl enabled, read as the user meets it: with the menu opened.
inline bool Freigegeben(const TForm1& F, const char* AMenu, QAction* ABefehl)
{
    QMenu* M = Menu(F, AMenu);
    Q_EMIT M->aboutToShow();
    const bool FreiS = ABefehl->isEnabled();
    Q_EMIT M->aboutToHide();
    return FreiS;
}

// The same for every item of AMenu, separators left out.
inline QList<bool> MenuFreigaben(const TForm1& F, const char* AMenu)
{
    QMenu* M = Menu(F, AMenu);
    Q_EMIT M->aboutToShow();
    QList<bool> Frei;
    for (const QAction* A : M->actions()) {
        if (!A->isSeparator())
            Frei << A->isEnabled();
    }
    Q_EMIT M->aboutToHide();
    return Frei;
}

class THauptZugang {
public:
    // The diary in memory: the boxes show one entry; a test sets up and checks the whole.
    static TDaten& Daten(TForm1& F) { return F.Daten; }
    // The diary as last loaded or saved, against which the window decides what is unsaved.
    static TDaten& SaveDaten(TForm1& F) { return F.SaveDaten; }
    // Day and entry as numbers; the position panel says them only in words, and not the 0 of none.
    static int TagNr(const TForm1& F) { return F.TagNr(); }
    static int TagDatenNr(const TForm1& F) { return F.TagDatenNr(); }
    // The day on show as a day number; the date line says it only as text.
    static int Datum(const TForm1& F) { return F.Datum(); }
    // Puts the window at a day and entry without walking there key by key. The position is set
    // as given, even out of range, so a test can check how the window corrects it.
    static void setTagNr(TForm1& F, int ANr) { F.setTagNr(ANr); }
    static void setTagDatenNr(TForm1& F, int ANr) { F.setTagDatenNr(ANr); }
    static void Zeigen(TForm1& F, int ATag, int AEintrag)
    {
        F.setTagNr(ATag);
        F.setTagDatenNr(AEintrag);
        F.EditZuweisen();
    }
    // After a test changed the diary behind the window's back: the rows and boxes follow it.
    static void CaptionZuweisen(TForm1& F, bool SetFocusS) { F.CaptionZuweisen(SetFocusS); }
    static void EditZuweisen(TForm1& F) { F.EditZuweisen(); }
    // What the boxes hold, put into the diary, as every command does before it runs.
    static void EditInDaten(TForm1& F) { F.EditInDaten(); }
    // The number of rows on show: hidden rows are not reachable, so a user cannot count them.
    static int MaxEditNr(const TForm1& F) { return F.MaxEditNr; }
    // The focus put on a row the way a command does, the hand-over through the comment button included.
    static void EditSetFocus(TForm1& F, int ANr) { F.EditSetFocus(ANr); }
    // The focus a command gives back when it ends, and where it remembered it.
    static void SetActiveControl(TForm1& F) { F.SetActiveControl(); }
    static void MerkeFokus(TForm1& F, QWidget* AWidget) { F.MerkActiveControl = AWidget; }
    // The file behind the diary as a full path; the title shows only its name.
    static QString Filename(const TForm1& F) { return F.Filename(); }
    static void setFilename(TForm1& F, const QString& AFilename) { F.setFilename(AFilename); }
    // The start step runs from a timer after the window shows; a test waits for its end.
    static bool Gestartet(const TForm1& F) { return !F.Timer1.isActive(); }
    static const QTimer& Startuhr(const TForm1& F) { return F.Timer1; }
    // The font and colours applied again after a test changed the user font directly.
    static void SchriftartZuweisen(TForm1& F) { F.SchriftartZuweisen(); }
    static int HintergrundNr(const TForm1& F) { return F.HintergrundNr(); }
    static void setHintergrundNr(TForm1& F, int ANr) { F.setHintergrundNr(ANr); }
    // A hint set as a command sets it, to see what replaces it.
    static void setStatusText(TForm1& F, const QString& AText) { F.setStatusText(AText); }
    static void HinweisNeuerEintrag(TForm1& F) { F.HinweisNeuerEintrag(); }
    // The help menu's update, which hides the updater's item when there is no updater.
    static void MenuHilfeClick(TForm1& F) { F.MenuHilfeClick(); }
    // The change history's window, made when first shown; a test checks it is made once.
    static THistorieForm* HistorieForm(const TForm1& F) { return F.HistorieForm; }
    // A dialog as its command gets it, built now if no command has used it yet.
    template <class T>
    static T& Dialog(TForm1& F)
    {
        if constexpr (std::is_same_v<T, TFelderForm>)
            return F.FelderForm();
        else if constexpr (std::is_same_v<T, TDatumlisteForm>)
            return F.DatumlisteForm();
        else if constexpr (std::is_same_v<T, TGeheDatumForm>)
            return F.GeheDatumForm();
        else if constexpr (std::is_same_v<T, TSuchenForm>)
            return F.SuchenForm();
        else if constexpr (std::is_same_v<T, TReAnsichtForm>)
            return F.ReAnsichtForm();
        else if constexpr (std::is_same_v<T, TZeitraumForm>)
            return F.ZeitraumForm();
        else if constexpr (std::is_same_v<T, TVerlaufForm>)
            return F.VerlaufForm();
        else if constexpr (std::is_same_v<T, TTagesprofilForm>)
            return F.TagesprofilForm();
        else
            return F.HintergrundForm();
    }
};

// The window's dialog of that class, as its command opens it: built on first use, then the same.
template <class T>
T* Dialogfenster(TForm1& F)
{
    return &THauptZugang::Dialog<T>(F);
}
