/*
 * Shows a report's text in an editor and lets the user print or save it, either as text or, when a
 * practice report source was set, as the painted practice page. setText swaps in a document filled
 * off-screen in blocks of up to 64 lines, and RichEdit1Change keeps the print and save buttons in
 * step with the text. Each context menu entry doubles as an editor shortcut, and Freigegeben
 * decides at the moment of use whether it may act. setTage and setPraxisbericht hand over the days
 * and the page source, the page is built lazily, and hideEvent drops all three so the next report
 * starts empty. Print and save record the focused widget in MerkActiveControl and give the focus
 * back through SetActiveControl.
 */
#include "ReAnsicht.h"

#include "Berichtseiten.h"
#include "Dateizugriff.h"
#include "LuBerichtZugang.h"
#include "LuLayout.h"
#include "LuUtilsGui.h"
#include "LuZugang.h"
#include "Praxisseite.h"
#include "TDaten.h"
#include "Uebersicht.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>
#include <optional>

namespace {

// The page break mark: PuSeitenumbruchClick inserts it, Freigegeben searches for it, and
// PuSeitenumbruchEntfernenClick strips it.
const QString NurFormFeed = QStringLiteral("\f");

}

TReAnsichtForm::TReAnsichtForm(QWidget* AParent)
    : TLuDialog("ReAnsichtForm", AParent)
{
    RichEdit1 = new QPlainTextEdit(this);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setProperty(ZeilenTrennerText, true);
    RichEdit1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    RichEdit1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEdit1->setTabChangesFocus(true);
    // The filter catches Escape in the editor, so the dialog closes from the text as well (see
    // eventFilter).
    RichEdit1->installEventFilter(this);
    Button1 = Knopf("Button1");
    Button2 = Knopf("Button2");
    Button3 = Knopf("Button3");
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    Meldung = new TAnsage(StatusBar1);
    Meldung->Zeile()->setObjectName(QStringLiteral("Panel0"));
    StatusBar1->addWidget(Meldung, 1);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &TReAnsichtForm::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TReAnsichtForm::PuSpeichernClick);
    connect(Button3, &QPushButton::clicked, this, &QDialog::reject);
    connect(RichEdit1, &QPlainTextEdit::textChanged, this, &TReAnsichtForm::RichEdit1Change);
    Tabfolge({RichEdit1, Button1, Button2, Button3});

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    // Every menu entry is also an action of the editor, so its shortcut works while the editor has
    // the focus. The triggered handler checks Freigegeben at that moment, so for example Ctrl+C
    // without a selection does nothing.
    const auto Eintrag
        = [this](const char* AName, const QString& AText, const QKeySequence& ATaste, std::function<void()> ABefehl) {
              QAction* A = PopupMenu1->addAction(AText);
              A->setObjectName(QLatin1String(AName));
              A->setShortcut(ATaste);
              // The keys work while the editor has the focus; those the editor knows itself it answers itself.
              A->setShortcutContext(Qt::WidgetShortcut);
              RichEdit1->addAction(A);
              connect(A, &QAction::triggered, this, [this, A, ABefehl] {
                  if (Freigegeben(A))
                      ABefehl();
              });
              return A;
          };
    // Ctrl+S inserts a page break here; saving is on Ctrl+U.
    PuSeitenumbruch = Eintrag("PuSeitenumbruch", QStringLiteral("&Seitenumbruch einfügen"), Qt::CTRL | Qt::Key_S,
                              [this] { PuSeitenumbruchClick(); });
    PuSeitenumbruchEntfernen = Eintrag("PuSeitenumbruchEntfernen", QStringLiteral("Seitenumbrüche entfernen"),
                                       QKeySequence(), [this] { PuSeitenumbruchEntfernenClick(); });
    PuKopieren = Eintrag("PuKopieren", QStringLiteral("Kopieren"), QKeySequence::Copy, [this] { RichEdit1->copy(); });
    PuAusschneiden
        = Eintrag("PuAusschneiden", QStringLiteral("Ausschneiden"), QKeySequence::Cut, [this] { RichEdit1->cut(); });
    PuEinfuegen
        = Eintrag("PuEinfuegen", QStringLiteral("Einfügen"), QKeySequence::Paste, [this] { RichEdit1->paste(); });
    PuAllesMarkieren = Eintrag("PuAllesMarkieren", QStringLiteral("Alles &markieren"), QKeySequence::SelectAll,
                               [this] { RichEdit1->selectAll(); });
    PuRueck = Eintrag("PuRueck", QStringLiteral("Rückgängig"), QKeySequence::Undo, [this] { RichEdit1->undo(); });
    PuDrucken = Eintrag("PuDrucken", QStringLiteral("&Drucken..."), Qt::CTRL | Qt::Key_P, [this] { Button1Click(); });
    PuSpeichern = Eintrag("PuSpeichern", QStringLiteral("Speichern &unter..."), Qt::CTRL | Qt::Key_U,
                          [this] { PuSpeichernClick(); });
    RichEdit1->setContextMenuPolicy(Qt::CustomContextMenu);
    // The entries are enabled or disabled just before the menu opens and all enabled again
    // afterwards, because Qt does not fire a disabled action's shortcut; the check in the
    // triggered handler then decides instead.
    connect(RichEdit1, &QWidget::customContextMenuRequested, this, [this](const QPoint& AOrt) {
        PopupMenu1Popup();
        PopupMenu1->exec(RichEdit1->viewport()->mapToGlobal(AOrt));
        for (QAction* A : PopupMenu1->actions())
            A->setEnabled(true);
    });

    CaptionZuweisen();
    RichEdit1->setMaximumBlockCount(0);  // no limit
    SaveDialog1 = TDateiDialog{QStringLiteral("Speichern unter"),
                               QStringLiteral("Rich Text Format (*.RTF);;Textdokument (*.TXT);;"
                                              "Unicode-Textdokument (*.TXT);;PDF-Dokument (*.PDF);;"
                                              "CSV-Tabelle (*.CSV)"),
                               QStringLiteral("RTF"),
                               QString(),
                               QString(),
                               true,
                               1};
    // Run once at the start so that both buttons begin disabled on the empty editor.
    RichEdit1Change();
}

