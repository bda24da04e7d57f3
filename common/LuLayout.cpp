/*
 * Sizes, colours and places the program's controls and dialogs from one shared user font and
 * background colour. A control's height is the font's line height plus a fixed addition for its
 * kind. A colour is looked up in the named list or packed into the platform's 32-bit code. The
 * font and palette are pushed onto each descendant control according to its kind. The placement
 * helpers measure the window's screen less the window's own frame, and RollendLegen builds a
 * scrolling dialog on top of them.
 */
#include "LuLayout.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QStyle>
#include <QTextEdit>
#include <QWidget>
#include <algorithm>
#include <cmath>

int SchalterHoehe(const QFont& AFont, TSteuerArt AArt)
{
    // One line of "M" as a label sized to its text takes it: the font's line height.
    const int M = QFontMetrics(AFont).height();
    // Example: at a line height of 16, an edit box or check box gets 24, a button 28 and a status
    // bar 22; Sonstige leaves the switch and gets the bare 16.
    switch (AArt) {
    case TSteuerArt::Edit:
    case TSteuerArt::Kontrollkaestchen:
        return M + 8;
    case TSteuerArt::Knopf:
        return M + 12;
    case TSteuerArt::Statusleiste:
        return M + 6;
    case TSteuerArt::Sonstige:
        break;
    }
    return M;
}

int Farbzeile(const QColor& AFarbe)
{
    // The search runs from row 0, so a colour listed in more than one row always yields its first
    // row.
    for (size_t i = 0; i < Farbliste.size(); ++i) {
        // Both sides pass through QColor's QRgb constructor, which ignores alpha, so a colour with
        // transparency or in another colour spec still matches its row by red, green and blue
        // alone.
        if (QColor(Farbliste[i].Farbe) == QColor(AFarbe.rgb()))
            return int(i);
    }
    return -1;
}

QString Farbname(const QColor& AFarbe)
{
    const int Zeile = Farbzeile(AFarbe);
    // A colour in no row reads as its uppercase hex name, e.g. "#A0B0C0".
    return Zeile >= 0 ? QString::fromUtf16(Farbliste[size_t(Zeile)].Name) : AFarbe.name(QColor::HexRgb).toUpper();
}

double Kontrast(const QColor& A, const QColor& B)
{
    const auto Leuchtdichte = [](const QColor& F) {
        // Each channel is linearized from sRGB before the weighted sum gives the relative
        // luminance.
        const auto Kanal = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
        return 0.2126 * Kanal(F.redF()) + 0.7152 * Kanal(F.greenF()) + 0.0722 * Kanal(F.blueF());
    };
    const double La = Leuchtdichte(A), Lb = Leuchtdichte(B);
    // The brighter luminance always goes on top, so the argument order does not matter. Black on
    // white gives (1 + 0.05) / (0 + 0.05) = 21, and a colour against itself gives 1.
    return (std::max(La, Lb) + 0.05) / (std::min(La, Lb) + 0.05);
}

quint32 FarbCode(const TSchriftart& ASchrift)
{
    // A nonzero system code wins over Farbe, so a text set from a system colour is saved as that
    // code again, not as the palette colour it resolved to.
    if (ASchrift.Systemfarbe != 0)
        return ASchrift.Systemfarbe;
    const QColor& F = ASchrift.Farbe;
    // Example: red 0x12, green 0x34, blue 0x56 pack to 0x563412. A zero high byte marks a plain
    // colour.
    return quint32(F.red()) | quint32(F.green()) << 8 | quint32(F.blue()) << 16;
}

void FarbCodeSetzen(TSchriftart& ASchrift, quint32 ACode)
{
    // A high byte of FF marks a system colour, whose low byte chooses the palette role.
    // Fenstertextfarbe, with low byte 8, falls to the default and becomes WindowText.
    if ((ACode >> 24) == 0xFF) {
        ASchrift.Systemfarbe = ACode;
        // The system colours a text can have; any other stands for the window text.
        QPalette::ColorRole Rolle = QPalette::WindowText;
        switch (ACode & 0xFF) {
        case 5:
            Rolle = QPalette::Base;
            break;
        case 9:
            Rolle = QPalette::ToolTipText;
            break;
        case 13:
            Rolle = QPalette::Highlight;
            break;
        case 14:
            Rolle = QPalette::HighlightedText;
            break;
        case 15:
            Rolle = QPalette::Button;
            break;
        case 18:
            Rolle = QPalette::ButtonText;
            break;
        default:
            break;
        }
        // The colour is read from the application palette at the moment of the call and is not
        // refreshed when that palette changes later.
        ASchrift.Farbe = QGuiApplication::palette().color(Rolle);
    } else {
        ASchrift.Systemfarbe = 0;
        // This is the inverse of FarbCode: 0x563412 gives red 0x12, green 0x34 and blue 0x56. Any
        // high byte other than FF is ignored here.
        ASchrift.Farbe = QColor(int(ACode & 0xFF), int(ACode >> 8 & 0xFF), int(ACode >> 16 & 0xFF));
    }
}

