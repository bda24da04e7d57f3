#include "LuDatePicker.h"

#include "LuZugang.h"
#include "Plattform.h"

#include <QKeyEvent>
#include <QStyle>
#include <algorithm>

TDatePicker::TDatePicker(QWidget* AOwner)
    : QLineEdit(AOwner)
    , UpDown(new TUpDown(AOwner))
    , FEingabe(Plattform().Heute())
    , FAnsage(UnsichtbareAnsage(AOwner))
{
    // The part is selected for the eye and the typing rules; the screen reader hears it by name.
    setProperty(AuswahlVerschwiegen, true);
    // A right click shows no menu; text can arrive only by the typing rules.
    setContextMenuPolicy(Qt::PreventContextMenu);
    setFocusPolicy(Qt::StrongFocus);
    setAcceptDrops(false);
    setDragEnabled(false);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    UpDown->resize(StufenBreite(), height());
    connect(UpDown, &TUpDown::Schritt, this, [this](bool AHochS) {
        if (isReadOnly())
            Piep();
        else
            Bedienen([this, AHochS] { Schritt(AHochS, 1); }, false);
    });
    Zeigen();
    StufenAnbringen();
}

TDatePicker::~TDatePicker() = default;

void TDatePicker::Piep()
{
    Plattform().Piep();
}

void TDatePicker::Aendern(const std::function<void()>& AHandlung)
{
    // The mouse, the screen reader or the program may have moved the selection since.
    FEingabe.setAuswahl(selectionStart(), selectionLength(), cursorPosition());
    AHandlung();
    Zeigen();
}

void TDatePicker::Zeigen()
{
    if (text() != FEingabe.Text())
        setText(FEingabe.Text());
    const int Start = FEingabe.AuswahlStart(), Laenge = FEingabe.AuswahlLaenge(), Stelle = FEingabe.Stelle();
    if (Laenge > 0) {
        if (selectionStart() != Start || selectionLength() != Laenge || cursorPosition() != Stelle)
            setSelection(Start, Laenge);
    } else if (hasSelectedText() || cursorPosition() != Stelle) {
        setCursorPosition(Stelle);
    }
    BeschreibungSetzen(this, FEingabe.TeilInWorten());
}

void TDatePicker::Bounds(int ATop, int ALeft, int AWidth)
{
    setTop(ATop);
    setLeft(ALeft);
    setWidth(AWidth);
    setMarkiereNr(1);
}

void TDatePicker::StufenAnbringen()
{
    UpDown->setGeometry(x() + width(), y(), UpDown->width(), height());
}

int TDatePicker::StufenBreite() const
{
    // As wide as the platform's scroll arrows, and wider with a large font.
    return std::max({16, style()->pixelMetric(QStyle::PM_ScrollBarExtent), height() / 2});
}

// Moved or resized, the box shows its date anew with the part selected.
void TDatePicker::DatumErneuern()
{
    Aendern([this] { FEingabe.setDatum(FEingabe.Datum()); });
}

void TDatePicker::setTop(int ATop)
{
    move(x(), ATop);
    StufenAnbringen();
    DatumErneuern();
}

void TDatePicker::setLeft(int ALeft)
{
    move(ALeft, y());
    StufenAnbringen();
    DatumErneuern();
}

int TDatePicker::Width() const
{
    return width() + UpDown->width();
}

void TDatePicker::setWidth(int AWidth)
{
    UpDown->resize(StufenBreite(), height());
    resize(AWidth - UpDown->width(), height());
    StufenAnbringen();
    DatumErneuern();
}

void TDatePicker::setMinDatum(double ADatum)
{
    Aendern([this, ADatum] { FEingabe.setMinDatum(int(ADatum)); });
}

void TDatePicker::setMaxDatum(double ADatum)
{
    Aendern([this, ADatum] { FEingabe.setMaxDatum(int(ADatum)); });
}

double TDatePicker::Datum()
{
    int Tag = 0;
    Aendern([this, &Tag] { Tag = FEingabe.Datum(); });
    return Tag;
}

void TDatePicker::setDatum(double ADatum)
{
    Aendern([this, ADatum] { FEingabe.setDatum(ADatum); });
}

void TDatePicker::setMarkiereNr(int ANr)
{
    Aendern([this, ANr] { FEingabe.setMarkiereNr(ANr); });
}

void TDatePicker::Schritt(bool AHochS, int n)
{
    Aendern([this, AHochS, n] { FEingabe.Schritt(AHochS, n); });
}

void TDatePicker::Zeichen(QChar AZeichen)
{
    if (isReadOnly())
        Piep();
    else
        Aendern([this, AZeichen] {
            if (!FEingabe.Zeichen(AZeichen))
                Piep();
        });
}