void TReAnsichtForm::setTage(std::unique_ptr<TDaten> ATage)
{
    FTage = std::move(ATage);
}

void TReAnsichtForm::setPraxisbericht(TPraxisQuelle AQuelle)
{
    FPraxisQuelle = std::move(AQuelle);
    // A new source makes any page built from the old one stale.
    FPraxisbericht.reset();
}

std::shared_ptr<const TPraxisbericht> TReAnsichtForm::Praxisbericht()
{
    // Built on first use from the days, or from an empty TDaten when none were set. Later calls
    // return the same object until setPraxisbericht or hideEvent clears it, and the result is null
    // while there is no source.
    if (!FPraxisbericht && FPraxisQuelle)
        FPraxisbericht = FPraxisQuelle(FTage ? *FTage : TDaten());
    return FPraxisbericht;
}

std::optional<bool> TReAnsichtForm::PraxisberichtGewaehlt(const QString& AFrage)
{
    // Without a source the callers take the text path and the user is not asked at all. The result
    // is nullopt only when the user cancels the choice.
    if (!FPraxisQuelle)
        return false;
    // Two named answers in one box: nothing to find in a list, and Escape leaves it.
    switch (
        Plattform().Wahl(AFrage, QStringLiteral("Bericht für die &Praxis"), QStringLiteral("&Text der Auswertung"))) {
    case TPlattform::TAntwort::Ja:
        return true;
    case TPlattform::TAntwort::Nein:
        return false;
    case TPlattform::TAntwort::Abbrechen:
        break;
    }
    return std::nullopt;
}

QString TReAnsichtForm::Text() const
{
    // Every line break of the editor's plain text becomes CRLF, which is the form the save and
    // print paths receive.
    return RichEdit1->toPlainText().replace(u'\n', QLatin1String("\r\n"));
}

