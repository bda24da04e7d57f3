#include "VerlaufFenster.h"

#include "Dateizugriff.h"
#include "LuLayout.h"
#include "LuUtils.h"
#include "LuUtilsGui.h"
#include "LuZugang.h"
#include "TDaten.h"
#include "Tonfolge.h"
#include "VerlaufBild.h"
#include "Wiedergabe.h"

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

// A field name as part of a file name: what no file name may hold (the folders' separators, the
// characters Windows refuses, control characters) becomes "-", so the name offered can be saved.
QString DateinamenTeil(QString AName)
{
    for (QChar& c : AName) {
        if (c.category() == QChar::Other_Control || QStringView(u"/\\:*?\"<>|").contains(c))
            c = u'-';
    }
    return AName;
}

}

TVerlaufForm::TVerlaufForm(QWidget* AParent)
    : TLuDialog("VerlaufForm", AParent)
    , Bild(new TVerlaufBild(this))
    , SpeichernKnopf(Knopf("SpeichernKnopf"))
    , DruckenKnopf(Knopf("DruckenKnopf"))
    , SchliessenKnopf(Knopf("SchliessenKnopf"))
    , FAnsage(UnsichtbareAnsage(this))
    , FWiedergabe(new TWiedergabe(this))
{
    Bild->setObjectName(QStringLiteral("Bild"));
    SpeichernKnopf->setText(QStringLiteral("Bild &speichern..."));
    DruckenKnopf->setText(QStringLiteral("&Drucken..."));
    SchliessenKnopf->setText(QStringLiteral("Schl&ießen"));
    connect(Bild, &TVerlaufBild::TagGewechselt, this, &TVerlaufForm::TagGewechselt);
    connect(SpeichernKnopf, &QPushButton::clicked, this, &TVerlaufForm::BildSpeichernClick);
    connect(DruckenKnopf, &QPushButton::clicked, this, &TVerlaufForm::DruckenClick);
    connect(SchliessenKnopf, &QPushButton::clicked, this, &TVerlaufForm::reject);  // the tones stop as it hides
    Tabfolge({Bild, SpeichernKnopf, DruckenKnopf, SchliessenKnopf});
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
    FVerlauf = std::make_shared<const TVerlauf>(VerlaufBerechnen(ADaten, AFeld, AArt, AZeitraum));
    setWindowTitle(QStringLiteral("Verlauf von %1").arg(FVerlauf->Feld));
    Bild->setVerlauf(FVerlauf);
    FWiedergabe->setVerlauf(FVerlauf);
    FBildDialog.Ordner = FOrdner;
    FBildDialog.Dateiname = QStringLiteral("Verlauf %1.png").arg(DateinamenTeil(FVerlauf->Feld));
    SchriftartZuweisen();
    ModalZeigen(*this);
    // A lifetime's points are not kept until the next course.
    Bild->setVerlauf(nullptr);
    FWiedergabe->setVerlauf(nullptr);
    FVerlauf.reset();
}

void TVerlaufForm::SchalterEinrichten()
{
    KnoepfeAngleichen({SpeichernKnopf, DruckenKnopf, SchliessenKnopf});
    const int Breite = VerfuegbareBreite(this);
    resize(Breite, screen()->geometry().height());
    const int Knopf = SpeichernKnopf->height();
    // As many buttons a row as fit; at a large font each may take a row of its own.
    const int ProReihe = std::clamp((Breite - DialogRand) / (SpeichernKnopf->width() + DialogRand), 1, 3);
    const int Reihen = (3 + ProReihe - 1) / ProReihe;
    const int Knopfhoehe = Reihen * Knopf + (Reihen - 1) * ZeilenAbstand;
    Bild->setGeometry(DialogRand, DialogRand, Breite - 2 * DialogRand,
                      Gekappt(this, 16 * Knopf, Knopfhoehe + 2 * DialogRand + ZeilenAbstand, 3 * Knopf));
    const int KnopfOben = Bild->y() + Bild->height() + ZeilenAbstand;
    // Equal gaps at both ends and between the buttons of a row.
    const int Luecke = std::max(0, (Breite - ProReihe * SpeichernKnopf->width()) / (ProReihe + 1));
    int Nr = 0;
    for (QPushButton* B : {SpeichernKnopf, DruckenKnopf, SchliessenKnopf}) {
        B->move(Luecke + (Nr % ProReihe) * (SpeichernKnopf->width() + Luecke),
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

void TVerlaufForm::keyPressEvent(QKeyEvent* AEvent)
{
    const Qt::KeyboardModifiers Modifier = AEvent->modifiers() & ~Qt::KeypadModifier;
    if (AEvent->key() == Qt::Key_Space && Modifier == Qt::NoModifier) {
        if (FWiedergabe->Laeuft())
            FWiedergabe->Stopp();
        else
            FWiedergabe->Start();
        return;
    }
    if (AEvent->key() == Qt::Key_Escape && Modifier == Qt::NoModifier && FWiedergabe->Laeuft()) {
        FWiedergabe->Stopp();
        return;
    }
    if (AEvent->key() == Qt::Key_P && Modifier == Qt::ControlModifier) {
        DruckenClick();
        return;
    }
    TLuDialog::keyPressEvent(AEvent);
}

void TVerlaufForm::TagGewechselt(int ATag)
{
    FWiedergabe->Stopp();
    Plattform().TonAbspielen(TonfolgePcm({TonFuer(*FVerlauf, ATag)}, TWiedergabe::Rate), TWiedergabe::Rate);
    // The chart's text is the day's too: the Braille line is renewed before the message flashes.
    FAnsage->Ansagen(PunktText(*FVerlauf, ATag), Bild);
}

void TVerlaufForm::hideEvent(QHideEvent* AEvent)
{
    FWiedergabe->Stopp();
    Plattform().TonStoppen();  // a day's tone as well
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
        VerlaufMalen(Maler, Bildchen.rect(), *FVerlauf, -1, Benutzerschrift().Font, Benutzerschrift().Farbe,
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
                          .arg(windowTitle(), DatumText(FVerlauf->Zeitraum.Von), DatumText(FVerlauf->Zeitraum.Bis));
                Maler.drawText(QRect(Seite.left(), Seite.top(), Seite.width(), Zeile), Qt::AlignLeft, Titel);
                VerlaufMalen(Maler, Seite.adjusted(0, 2 * Zeile, 0, 0), *FVerlauf, -1, Benutzerschrift().Font,
                             Qt::black, Qt::white);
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
