/*
 * Lists the names of Farbliste's colours in a list box, takes a row with OK or Cancel, and maps a
 * row number to its colour. Vorbereiten remembers the selected row and done puts it back on any
 * result but Accepted, so a cancelled choice changes nothing. SchalterEinrichten lays out the list
 * and the two buttons again whenever the button width or the margin changes.
 */
#include "LuHintergrund.h"

#include "LuLayout.h"
#include "LuListBox.h"
#include "LuUtilsGui.h"

#include <QPushButton>
#include <QScreen>
#include <algorithm>

THintergrundForm::THintergrundForm(QWidget* AOwner, int ABtnWidth, int ARand)
    : TLuDialog("HintergrundForm", AOwner)
    , FBtnWidth(ABtnWidth)
    , FRand(ARand)
{
    ListBox1 = new TListBox(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setAccessibleName(QStringLiteral("Schrifthintergrund"));
    Button1 = Knopf("Button1");
    Button2 = Knopf("Button2");
    OkAbbrechen(Button1, Button2);
    Tabfolge({ListBox1, Button1, Button2});
    CaptionZuweisen(QStringLiteral("Schrifthintergrund wählen"), QStringLiteral("O&K"), QStringLiteral("&Abbrechen"));
}

void THintergrundForm::CaptionZuweisen(const QString& ACaption, const QString& ABtn1Caption,
                                       const QString& ABtn2Caption)
{
    setWindowTitle(ACaption);
    Button1->setText(ABtn1Caption);
    Button2->setText(ABtn2Caption);
    QStringList Namen;
    // The rows follow Farbliste's order, so a row number is also an index into Farbliste for
    // Farbe.
    for (const TFarbeintrag& E : Farbliste)
        Namen << QString::fromUtf16(E.Name);
    ListBox1->setItems(Namen);
}

int THintergrundForm::HintergrundNr() const
{
    return ListBox1->currentRow();
}

void THintergrundForm::setHintergrundNr(int ANr)
{
    // An out-of-range row selects row 0: with nineteen colours, both -1 and 19 give 0.
    ListBox1->setCurrentRow(ANr < 0 || ANr >= int(Farbliste.size()) ? 0 : ANr);
}

QColor THintergrundForm::HintergrundFarbe() const
{
    return Farbe(HintergrundNr());
}

QColor THintergrundForm::Farbe(int ANr)
{
    // This uses the same clamp, so when no row is selected and HintergrundNr gives -1, the colour
    // is row 0's.
    return QColor(Farbliste[size_t(ANr < 0 || ANr >= int(Farbliste.size()) ? 0 : ANr)].Farbe);
}

std::optional<int> THintergrundForm::ZeileWaehlen(const TSchriftart& AFont, const QColor& AColor)
{
    SchriftartZuweisen(AFont, AColor);
    // Any result but Accepted gives no row; done has already restored the remembered selection by
    // then.
    if (ModalZeigen(*this) != QDialog::Accepted)
        return std::nullopt;
    // No row selected counts as the first, as the colour does.
    return std::max(0, HintergrundNr());
}

void THintergrundForm::setBtnWidth(int ABreite)
{
    FBtnWidth = ABreite;
    SchalterEinrichten();
}

void THintergrundForm::setRand(int ARand)
{
    FRand = ARand;
    SchalterEinrichten();
}

void THintergrundForm::SchriftartZuweisen(const TSchriftart& AFont, const QColor& AColor)
{
    ::SchriftartZuweisen(this, AFont, AColor);
}

void THintergrundForm::SchalterEinrichten()
{
    // BtnWidth wide, so the client is 280 wide with the defaults; wider only when a large font would cut a caption.
    const int B = KnoepfeAngleichen({Button1, Button2}, FBtnWidth);
    resize(screen()->geometry().size());
    Button1->move(FRand, Button1->y());
    // The second button starts one margin after the first's width B. With FRand 8 and B 80,
    // Button1 is at 8, Button2 at 96, and the width Breite is 96 + 80 + 8 = 184, that is 3·FRand +
    // 2·B.
    Button2->move(2 * FRand + B, Button2->y());
    const int Breite = Button2->x() + Button2->width() + FRand;
    const int Zeile = SchalterHoehe(ListBox1->font(), TSteuerArt::Sonstige);
    ListBox1->setGeometry(FRand, FRand, Breite - 2 * FRand,
                          Gekappt(this, 20 * Zeile, Button1->height() + 3 * FRand, 2 * Zeile));
    // The buttons go one margin below the list, and the window ends one margin below the buttons.
    const int KnopfOben = ListBox1->y() + ListBox1->height() + FRand;
    Button1->move(Button1->x(), KnopfOben);
    Button2->move(Button2->x(), KnopfOben);
    setFixedSize(Breite, Button1->y() + Button1->height() + FRand);
    FensterEinrichten();
}

void THintergrundForm::Vorbereiten()
{
    MerkItemIndex = HintergrundNr();
}

void THintergrundForm::Fokussieren()
{
    ListBox1->setFocus(Qt::OtherFocusReason);
}

void THintergrundForm::done(int AErgebnis)
{
    // Cancel and closing the window both land here with a result other than Accepted.
    if (AErgebnis != QDialog::Accepted)
        setHintergrundNr(MerkItemIndex);
    QDialog::done(AErgebnis);
}