TSchriftart& Benutzerschrift()
{
    // Built on the first call and kept for the whole program. Callers change it through the
    // returned reference, and every later caller sees that change.
    static TSchriftart Schrift{QFont(StandardSchriftname, StandardSchriftgrad), Qt::black};
    return Schrift;
}

QColor& Hintergrundfarbe()
{
    static QColor Farbe(Qt::white);
    return Farbe;
}

namespace {

// Both the given surface role and Window are set, together with both text roles, so the control
// shows the same colours whichever role its style paints from. Auto-fill makes it paint its own
// background instead of its parent's.
void Ganz(QWidget* W, const TSchriftart& S, const QColor& AHintergrund, QPalette::ColorRole AFlaeche)
{
    W->setFont(S.Font);
    QPalette P = W->palette();
    P.setColor(AFlaeche, AHintergrund);
    P.setColor(QPalette::Window, AHintergrund);
    P.setColor(QPalette::Text, S.Farbe);
    P.setColor(QPalette::WindowText, S.Farbe);
    W->setPalette(P);
    W->setAutoFillBackground(true);
}

}

void SchriftartZuweisen(QWidget* AFenster, const TSchriftart& ASchrift, const QColor& AHintergrund)
{
    // findChildren searches all descendants, not only direct children. Widgets of kinds not named
    // below are left untouched.
    const auto Kinder = AFenster->findChildren<QWidget*>();
    for (QWidget* W : Kinder) {
        if (W->isWindow())
            continue;  // dialogs owned by the window follow their own rules
        // Buttons and combo boxes keep their palette and their other font attributes; only the
        // family and the point size follow the user font.
        if (qobject_cast<QPushButton*>(W) || qobject_cast<QComboBox*>(W)) {
            QFont F = W->font();
            F.setFamily(ASchrift.Font.family());
            F.setPointSizeF(ASchrift.Font.pointSizeF());
            W->setFont(F);
            // A combo box's list opens as a window of its own.
            if (auto* C = qobject_cast<QComboBox*>(W))
                C->view()->setFont(F);
        } else if (qobject_cast<QLineEdit*>(W) || qobject_cast<QAbstractItemView*>(W)
                   || qobject_cast<QPlainTextEdit*>(W) || qobject_cast<QTextEdit*>(W)) {
            Ganz(W, ASchrift, AHintergrund, QPalette::Base);
        } else if (qobject_cast<QLabel*>(W) || qobject_cast<QCheckBox*>(W) || qobject_cast<QStatusBar*>(W)) {
            // A label that is part of another control (a status panel) follows it.
            Ganz(W, ASchrift, AHintergrund, QPalette::Window);
        }
    }
}

int LabelLuecke(const QLabel* ALabel)
{
    // Example: with a font whose blank is 9 pixels wide, the gap is 9 rather than 5.
    return std::max(LabelAbstand, QFontMetrics(ALabel->font()).horizontalAdvance(u' '));
}

void LabelZentrieren(QLabel* ALabel, const QWidget* AFeld)
{
    // The division truncates toward zero. A field at y 40 and 25 high with a 16-high label puts
    // the label at 44. A label taller than its field moves above the field's top.
    ALabel->move(ALabel->x(), AFeld->y() + (AFeld->height() - ALabel->height()) / 2);
}

void LabelAnpassen(QLabel* ALabel)
{
    // An empty label gets zero width but keeps one line's height, so it can still be centred on a
    // row.
    if (ALabel->text().isEmpty())
        ALabel->resize(0, QFontMetrics(ALabel->font()).height());
    else
        ALabel->resize(ALabel->sizeHint());
}

int KnopfBreite(const QWidget* AKnopf, int AMindestBreite)
{
    return std::max(AMindestBreite, AKnopf->sizeHint().width());
}

