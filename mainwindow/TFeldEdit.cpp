#include "TFeldEdit.h"

#include <QValidator>
#include <algorithm>

// Asks the box: only it knows what the program showed and what the text was before this edit.
class TFeldPruefer : public QValidator {
public:
    explicit TFeldPruefer(TFeldEdit* AEdit)
        : QValidator(AEdit)
        , FEdit(*AEdit)
    {
    }
    State validate(QString& AText, int& APos) const override { return FEdit.Pruefen(AText, APos); }

private:
    const TFeldEdit& FEdit;
};

TFeldEdit::TFeldEdit(QWidget* AParent)
    : QLineEdit(AParent)
{
    // Any change of the selection after it is the user's own, and is said.
    connect(this, &QLineEdit::selectionChanged, this, [this] { setProperty(AuswahlVerschwiegen, false); });
    connect(this, &QLineEdit::textChanged, this, [this](const QString& AText) {
        FVorher = AText;
        if (FGrenze > 0 && AText.size() > FGrenze)
            FGehalten.insert(qHash(AText));
    });
    setValidator(new TFeldPruefer(this));
}

void TFeldEdit::GanzMarkieren()
{
    selectAll();
    setProperty(AuswahlVerschwiegen, true);
}

void TFeldEdit::focusInEvent(QFocusEvent* AEvent)
{
    QLineEdit::focusInEvent(AEvent);
    GanzMarkieren();
}

void TFeldEdit::setGrenze(int AGrenze)
{
    FGrenze = AGrenze;
    LaengeAnpassen();
}

void TFeldEdit::Zeigen(const QString& AText)
{
    FGezeigt = AText;
    FUebernommen = AText;
    FGehalten.clear();
    // Room first: setText cuts to the maximum length.
    if (AText.size() > maxLength())
        setMaxLength(int(AText.size()));
    // An unchanged box keeps its paint (a line edit costs a quarter millisecond to draw).
    if (text() != AText)
        setText(AText);
    LaengeAnpassen();
}

void TFeldEdit::LaengeAnpassen()
{
    // Qt's maximum length cuts what is typed or pasted into a short value; it must hold the value
    // shown, which Pruefen guards instead. Set only when it changes: setting it moves the caret.
    const int Laenge = FGrenze > 0 ? std::max(FGrenze, int(FGezeigt.size())) : std::max(32767, int(FGezeigt.size()));
    if (maxLength() != Laenge)
        setMaxLength(Laenge);
}

QValidator::State TFeldEdit::Pruefen(QString& AText, int& APos) const
{
    if (FGrenze == 0 || AText.size() <= FGrenze || AText == FGezeigt || FGehalten.contains(qHash(AText)))
        return QValidator::Acceptable;
    // What this edit put in lies between the part it kept at the front and the part it kept at the back.
    const qsizetype Kuerzer = std::min(AText.size(), FVorher.size());
    qsizetype Vorn = 0;
    while (Vorn < Kuerzer && AText[Vorn] == FVorher[Vorn])
        ++Vorn;
    qsizetype Hinten = 0;
    while (Hinten < Kuerzer - Vorn && AText[AText.size() - 1 - Hinten] == FVorher[FVorher.size() - 1 - Hinten])
        ++Hinten;
    const qsizetype Neu = AText.size() - Vorn - Hinten;
    if (Neu == 0)  // only taken away: a long value may grow shorter
        return QValidator::Acceptable;
    // Cut what was put in to the room the limit leaves, as the maximum length does for a short value.
    // Never Invalid: after an invalid state Qt would no longer undo the next wrong edit.
    const qsizetype Platz = std::clamp<qsizetype>(FGrenze - (AText.size() - Neu), 0, Neu);
    AText = AText.left(Vorn + Platz) + AText.right(Hinten);
    APos = int(Vorn + Platz);
    return QValidator::Acceptable;
}