namespace {

// The lines stand side by side as one block, parted by U+2028: each block costs the document a
// good deal when it is filled, made ready for a width and deleted, a line in it almost nothing.
// A block holds a page at most, so laying one out for the screen stays quick.
QString BerichtBloecke(const QString& AText)
{
    // Each CR, LF or CRLF ends a line, and every 64th break becomes a real block break. Example:
    // 130 lines have 129 breaks, breaks 64 and 128 become \n, and the result is three blocks.
    constexpr int HoechstensZeilen = 64;
    const QChar* p = AText.constData();
    const QChar* const Ende = p + AText.size();
    // A break of one or two characters becomes exactly one, so the output is never longer than the
    // input and writing straight into a buffer of the input's size fits.
    QString T = GrosserText(AText.size());
    QChar* Ziel = T.data();
    int Zeilen = 0;
    for (;;) {
        const QChar* Bruch = std::find_if(p, Ende, [](QChar c) { return c == u'\r' || c == u'\n'; });
        Ziel = std::copy(p, Bruch, Ziel);
        if (Bruch == Ende)
            break;
        // A CR directly followed by LF counts as one break.
        p = Bruch + (*Bruch == u'\r' && Bruch + 1 < Ende && Bruch[1] == u'\n' ? 2 : 1);
        *Ziel++ = ++Zeilen % HoechstensZeilen == 0 ? u'\n' : QChar(QChar::LineSeparator);
    }
    // The buffer is cut to the characters actually written.
    T.truncate(Ziel - T.constData());
    return T;
}

}

void TReAnsichtForm::setText(const QString& AText)
{
    // Filled aside and put in at once: no text event carries the whole report to the screen
    // reader, which reads the report when the view takes the focus.
    auto* Neu = new QTextDocument(RichEdit1);
    Neu->setDocumentLayout(new QPlainTextDocumentLayout(Neu));
    // The layout measures with the viewport as its device, so line widths match what the editor
    // paints.
    Neu->documentLayout()->setPaintDevice(RichEdit1->viewport());
    Neu->setDefaultFont(RichEdit1->font());
    Neu->setPlainText(BerichtBloecke(AText));
    // The loaded text cannot be undone back to an empty page.
    Neu->clearUndoRedoStacks();
    // The editor deletes the document it made itself; those made here go here.
    const QPointer<QTextDocument> Alt = RichEdit1->document();
    RichEdit1->setDocument(Neu);
    if (Alt && Alt->parent() == RichEdit1)
        delete Alt;
}

void TReAnsichtForm::CaptionZuweisen()
{
    Button1->setText(QStringLiteral("&Drucken..."));
    Button2->setText(QStringLiteral("S&peichern..."));
    Button3->setText(QStringLiteral("&Schließen"));
}

void TReAnsichtForm::SchalterEinrichten()
{
    KnoepfeAngleichen({Button1, Button2, Button3});
    // As wide as the screen, frame included.
    const int Breite = VerfuegbareBreite(this);
    // The dialog is first sized to the available width and the screen height; the editor, the
    // buttons and the status bar are then placed from the top down.
    resize(Breite, screen()->geometry().height());
    const int Status = SchalterHoehe(StatusBar1->font(), TSteuerArt::Statusleiste);
    const int Rest = Button1->height() + 2 * DialogRand + ZeilenAbstand + Status;
    RichEdit1->setGeometry(DialogRand, DialogRand, Breite - 2 * DialogRand,
                           Gekappt(this, 15 * Button1->height(), Rest, Button1->height()));
    const int KnopfOben = RichEdit1->y() + RichEdit1->height() + ZeilenAbstand;
    // Four equal gaps: at both ends and between the buttons.
    const int Links = std::max(0, (Breite - 3 * Button1->width()) / 4);
    Button1->move(Links, KnopfOben);
    Button2->move(2 * Links + Button1->width(), KnopfOben);
    Button3->move(Button1->x() + Button2->x() + Button2->width(), KnopfOben);
    const int StatusOben = Button1->y() + Button1->height() + DialogRand;
    StatusBar1->setGeometry(0, StatusOben, Breite, Status);
    // The final height is whatever the layout above used, so the window cannot be resized away
    // from it.
    setFixedSize(Breite, StatusOben + Status);
    FensterEinrichten();
}