int KnoepfeAngleichen(std::initializer_list<QWidget*> AKnoepfe, int AMindestBreite)
{
    // Two passes are needed so that every button gets the final width. Example: a minimum of 125
    // with size hints of 90 and 140 makes all the buttons 140 wide.
    int Breite = AMindestBreite;
    for (const QWidget* K : AKnoepfe)
        Breite = KnopfBreite(K, Breite);
    for (QWidget* K : AKnoepfe)
        K->resize(Breite, SchalterHoehe(K->font(), TSteuerArt::Knopf));
    return Breite;
}

int VerfuegbareHoehe(const QWidget* AFenster)
{
    // The frame's thickness is the frame height less the client height, and it is taken from the
    // full geometry of the window's screen.
    return AFenster->screen()->geometry().height() - (AFenster->frameGeometry().height() - AFenster->height());
}

int VerfuegbareBreite(const QWidget* AFenster)
{
    return AFenster->screen()->geometry().width() - (AFenster->frameGeometry().width() - AFenster->width());
}

int KnopfAbstand(const QWidget* AFenster, int AKnopfBreite, int AAnzahl, int AWunsch)
{
    // Example: 1000 free pixels and 3 buttons 125 wide give (1000 − 375) / 4 = 156, then capped at
    // AWunsch. DialogRand is the floor on any screen.
    return std::min(AWunsch,
                    std::max(DialogRand, (VerfuegbareBreite(AFenster) - AAnzahl * AKnopfBreite) / (AAnzahl + 1)));
}

int Gekappt(const QWidget* AFenster, int AWunsch, int AUebrigeHoehe, int AMindest)
{
    // Example: AWunsch 600, a free height of 700 and other parts of 200 give min(600,
    // max(AMindest, 500)) = 500.
    return std::min(AWunsch, std::max(AMindest, VerfuegbareHoehe(AFenster) - AUebrigeHoehe));
}

void DialogPlatzieren(QWidget* AFenster)
{
    const QRect Schirm = AFenster->screen()->geometry();
    const QSize Rahmen = AFenster->frameGeometry().size();
    // Example: a 1920 × 1080 screen and an 800 × 600 frame give top 239 and left 559. A frame
    // larger than the screen clamps to 0.
    const int Oben = std::max(0, (Schirm.height() - Rahmen.height()) / 2 - 1);
    const int Links = std::max(0, (Schirm.width() - Rahmen.width()) / 2 - 1);
    // The screen's own origin is added, so the dialog centres on whichever screen the window is
    // on.
    AFenster->move(Schirm.left() + Links, Schirm.top() + Oben);
}

void RollendLegen(QWidget* ADialog, QScrollArea* ARollen, QWidget* AInhalt, int ABreite, int AMindestHoehe,
                  const std::function<int(int)>& ALegen, QWidget* AOk, QWidget* AAbbrechen, int AKnopfAbstand)
{
    // The height below the scroll area: the gap, the button row and the bottom margin. AOk must
    // already have its size, since its height is read here.
    const int Knopfteil = ZeilenAbstand + AOk->height() + DialogRand;
    const int Sichtbar = std::max(AMindestHoehe, VerfuegbareHoehe(ADialog) - Knopfteil);
    int Innen = ABreite;
    // The rows are first laid out at the full width and only laid out again if they are too tall.
    // ALegen therefore runs once or twice and must give the same result when repeated.
    int Hoehe = ALegen(Innen);
    if (Hoehe > Sichtbar) {
        Innen = ABreite - ADialog->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, ARollen);
        // The narrower width leaves room for the scroll bar; rows may grow taller when narrowed,
        // so their height is measured again.
        Hoehe = ALegen(Innen);
    }
    AInhalt->setFixedSize(Innen, Hoehe);
    // The content keeps its full fixed size while the area shows at most Sichtbar of it, which is
    // what makes the area scroll.
    ARollen->setGeometry(0, 0, ABreite, std::min(Hoehe, Sichtbar));
    const int KnopfOben = ARollen->height() + ZeilenAbstand;
    AOk->move(AKnopfAbstand, KnopfOben);
    // The cancel button stands one gap to the right of OK, so OK's width must already be set.
    AAbbrechen->move(2 * AKnopfAbstand + AOk->width(), KnopfOben);
    ADialog->setFixedSize(ABreite, KnopfOben + AOk->height() + DialogRand);
}
