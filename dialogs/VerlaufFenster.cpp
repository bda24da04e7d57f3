#include "VerlaufFenster.h"

#include "Dateizugriff.h"
#include "LuLayout.h"
#include "LuUtils.h"
#include "LuUtilsGui.h"
#include "LuZugang.h"
#include "TDaten.h"
#include "Tonfolge.h"
#include "VerlaufBild.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

namespace {

// A piece of the period played at once: short enough to start within a blink, long enough that
// the pieces follow each other without a gap one hears.
constexpr int SpielStueck = 40;
constexpr int TonRate = 22050;

}

TVerlaufForm::TVerlaufForm(QWidget* AParent)
    : TLuDialog("VerlaufForm", AParent)
    , Bild(new TVerlaufBild(this))
    , Button1(Knopf("Button1"))
    , Button2(Knopf("Button2"))
    , Button3(Knopf("Button3"))
    , FAnsage(UnsichtbareAnsage(this))
{
    Bild->setObjectName(QStringLiteral("Bild"));
    Bild->installEventFilter(this);
    Button1->setText(QStringLiteral("Bild &speichern..."));
    Button2->setText(QStringLiteral("&Drucken..."));
    Button3->setText(QStringLiteral("Schl&ießen"));
    connect(Button1, &QPushButton::clicked, this, &TVerlaufForm::BildSpeichernClick);
    connect(Button2, &QPushButton::clicked, this, &TVerlaufForm::DruckenClick);
    connect(Button3, &QPushButton::clicked, this, &TVerlaufForm::reject);
    Tabfolge({Bild, Button1, Button2, Button3});
    FSpieluhr.setInterval(30);
    connect(&FSpieluhr, &QTimer::timeout, this, &TVerlaufForm::Weiterspielen);
    FBildDialog = TDateiDialog{QStringLiteral("Bild speichern"),
                               QStringLiteral("PNG-Bild (*.png)"),
                               QStringLiteral("png"),
                               QString(),
                               QString(),
                               true,
                               1};
}

void TVerlaufForm::Zeigen(const TDaten& ADaten, int AFeld, TFeldart AArt, TZeitraum AZeitraum)
{
    FVerlauf = VerlaufBerechnen(ADaten, AFeld, AArt, AZeitraum);
    setWindowTitle(QStringLiteral("Verlauf von %1").arg(FVerlauf.Feld));
    Bild->setVerlauf(&FVerlauf);
    FBildDialog.Dateiname = QStringLiteral("Verlauf %1.png").arg(FVerlauf.Feld);
    SchriftartZuweisen();
    ModalZeigen(*this);
    Bild->setVerlauf(nullptr);
}

void TVerlaufForm::SchalterEinrichten()
{
    KnoepfeAngleichen({Button1, Button2, Button3});
    const int Breite = VerfuegbareBreite(this);
    resize(Breite, screen()->geometry().height());
    const int Knopf = Button1->height();
    // As many buttons a row as fit; at a large font each may take a row of its own.
    const int ProReihe = std::clamp((Breite - DialogRand) / (Button1->width() + DialogRand), 1, 3);
    const int Reihen = (3 + ProReihe - 1) / ProReihe;
    const int Knopfhoehe = Reihen * Knopf + (Reihen - 1) * ZeilenAbstand;
    Bild->setGeometry(DialogRand, DialogRand, Breite - 2 * DialogRand,
                      Gekappt(this, 16 * Knopf, Knopfhoehe + 2 * DialogRand + ZeilenAbstand, 3 * Knopf));
    const int KnopfOben = Bild->y() + Bild->height() + ZeilenAbstand;
    // Equal gaps at both ends and between the buttons of a row.
    const int Luecke = std::max(0, (Breite - ProReihe * Button1->width()) / (ProReihe + 1));
    int Nr = 0;
    for (QPushButton* B : {Button1, Button2, Button3}) {
        B->move(Luecke + (Nr % ProReihe) * (Button1->width() + Luecke),
                KnopfOben + (Nr / ProReihe) * (Knopf + ZeilenAbstand));
        ++Nr;
    }
    setFixedSize(Breite, KnopfOben + Knopfhoehe + DialogRand);
    FensterEinrichten();
}

void TVerlaufForm::Fokussieren()
{
    Bild->setFocus(Qt::OtherFocusReason);
}

bool TVerlaufForm::eventFilter(QObject* AObjekt, QEvent* AEvent)
{
    if (AObjekt != Bild || AEvent->type() != QEvent::KeyPress || FVerlauf.Punkte.empty())
        return TLuDialog::eventFilter(AObjekt, AEvent);
    const auto* Taste = static_cast<QKeyEvent*>(AEvent);
    if (Taste->modifiers() & ~Qt::KeypadModifier) {
        if (Taste->key() == Qt::Key_P && Taste->modifiers() == Qt::ControlModifier) {
            DruckenClick();
            return true;
        }
        return false;
    }
    const int Cursor = Bild->Cursor();
    switch (Taste->key()) {
    case Qt::Key_Left:
        Gehen(Cursor - 1);
        return true;
    case Qt::Key_Right:
        Gehen(Cursor + 1);
        return true;
    case Qt::Key_Home:
        Gehen(0);
        return true;
    case Qt::Key_End:
        Gehen(int(FVerlauf.Punkte.size()) - 1);
        return true;
    // As the main window's weeks: Page Up a week on, Page Down a week back.
    case Qt::Key_PageUp:
        Gehen(Cursor + 7);
        return true;
    case Qt::Key_PageDown:
        Gehen(Cursor - 7);
        return true;
    case Qt::Key_Space:
        if (SpieltS())
            Stoppen();
        else
            Abspielen();
        return true;
    default:
        return false;
    }
}