bool TReAnsichtForm::DruckbarS() const
{
    // Block by block, so a long report is not copied out on every key.
    for (QTextBlock B = RichEdit1->document()->begin(); B.isValid(); B = B.next()) {
        const QString T = B.text();
        // A character counts only if it is above space and is not a line separator, so a text of
        // blanks and form feeds (12) is not printable.
        if (std::any_of(T.begin(), T.end(), [](QChar c) { return c.unicode() > 32 && c != QChar::LineSeparator; }))
            return true;
    }
    return false;
}

void TReAnsichtForm::RichEdit1Change()
{
    Button1->setEnabled(DruckbarS());
    // Saving needs only a non-empty document, even one of blanks alone.
    Button2->setEnabled(!RichEdit1->document()->isEmpty());
}

bool TReAnsichtForm::Freigegeben(const QAction* AItem) const
{
    // Enabled only while at least one form feed is in the text.
    if (AItem == PuSeitenumbruchEntfernen)
        return !RichEdit1->document()->find(NurFormFeed).isNull();
    if (AItem == PuKopieren || AItem == PuAusschneiden)
        return RichEdit1->textCursor().hasSelection();
    if (AItem == PuEinfuegen) {
        const QMimeData* Daten = QApplication::clipboard()->mimeData();
        return Daten && Daten->hasText();
    }
    if (AItem == PuAllesMarkieren || AItem == PuSpeichern)
        return !RichEdit1->document()->isEmpty();
    if (AItem == PuRueck)
        return RichEdit1->document()->isUndoAvailable();
    if (AItem == PuDrucken)
        return DruckbarS();
    // Entries not named above, such as inserting a page break, are always allowed.
    return true;
}

void TReAnsichtForm::PopupMenu1Popup()
{
    for (QAction* A : PopupMenu1->actions())
        A->setEnabled(Freigegeben(A));
}

void TReAnsichtForm::PuSeitenumbruchClick()
{
    RichEdit1->textCursor().insertText(NurFormFeed);
}

void TReAnsichtForm::PuSeitenumbruchEntfernenClick()
{
    if (Plattform().Frage(QStringLiteral("Sollen alle Seitenumbrüche entfernt werden?"), false)
        != TPlattform::TAntwort::Ja)
        return;
    // The text is rebuilt through setText, which clears the undo stacks, so the removal cannot be
    // undone.
    setText(Text().remove(u'\f'));
    AnDenAnfang(RichEdit1);
    Plattform().Information(QStringLiteral("Es wurden alle Seitenumbrüche entfernt!"));
}

void TReAnsichtForm::PuSpeichernClick()
{
    MerkActiveControl = QApplication::focusWidget();
    const QString Datei = Plattform().SpeichernDialog(this, SaveDialog1);
    if (!Datei.isEmpty()) {
        RichEdit1->setFocus();
        // The file's format comes from BerichtFilter, given the file name and the filter chosen in
        // the dialog.
        const auto Filter = BerichtFilter(Datei, TBerichtFilter(SaveDialog1.FilterIndex));
        // The next save dialog offers the format this file got.
        SaveDialog1.FilterIndex = int(Filter);
        // Only a PDF offers the practice page; every other format keeps the text path without
        // asking. A cancelled choice writes nothing.
        std::optional<bool> PraxisS = false;
        if (Filter == TBerichtFilter::Pdf)
            PraxisS = PraxisberichtGewaehlt(QStringLiteral("Was soll das PDF-Dokument enthalten?"));
        if (!PraxisS) {
            SetActiveControl();
            return;
        }
        std::optional<QByteArray> Inhalt;
        if (*PraxisS) {
            // An empty PDF leaves Inhalt unset, so OkS is false and the generic PDF message below
            // applies.
            if (QByteArray Pdf = PraxisberichtPdf(*Praxisbericht()); !Pdf.isEmpty())
                Inhalt = std::move(Pdf);
        } else
            Inhalt = BerichtDatei(Filter, windowTitle(), Text(), FTage.get(), Benutzerschrift());
        QString Fehler;
        const bool OkS = Inhalt && DateiErsetzen(Datei, *Inhalt, &Fehler);
        // The PDF message is used only when DateiErsetzen gave no reason of its own.
        if (!OkS && Fehler.isEmpty() && Filter == TBerichtFilter::Pdf)
            Fehler = QStringLiteral("Das PDF-Dokument konnte nicht erzeugt werden.");
        QString Gespeichert = QStringLiteral("Gespeichert: %1").arg(QFileInfo(Datei).fileName());
        if (Filter == TBerichtFilter::Csv) {
            const int Tage = FTage ? FTage->Count() : 0;
            // Said, because changes made to the text are not in the table.
            Gespeichert += Tage == 1 ? QStringLiteral(", 1 Tag aus dem Tagebuch")
                                     : QStringLiteral(", %1 Tage aus dem Tagebuch").arg(Tage);
        }
        if (!OkS)
            Plattform().Fehler(
                QStringLiteral("Die Datei \"%1\" konnte nicht gespeichert werden.\n%2").arg(Datei, Fehler));
        // The focus goes back before the announcement, so the message lands where the user is.
        SetActiveControl();
        if (OkS)
            Meldung->Ansagen(Gespeichert);
        return;
    }
    SetActiveControl();
}

