/*
 * Edits either the field names, one per line, or a day's comment in a single plain-text editor.
 * FelderEingeben and KommentarEingeben set FelderS before Eingeben shows the dialog. Eingeben
 * records the count of names, and RichEdit1Change keeps OK disabled while the names are blank. On
 * closing, done cleans the names through FelderBereinigt and asks before accepting a changed
 * count. The editor holds LF breaks; setText and Text convert from and to CR LF, and the context
 * menu's entries are enabled anew each time it opens.
 */
#include "Felder.h"

#include "LuLayout.h"
#include "LuUtilsGui.h"
#include "Plattform.h"
#include "TDaten.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextDocument>

namespace {
constexpr int MaxFelder = 10;
constexpr int MaxFeldLaenge = 25;
}

QString FelderBereinigt(const QString& AText)
{
    QStringList Namen;
    // Each line is trimmed and blank lines are skipped; past the tenth name the loop goes on but
    // adds nothing, and each kept name is cut to 25 characters. Example: "  Glukose
    // \r\n\r\nInsulin" gives "Glukose" and "Insulin".
    for (const QString& Zeile : TextZeilen(AText)) {
        const QString Name = Gestutzt(Zeile);
        if (Name.isEmpty())
            continue;
        if (Namen.size() < MaxFelder)
            Namen << Name.left(MaxFeldLaenge);
    }
    return ZeilenText(Namen);
}

TFelderForm::TFelderForm(QWidget* AParent)
    : TLuDialog("FelderForm", AParent)
{
    RichEdit1 = new QPlainTextEdit(this);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    // Without wrapping, each name shows on a single line.
    RichEdit1->setLineWrapMode(QPlainTextEdit::NoWrap);
    RichEdit1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the buttons instead of typing a tab character into a name.
    RichEdit1->setTabChangesFocus(true);
    // This filter is what lets Escape cancel from inside the editor (see eventFilter).
    RichEdit1->installEventFilter(this);
    Button1 = Knopf("Button1");
    Button2 = Knopf("Button2");
    OkAbbrechen(Button1, Button2);
    connect(RichEdit1, &QPlainTextEdit::textChanged, this, &TFelderForm::RichEdit1Change);
    Tabfolge({RichEdit1, Button1, Button2});

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    const auto Eintrag = [this](const char* AName, const QString& AText, QKeySequence::StandardKey ATaste,
                                void (QPlainTextEdit::*ABefehl)()) {
        QAction* A = PopupMenu1->addAction(AText);
        A->setObjectName(QLatin1String(AName));
        // Shown in the menu; the editor answers these keys itself.
        A->setShortcut(ATaste);
        A->setShortcutContext(Qt::WidgetShortcut);
        connect(A, &QAction::triggered, RichEdit1, ABefehl);
        return A;
    };
    PuKopieren = Eintrag("PuKopieren", QStringLiteral("Kopieren"), QKeySequence::Copy, &QPlainTextEdit::copy);
    PuAusschneiden = Eintrag("PuAusschneiden", QStringLiteral("Ausschneiden"), QKeySequence::Cut, &QPlainTextEdit::cut);
    PuEinfuegen = Eintrag("PuEinfuegen", QStringLiteral("Einfügen"), QKeySequence::Paste, &QPlainTextEdit::paste);
    PuAllesMarkieren = Eintrag("PuAllesMarkieren", QStringLiteral("Alles &markieren"), QKeySequence::SelectAll,
                               &QPlainTextEdit::selectAll);
    RichEdit1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(RichEdit1, &QWidget::customContextMenuRequested, this, [this](const QPoint& AOrt) {
        // The entries are enabled for the current selection and clipboard before the menu opens;
        // the position arrives in viewport coordinates, so it is mapped from the viewport.
        PopupMenu1Popup();
        PopupMenu1->exec(RichEdit1->viewport()->mapToGlobal(AOrt));
    });

    CaptionZuweisen();
    // Sets OK's state for the empty editor before the first Eingeben fills it.
    RichEdit1Change();
}

std::optional<QStringList> TFelderForm::FelderEingeben(const QStringList& AFelder)
{
    // Must be set before Eingeben, which reads it to decide whether to record the count;
    // RichEdit1Change and done read it as well.
    FelderS = true;
    if (!Eingeben(QStringLiteral("Feldbezeichnungen ändern"), ZeilenText(AFelder)))
        return std::nullopt;
    // The editor already holds the list that done wrote back; FelderText cleans it again for the
    // result.
    return TextZeilen(FelderText());
}

std::optional<QString> TFelderForm::KommentarEingeben(const QString& ATitel, const QString& AKommentar)
{
    FelderS = false;
    if (!Eingeben(ATitel, AKommentar))
        return std::nullopt;
    // The comment is returned as typed, with only its line breaks turned into CR LF.
    return Text();
}

bool TFelderForm::Eingeben(const QString& ATitel, const QString& AText)
{
    setWindowTitle(ATitel);
    SchriftartZuweisen();
    // Filling the editor fires textChanged, so OK is enabled or disabled for the new text.
    setText(AText);
    // Only the names check their count on OK.
    Zeilen = FelderS ? Zeilenzahl() : 0;
    return ModalZeigen(*this) == QDialog::Accepted;
}