void TVerlaufForm::Gehen(int ATag)
{
    const int Letzter = int(FVerlauf.Punkte.size()) - 1;
    const int Neu = std::clamp(ATag, 0, Letzter);
    if (Neu == Bild->Cursor()) {
        Plattform().Piep();
        return;
    }
    Stoppen();
    Bild->setCursor(Neu);
    Plattform().TonAbspielen(TonfolgePcm({TonFuer(FVerlauf, Neu)}, TonRate), TonRate);
    FAnsage->Ansagen(PunktText(FVerlauf, Neu));
}

void TVerlaufForm::Abspielen()
{
    FSpielNr = 0;
    Weiterspielen();
    FSpieluhr.start();
}

void TVerlaufForm::Weiterspielen()
{
    if (!SpieltS() || (FSpielNr > 0 && Plattform().TonLaeuft()))
        return;
    const int Tage = int(FVerlauf.Punkte.size());
    if (FSpielNr >= Tage) {
        FSpielNr = -1;
        FSpieluhr.stop();
        return;
    }
    const int Bis = std::min(Tage, FSpielNr + SpielStueck);
    const std::vector<TTon> Stueck = Tonfolge(FVerlauf, FSpielNr, Bis);
    FSpielNr = Bis;
    Plattform().TonAbspielen(TonfolgePcm(Stueck, TonRate), TonRate);
}

void TVerlaufForm::Stoppen()
{
    if (!SpieltS())
        return;
    FSpielNr = -1;
    FSpieluhr.stop();
    Plattform().TonStoppen();
}

void TVerlaufForm::reject()
{
    if (SpieltS()) {
        Stoppen();
        return;
    }
    TLuDialog::reject();
}

void TVerlaufForm::hideEvent(QHideEvent* AEvent)
{
    Stoppen();
    Plattform().TonStoppen();
    FAnsage->hide();
    TLuDialog::hideEvent(AEvent);
}

void TVerlaufForm::SetActiveControl()
{
    FokusZurueck(MerkActiveControl);
}

void TVerlaufForm::BildSpeichernClick()
{
    MerkActiveControl = Bild;
    const QString Datei = Plattform().SpeichernDialog(this, FBildDialog);
    if (Datei.isEmpty()) {
        SetActiveControl();
        return;
    }
    // The picture as it shows, in the user's font and colours, without the cursor.
    QImage Bildchen(Bild->size(), QImage::Format_RGB32);
    {
        QPainter Maler(&Bildchen);
        VerlaufMalen(Maler, Bildchen.rect(), FVerlauf, -1, Benutzerschrift().Font, Benutzerschrift().Farbe,
                     Hintergrundfarbe());
    }
    QByteArray Bytes;
    QBuffer Puffer(&Bytes);
    QString Fehler;
    const bool OkS
        = Puffer.open(QIODevice::WriteOnly) && Bildchen.save(&Puffer, "PNG") && DateiErsetzen(Datei, Bytes, &Fehler);
    SetActiveControl();
    if (!OkS)
        Plattform().Fehler(QStringLiteral("Das Bild \"%1\" konnte nicht gespeichert werden.\n%2")
                               .arg(QDir::toNativeSeparators(Datei), Fehler));
    else
        FAnsage->Ansagen(QStringLiteral("Gespeichert: %1").arg(QFileInfo(Datei).fileName()));
}

void TVerlaufForm::DruckenClick()
{
    MerkActiveControl = Bild;
    if (!Plattform().DruckerVorhanden()) {
        Plattform().Information(QStringLiteral("Es ist kein Drucker installiert!"));
        SetActiveControl();
        return;
    }
    std::optional<QString> Gedruckt;
    {
        QPrinter Drucker(QPrinter::HighResolution);
        Drucker.setPageOrientation(QPageLayout::Landscape);
        if (Plattform().DruckDialog(this, Drucker)) {
            Drucker.setDocName(windowTitle());
            // One page: the title and the period above the picture.
            QPainter Maler;
            bool OkS = Maler.begin(&Drucker);
            if (OkS) {
                const QRect Seite = Maler.viewport();
                Maler.setFont(Benutzerschrift().Font);
                const int Zeile = QFontMetrics(Benutzerschrift().Font, &Drucker).height();
                const QString Titel
                    = QStringLiteral("%1 vom %2 bis %3")
                          .arg(windowTitle(), DatumText(FVerlauf.Zeitraum.Von), DatumText(FVerlauf.Zeitraum.Bis));
                Maler.drawText(QRect(Seite.left(), Seite.top(), Seite.width(), Zeile), Qt::AlignLeft, Titel);
                VerlaufMalen(Maler, Seite.adjusted(0, 2 * Zeile, 0, 0), FVerlauf, -1, Benutzerschrift().Font, Qt::black,
                             Qt::white);
                OkS = Maler.end();
            }
            if (!OkS || Drucker.printerState() == QPrinter::Error)
                Plattform().Fehler(QStringLiteral("Der Verlauf konnte nicht gedruckt werden."));
            else
                Gedruckt = DruckBestaetigung(Drucker);
        }
    }
    SetActiveControl();
    if (Gedruckt)
        FAnsage->Ansagen(*Gedruckt);
}