void TReAnsichtForm::Button1Click()
{
    // The editor takes the focus before it is recorded, so the focus normally returns to the text
    // after the dialogs.
    RichEdit1->setFocus();
    if (!Plattform().DruckerVorhanden()) {
        Plattform().Information(QStringLiteral("Es ist kein Drucker installiert!"));
        return;
    }
    MerkActiveControl = QApplication::focusWidget();
    std::optional<QString> Gedruckt;
    const std::optional<bool> PraxisS = PraxisberichtGewaehlt(QStringLiteral("Was möchten Sie drucken?"));
    if (!PraxisS) {
        SetActiveControl();
        return;
    }
    if (*PraxisS)
        Gedruckt = PraxisberichtDrucken(this, *Praxisbericht());
    else {
        QPrinter Drucker(QPrinter::HighResolution);
        // Without a default printer the printer starts from the standard page layout.
        if (QPrinterInfo::defaultPrinter().isNull())
            Drucker.setPageLayout(StandardSeitenformat());
        if (Plattform().DruckDialog(this, Drucker)) {
            Drucker.setDocName(QStringLiteral("Drucke %1").arg(windowTitle()));
            // A page range passes its first and last page; otherwise both numbers are 0.
            const bool BereichS = Drucker.printRange() == QPrinter::PageRange;
            if (!BerichtDrucken(Drucker, Text(), BereichS ? Drucker.fromPage() : 0, BereichS ? Drucker.toPage() : 0)
                || Drucker.printerState() == QPrinter::Error)
                Plattform().Fehler(QStringLiteral("Der Bericht konnte nicht gedruckt werden."));
            else
                Gedruckt = DruckBestaetigung(Drucker);
        }
    }
    SetActiveControl();
    // What the printer does with the pages is its own; the report has reached it.
    if (Gedruckt)
        Meldung->Ansagen(*Gedruckt);
}

void TReAnsichtForm::SetActiveControl()
{
    FokusZurueck(MerkActiveControl);
}

void TReAnsichtForm::hideEvent(QHideEvent* AEvent)
{
    Meldung->hide();  // a message of this report is no news about the next one
    FTage.reset();  // nor are its days: the next report brings its own
    // Without a source the next report offers no practice page unless it sets one.
    FPraxisQuelle = nullptr;
    FPraxisbericht.reset();
    QDialog::hideEvent(AEvent);
}

void TReAnsichtForm::Vorbereiten()
{
    // The screen reader names the text by the report's title.
    RichEdit1->setAccessibleName(windowTitle());
    RichEdit1Change();
}

void TReAnsichtForm::Fokussieren()
{
    AnDenAnfang(RichEdit1);
    RichEdit1->setFocus(Qt::OtherFocusReason);
    // Undo cannot go back past the state the report was shown in.
    RichEdit1->document()->clearUndoRedoStacks();
}

bool TReAnsichtForm::eventFilter(QObject* AObjekt, QEvent* AEvent)
{
    if (AObjekt == RichEdit1 && AEvent->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(AEvent)->key() == Qt::Key_Escape) {
        // The key is consumed here, so the editor never handles it itself.
        reject();
        return true;
    }
    return QDialog::eventFilter(AObjekt, AEvent);
}