void TDatePicker::keyPressEvent(QKeyEvent* AEvent)
{
    const bool LeseS = isReadOnly();
    const int Taste = AEvent->key();
    switch (Taste) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End: {
        const int Neu = Taste == Qt::Key_Left ? MarkiereNr() - 1
            : Taste == Qt::Key_Right          ? MarkiereNr() + 1
            : Taste == Qt::Key_Home           ? 0
                                              : 3;
        Bedienen([this, Neu] { setMarkiereNr(Neu); }, true);
        return;
    }
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Up:
    case Qt::Key_Down:
        // Up and Down as a press of the step buttons; the pages by a week on the weekday.
        if (LeseS) {
            Piep();
            return;
        }
        Bedienen(
            [this, Taste] {
                Schritt(Taste == Qt::Key_PageUp || Taste == Qt::Key_Up,
                        Taste == Qt::Key_PageUp || Taste == Qt::Key_PageDown ? 7 : 1);
            },
            false);
        return;
    case Qt::Key_Delete:
        if (LeseS)
            Piep();
        return;
    case Qt::Key_Backspace:
        Bedienen([this] { Zeichen(u'\b'); }, false);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        AEvent->ignore();  // for the dialog's buttons and the focus order
        return;
    default:
        break;
    }
    const QString Text = AEvent->text();
    if (Text.isEmpty() || (AEvent->modifiers() & (Qt::AltModifier | Qt::MetaModifier))) {
        AEvent->ignore();
        return;
    }
    // Every character is consumed: the box never inserts one by itself.
    Bedienen(
        [this, &Text] {
            for (QChar c : Text)
                Zeichen(c);
        },
        false);
}

void TDatePicker::Bedienen(const std::function<void()>& AHandlung, bool ATeilS)
{
    // A date with a part half typed is no date yet; the digits are echoed as they are typed.
    const bool FertigVorherS = FEingabe.FertigS();
    const int TagVorher = FEingabe.GelesenerTag();
    const int TeilVorher = FEingabe.MarkiereNr();
    {
        // Unheard: Orca would say the replaced part, "selected", "unselected" or a bare number.
        TZugangStumm Stumm;
        AHandlung();
    }
    QStringList Gesagt;
    // A new date, or a part finished by typing (even to the value it had).
    if (FEingabe.FertigS() && (!FertigVorherS || FEingabe.GelesenerTag() != TagVorher))
        Gesagt << TDatumseingabe::DatumInWorten(FEingabe.GelesenerTag());
    if (ATeilS && FEingabe.MarkiereNr() != TeilVorher)
        Gesagt << FEingabe.TeilInWorten();
    if (!Gesagt.isEmpty())
        FAnsage->Ansagen(Gesagt.join(QStringLiteral(", ")), this);
}

void TDatePicker::focusInEvent(QFocusEvent* AEvent)
{
    // The screen reader hears of the arrival after this handler: the label, the text and the part.
    TZugangStumm Stumm;
    // Qt would select the whole text on Tab; the box keeps its part selected instead.
    const int Start = selectionStart();
    const int Laenge = selectionLength();
    const int Cursor = cursorPosition();
    QLineEdit::focusInEvent(AEvent);
    if (Start >= 0)
        setSelection(Start, Laenge);
    else
        setCursorPosition(Cursor);
    setMarkiereNr(1);
}

void TDatePicker::focusOutEvent(QFocusEvent* AEvent)
{
    // The focus goes elsewhere: the correction of the part left is not news.
    TZugangStumm Stumm;
    Aendern([this] { FEingabe.CheckEingabe(); });
    const int Start = selectionStart();
    const int Laenge = selectionLength();
    QLineEdit::focusOutEvent(AEvent);
    // The part stays selected for the next time the box has the focus.
    if (Start >= 0)
        setSelection(Start, Laenge);
}

void TDatePicker::mousePressEvent(QMouseEvent* AEvent)
{
    TZugangStumm Stumm;  // the caret's move is said as the part chosen at the release
    if (AEvent->button() == Qt::LeftButton)
        QLineEdit::mousePressEvent(AEvent);
    else
        AEvent->accept();
}

void TDatePicker::mouseDoubleClickEvent(QMouseEvent* AEvent)
{
    TZugangStumm Stumm;
    if (AEvent->button() == Qt::LeftButton)
        QLineEdit::mouseDoubleClickEvent(AEvent);
    else
        AEvent->accept();
}

void TDatePicker::mouseReleaseEvent(QMouseEvent* AEvent)
{
    if (AEvent->button() != Qt::LeftButton) {
        AEvent->accept();  // no pasting with the middle button
        return;
    }
    Bedienen(
        [this, AEvent] {
            QLineEdit::mouseReleaseEvent(AEvent);
            Aendern([this] { FEingabe.Angeklickt(); });
        },
        true);
}

void TDatePicker::inputMethodEvent(QInputMethodEvent* AEvent)
{
    AEvent->ignore();
}

void TDatePicker::moveEvent(QMoveEvent* AEvent)
{
    QLineEdit::moveEvent(AEvent);
    StufenAnbringen();
}

void TDatePicker::resizeEvent(QResizeEvent* AEvent)
{
    QLineEdit::resizeEvent(AEvent);
    StufenAnbringen();
}
