// The menu bar, the rule every menu command follows, and the date line's own menu.

#include "Haupt.h"

#include "LuZugang.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

// The builders run first, so every member that the naming and the connections below read is
// already set.
void TForm1::MenusErstellen()
{
    DateiErstellen();
    SprungErstellen();
    AktionenErstellen();
    AnsichtErstellen();
    HilfeErstellen();
    // Each command named as its member, so tests and accessibility checks find it as a user's command.
#define MEROVAN_BENENNEN(A) A->setObjectName(QStringLiteral(#A))
    MEROVAN_BENENNEN(MenuDateiOeffnen);
    MEROVAN_BENENNEN(MenuDateiSpeichern);
    MEROVAN_BENENNEN(MenuDateiSpeichernUnter);
    MEROVAN_BENENNEN(MenuDateiImportieren);
    MEROVAN_BENENNEN(MenuDateiDruckenTagesansicht);
    MEROVAN_BENENNEN(MenuDateiDruckenWochenansicht);
    MEROVAN_BENENNEN(MenuDateiDruckenAllesansciht);
    MEROVAN_BENENNEN(MenuDateiClose);
    MEROVAN_BENENNEN(MenuDateiBeenden);
    MEROVAN_BENENNEN(MenuSprungTagWeiter);
    MEROVAN_BENENNEN(MenuSprungTagZurueck);
    MEROVAN_BENENNEN(MenuSprungEintragWeiter);
    MEROVAN_BENENNEN(MenuSprungEintragZurueck);
    MEROVAN_BENENNEN(MenuSprungWocheWeiter);
    MEROVAN_BENENNEN(MenuSprungWocheZurueck);
    MEROVAN_BENENNEN(MenuSprungErsterEintrag);
    MEROVAN_BENENNEN(MenuSprungLetzterEintrag);
    MEROVAN_BENENNEN(MenuSprungGeheZuTag);
    MEROVAN_BENENNEN(MenuAktNeuerTag);
    MEROVAN_BENENNEN(MenuAktNeuerEintrag);
    MEROVAN_BENENNEN(MenuAktTagesansicht);
    MEROVAN_BENENNEN(MenuAktWochenansicht);
    MEROVAN_BENENNEN(MenuAktAlleansicht);
    MEROVAN_BENENNEN(MenuAktAuswertung);
    MEROVAN_BENENNEN(MenuAktVerlauf);
    MEROVAN_BENENNEN(MenuAktTagesprofil);
    MEROVAN_BENENNEN(MenuAktTagKopieren);
    MEROVAN_BENENNEN(MenuAktTagVerschieben);
    MEROVAN_BENENNEN(MenuAktFelder);
    MEROVAN_BENENNEN(MenuAktKommentar);
    MEROVAN_BENENNEN(MenuAktLoescheEintrag);
    MEROVAN_BENENNEN(MenuAktLoescheTag);
    MEROVAN_BENENNEN(MenuAktSuche);
#undef MEROVAN_BENENNEN

    // Only these three menus, the ones MenuUpdate dispatches on, get the open and close handlers.
    for (QMenu* M : {MenuDatei, MenuSprung, MenuAkt}) {
        // Opened: the update shows the true states. Closed again: every item is
        // enabled once more, so a shortcut is never swallowed by a stale state.
        connect(M, &QMenu::aboutToShow, this, [this, M] {
            // MenuUpdate records each item's state through Freigeben; the loop below is what puts
            // that state on the actions.
            MenuUpdate(M);
            for (QAction* A : M->actions())
                A->setEnabled(Freigegeben(A));
        });
        connect(M, &QMenu::aboutToHide, this, [M] {
            for (QAction* A : M->actions())
                A->setEnabled(true);
        });
    }

    // The date line's own menu: its items run the commands of the menu items of the same name.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    // Popup items skip Befehl: they carry no shortcut, are not listed in FBefehle and are not
    // rechecked when triggered, so their states come only from PopupMenu1Popup before the menu
    // opens.
    const auto Pu = [this](const char* AName, const QString& AText, void (TForm1::*ABefehl)()) {
        QAction* A = PopupMenu1->addAction(AText);
        A->setObjectName(QLatin1String(AName));
        connect(A, &QAction::triggered, this, [this, ABefehl] { Ausfuehren([this, ABefehl] { (this->*ABefehl)(); }); });
        return A;
    };
    PuNeuerTag = Pu("PuNeuerTag", QStringLiteral("Neuen Tag erstellen..."), &TForm1::MenuAktNeuerTagClick);
    PuLoescheTag = Pu("PuLoescheTag", QStringLiteral("Lösche aktuellen Tag"), &TForm1::MenuAktLoescheTagClick);
    PuGeheZuTag = Pu("PuGeheZuTag", QStringLiteral("Gehe zu Tag..."), &TForm1::MenuSprungGeheZuTagClick);
    // The custom policy replaces the line edit's standard context menu with PopupMenu1.
    Edit(0)->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Edit(0), &QWidget::customContextMenuRequested, this, [this](const QPoint& AOrt) {
        // The states are refreshed first, so exec shows items disabled wherever the updates say
        // so.
        PopupMenu1Popup();
        PopupMenu1->exec(Edit(0)->mapToGlobal(AOrt));
    });
}