QString TFelderForm::FelderText() const
{
    return FelderBereinigt(Text());
}

QString TFelderForm::Text() const
{
    return RichEdit1->toPlainText().replace(u'\n', QLatin1String("\r\n"));
}

void TFelderForm::setText(const QString& AText)
{
    QString T = AText;
    // CR LF is replaced first; replacing lone CRs first would turn each CR LF into two line
    // breaks.
    T.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
    RichEdit1->setPlainText(T);
}

int TFelderForm::Zeilenzahl() const
{
    const QString T = RichEdit1->toPlainText();
    if (T.isEmpty())
        return 0;
    // A final line break leaves an empty last block that is not counted: "a\nb\n" has three blocks
    // and two lines, and "a\nb" has two of each.
    const int Bloecke = RichEdit1->document()->blockCount();
    return T.endsWith(u'\n') ? Bloecke - 1 : Bloecke;
}

void TFelderForm::CaptionZuweisen()
{
    Button1->setText(QStringLiteral("O&K"));
    Button2->setText(QStringLiteral("&Abbrechen"));
}

void TFelderForm::SchalterEinrichten()
{
    // 125 wide, so the client is 625 wide; wider only when a large font would cut a caption.
    KnoepfeAngleichen({Button1, Button2});
    resize(screen()->geometry().size());
    // The buttons are placed across first, and their height is set later under the editor. Button2
    // stands as far right of Button1 as Button1 stands from the left edge, and the width adds that
    // margin once more, so the pair is centred.
    Button1->move(KnopfAbstand(this, Button1->width(), 2, Button1->width()), Button1->y());
    Button2->move(2 * Button1->x() + Button1->width(), Button2->y());
    const int Breite = Button2->x() + Button2->width() + Button1->x();
    // Rest is the room kept under the editor for the spacing, the buttons and the bottom margin.
    const int Rest = Button1->height() + 2 * DialogRand + ZeilenAbstand;
    RichEdit1->setGeometry(DialogRand, DialogRand, Breite - 2 * DialogRand,
                           Gekappt(this, 10 * Button1->height(), Rest, Button1->height()));
    // The buttons follow the editor's final height.
    const int KnopfOben = RichEdit1->y() + RichEdit1->height() + ZeilenAbstand;
    Button1->move(Button1->x(), KnopfOben);
    Button2->move(Button2->x(), KnopfOben);
    setFixedSize(Breite, Button1->y() + Button1->height() + DialogRand);
    FensterEinrichten();
}

void TFelderForm::RichEdit1Change()
{
    // In comment mode OK is always enabled; for names, only while some non-blank text remains.
    Button1->setEnabled(!FelderS || !Gestutzt(RichEdit1->toPlainText()).isEmpty());
}

void TFelderForm::PopupMenu1Popup()
{
    const bool MarkiertS = RichEdit1->textCursor().hasSelection();
    PuKopieren->setEnabled(MarkiertS);
    // Cut needs a selection and a writable editor, paste needs text on the clipboard, and select
    // all needs a non-empty document.
    PuAusschneiden->setEnabled(MarkiertS && !RichEdit1->isReadOnly());
    const QMimeData* Daten = QApplication::clipboard()->mimeData();
    PuEinfuegen->setEnabled(Daten && Daten->hasText());
    PuAllesMarkieren->setEnabled(!RichEdit1->document()->isEmpty());
}

void TFelderForm::done(int AErgebnis)
{
    // For names this runs on Cancel as well as on OK: either way the cleaned list is written back
    // and the cursor is set to the start.
    if (FelderS) {
        // The editor shows what will be taken: the cleaned list.
        const QString Bereinigt = FelderText();
        // The text is written only when it differs, because setPlainText also clears the editor's
        // undo history.
        if (Text() != Bereinigt)
            setText(Bereinigt);
        RichEdit1->setFocus();
        AnDenAnfang(RichEdit1);
        // Example: the dialog opened with four names and five remain after cleaning, so the user
        // is asked; any answer but Ja returns without closing, leaving the cleaned list open for
        // editing. A count of 0 at opening skips the question.
        if (AErgebnis == QDialog::Accepted && Zeilen != 0 && Zeilenzahl() != Zeilen
            && Plattform().Frage(QStringLiteral("Felderanzahl hat sich geändert! Trotzdem fortfahren?"), false)
                != TPlattform::TAntwort::Ja)
            return;
    }
    QDialog::done(AErgebnis);
}

void TFelderForm::Vorbereiten()
{
    // The screen reader says what is being edited when the editor takes the focus.
    RichEdit1->setAccessibleName(windowTitle());
}

void TFelderForm::Fokussieren()
{
    AnDenAnfang(RichEdit1);
    RichEdit1->setFocus(Qt::OtherFocusReason);
}

bool TFelderForm::eventFilter(QObject* AObjekt, QEvent* AEvent)
{
    // Escape typed in the editor cancels, whatever the editor would make of it.
    if (AObjekt == RichEdit1 && AEvent->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(AEvent)->key() == Qt::Key_Escape) {
        // Returning true keeps the key from reaching the editor.
        reject();
        return true;
    }
    return QDialog::eventFilter(AObjekt, AEvent);
}