QAction* TForm1::Befehl(QMenu* AMenu, const QString& AText, const QKeySequence& ATasten, void (TForm1::*ABefehl)())
{
    // A member command is wrapped in a lambda so both overloads share one path.
    return Befehl(AMenu, AText, ATasten, [this, ABefehl] { (this->*ABefehl)(); });
}

QAction* TForm1::Befehl(QMenu* AMenu, const QString& AText, const QKeySequence& ATasten, std::function<void()> ABefehl)
{
    auto* A = AMenu->addAction(AText);
    A->setShortcut(ATasten);
    // A window shortcut fires from any widget of the main window, and while no menu is open its
    // item stays enabled, so the check below decides.
    A->setShortcutContext(Qt::WindowShortcut);
    connect(A, &QAction::triggered, this, [this, AMenu, A, ABefehl] {
        // The owning menu's update runs at the moment of the trigger, so a shortcut pressed on a
        // stale enabled item does nothing when the command is not allowed.
        if (Ausfuehrbar(AMenu, A))
            Ausfuehren(ABefehl);
    });
    FBefehle << A;
    return A;
}

// The focus widget is captured while the guard lives but handed to FokusAnkunft only after the
// scope closes, and only when the guard reports the arrival as unannounced and FFokusUhr is not
// running.
void TForm1::Ausfuehren(const std::function<void()>& ABefehl)
{
    QWidget* Ankunft = nullptr;
    {
        TRueckkehrStumm Stumm(this);
        ABefehl();
        // An arrival on its way through the comment button tells itself.
        if (Stumm.UnangesagtS() && !FFokusUhr.isActive())
            Ankunft = QApplication::focusWidget();
    }
    // A focus that landed in another top-level window, such as a dialog still open, is not passed
    // on.
    if (Ankunft && Ankunft->window() == this)
        FokusAnkunft(Ankunft);
}

bool TForm1::Ausfuehrbar(QMenu* AMenu, QAction* AItem)
{
    MenuUpdate(AMenu);
    return Freigegeben(AItem);
}

void TForm1::Freigeben(QAction* AItem, bool AFreiS)
{
    // The state is only recorded; the action itself changes when a menu opens or the popup is
    // prepared.
    FFreigabe[AItem] = AFreiS;
}

void TForm1::MenuUpdate(QMenu* AMenu)
{
    // Any other menu has no update and keeps its items as they are.
    if (AMenu == MenuDatei)
        DateiMenuUpdate();
    else if (AMenu == MenuSprung)
        SprungMenuUpdate();
    else if (AMenu == MenuAkt)
        AktMenuUpdate();
}

// True when the key's combination equals the shortcut of any command made by Befehl, whether or
// not that command is allowed now; Ctrl+G matches Gehe zu Tag.
bool TForm1::IstMenuTaste(const QKeyEvent* AEvent) const
{
    const QKeySequence Taste(AEvent->keyCombination());
    for (const QAction* A : FBefehle) {
        if (A->shortcut() == Taste)
            return true;
    }
    return false;
}

void TForm1::PopupMenu1Popup()
{
    // All three updates run because the popup mixes commands of several menus; PuGeheZuTag's
    // state, for one, comes from SprungMenuUpdate.
    DateiMenuUpdate();
    AktMenuUpdate();
    SprungMenuUpdate();
    for (QAction* A : PopupMenu1->actions())
        A->setEnabled(Freigegeben(A));
}
