/*
 * A dialog around a TSchrittBild chart, which it takes over. It lays out the picture above the
 * save, print and close buttons. On each step the picture moves to, it plays that step's tone and
 * announces the step's text. Space starts or stops FWiedergabe. The picture can be saved as a PNG
 * or printed on one landscape page. Each click handler first sets MerkActiveControl to the
 * picture, so focus returns there afterwards.
 */
#include "BildFenster.h"

#include "Dateizugriff.h"
#include "LuLayout.h"
#include "LuUtilsGui.h"
#include "LuZugang.h"
#include "SchrittBild.h"
#include "Wiedergabe.h"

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

// Example: "Blutzucker 01/12" becomes "Blutzucker 01-12".
QString DateinamenTeil(QString AName)
{
    // The folders' separators, the characters Windows refuses, control characters: so the name
    // offered can be saved.
    for (QChar& c : AName) {
        if (c.category() == QChar::Other_Control || QStringView(u"/\\:*?\"<>|").contains(c))
            c = u'-';
    }
    return AName;
}

TBildFenster::TBildFenster(const char* AName, TSchrittBild* ABild, QWidget* AParent)
    : TLuDialog(AName, AParent)
    , FBild(ABild)
    , FWiedergabe(new TWiedergabe(this))
    , SpeichernKnopf(Knopf("SpeichernKnopf"))
    , DruckenKnopf(Knopf("DruckenKnopf"))
    , SchliessenKnopf(Knopf("SchliessenKnopf"))
    , FAnsage(UnsichtbareAnsage(this))
{
    // With the dialog as its parent, the picture is deleted together with the dialog.
    FBild->setParent(this);
    FBild->setObjectName(QStringLiteral("Bild"));
    SpeichernKnopf->setText(QStringLiteral("Bild &speichern..."));
    DruckenKnopf->setText(QStringLiteral("&Drucken..."));
    SchliessenKnopf->setText(QStringLiteral("Schl&ießen"));
    connect(FBild, &TSchrittBild::SchrittGewechselt, this, &TBildFenster::SchrittGewechselt);
    connect(SpeichernKnopf, &QPushButton::clicked, this, &TBildFenster::BildSpeichernClick);
    connect(DruckenKnopf, &QPushButton::clicked, this, &TBildFenster::DruckenClick);
    connect(SchliessenKnopf, &QPushButton::clicked, this, &TBildFenster::reject);  // the tones stop as it hides
    Tabfolge({FBild, SpeichernKnopf, DruckenKnopf, SchliessenKnopf});
    // Ordner and Dateiname are left empty here; BildVorbereiten fills them.
    FBildDialog = TDateiDialog{QStringLiteral("Bild speichern"),
                               QStringLiteral("PNG-Bild (*.png)"),
                               QStringLiteral("png"),
                               QString(),
                               QString(),
                               true,
                               1};
}

void TBildFenster::BildVorbereiten(const QString& ADateiname)
{
    FBildDialog.Ordner = FOrdner;
    FBildDialog.Dateiname = ADateiname;
    SchriftartZuweisen();
}

void TBildFenster::SchalterEinrichten()
{
    KnoepfeAngleichen({SpeichernKnopf, DruckenKnopf, SchliessenKnopf});
    const int Breite = VerfuegbareBreite(this);
    // The window first takes the full screen height, before the picture's height is worked out
    // against it.
    resize(Breite, screen()->geometry().height());
    const int Knopf = SpeichernKnopf->height();
    // As many buttons a row as fit; at a large font each may take a row of its own.
    const int ProReihe = std::clamp((Breite - DialogRand) / (SpeichernKnopf->width() + DialogRand), 1, 3);
    // A rounded-up 3 / ProReihe: 2 a row needs 2 rows, 1 a row needs 3.
    const int Reihen = (3 + ProReihe - 1) / ProReihe;
    const int Knopfhoehe = Reihen * Knopf + (Reihen - 1) * ZeilenAbstand;
    FBild->setGeometry(DialogRand, DialogRand, Breite - 2 * DialogRand,
                       Gekappt(this, 16 * Knopf, Knopfhoehe + 2 * DialogRand + ZeilenAbstand, 3 * Knopf));
    const int KnopfOben = FBild->y() + FBild->height() + ZeilenAbstand;
    // Equal gaps at both ends and between the buttons of a row.
    const int Luecke = std::max(0, (Breite - ProReihe * SpeichernKnopf->width()) / (ProReihe + 1));
    int Nr = 0;
    for (QPushButton* B : {SpeichernKnopf, DruckenKnopf, SchliessenKnopf}) {
        B->move(Luecke + (Nr % ProReihe) * (SpeichernKnopf->width() + Luecke),
                KnopfOben + (Nr / ProReihe) * (Knopf + ZeilenAbstand));
        ++Nr;
    }
    // The height ends DialogRand below the last row of buttons.
    setFixedSize(Breite, KnopfOben + Knopfhoehe + DialogRand);
    FensterEinrichten();
}

void TBildFenster::Fokussieren()
{
    FBild->setFocus(Qt::OtherFocusReason);
}

void TBildFenster::keyPressEvent(QKeyEvent* AEvent)
{
    // The keypad flag is dropped, so a key on the keypad counts like the plain one.
    const Qt::KeyboardModifiers Modifier = AEvent->modifiers() & ~Qt::KeypadModifier;
    if (AEvent->key() == Qt::Key_Space && Modifier == Qt::NoModifier) {
        if (FWiedergabe->Laeuft())
            FWiedergabe->Stopp();
        else
            FWiedergabe->Start();
        return;
    }
    // Escape only stops a running playback; otherwise it goes on to TLuDialog.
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

void TBildFenster::SchrittGewechselt(int ASchritt)
{
    // Any running playback stops before the step's single tone plays at TWiedergabe::Rate.
    FWiedergabe->Stopp();
    Plattform().TonAbspielen(TonfolgePcm({Ton(ASchritt)}, TWiedergabe::Rate), TWiedergabe::Rate);
    // The chart's text is the step's too: the Braille line is renewed before the message flashes.
    FAnsage->Ansagen(FBild->Schritttext(ASchritt), FBild);
}

void TBildFenster::hideEvent(QHideEvent* AEvent)
{
    FWiedergabe->Stopp();
    Plattform().TonStoppen();  // a step's tone as well
    FAnsage->hide();
    TLuDialog::hideEvent(AEvent);
}

// Gives focus back to the control in MerkActiveControl, which each click handler sets to the
// picture first.
void TBildFenster::SetActiveControl()
{
    FokusZurueck(MerkActiveControl);
}

void TBildFenster::BildSpeichernClick()
{
    MerkActiveControl = FBild;
    const QString Datei = Plattform().SpeichernDialog(this, FBildDialog);
    // An empty name writes nothing and only returns focus.
    if (Datei.isEmpty()) {
        SetActiveControl();
        return;
    }
    // The picture as it shows, in the user's font and colours, without the cursor.
    QImage Bildchen(FBild->size(), QImage::Format_RGB32);
    {
        QPainter Maler(&Bildchen);
        Malen(Maler, Bildchen.rect(), Benutzerschrift().Farbe, Hintergrundfarbe());
    }
    QByteArray Bytes;
    QBuffer Puffer(&Bytes);
    QString Fehler;
    // Each step runs only if the one before it succeeded. Fehler is filled only by DateiErsetzen.
    const bool OkS
        = Puffer.open(QIODevice::WriteOnly) && Bildchen.save(&Puffer, "PNG") && DateiErsetzen(Datei, Bytes, &Fehler);
    // Focus goes back to the picture before the error message or the announcement.
    SetActiveControl();
    if (!OkS)
        Plattform().Fehler(QStringLiteral("Das Bild \"%1\" konnte nicht gespeichert werden.\n%2")
                               .arg(QDir::toNativeSeparators(Datei), Fehler));
    else
        FAnsage->Ansagen(QStringLiteral("Gespeichert: %1").arg(QFileInfo(Datei).fileName()));
}

void TBildFenster::DruckenClick()
{
    MerkActiveControl = FBild;
    if (!Plattform().DruckerVorhanden()) {
        Plattform().Information(QStringLiteral("Es ist kein Drucker installiert!"));
        SetActiveControl();
        return;
    }
    std::optional<QString> Gedruckt;
    // The picture is printed here only when AnderesDrucken returns false.
    if (!AnderesDrucken(Gedruckt)) {
        QPrinter Drucker(QPrinter::HighResolution);
        // Landscape is set before the print dialog is shown.
        Drucker.setPageOrientation(QPageLayout::Landscape);
        if (Plattform().DruckDialog(this, Drucker)) {
            Drucker.setDocName(windowTitle());
            // One page: the title and the period above the picture, black on white.
            QPainter Maler;
            bool OkS = Maler.begin(&Drucker);
            if (OkS) {
                const QRect Seite = Maler.viewport();
                Maler.setFont(Benutzerschrift().Font);
                // The title's height is measured at the printer's resolution, so the two-line gap
                // above the picture matches the printed font.
                const int Zeile = QFontMetrics(Benutzerschrift().Font, &Drucker).height();
                Maler.drawText(QRect(Seite.left(), Seite.top(), Seite.width(), Zeile), Qt::AlignLeft, Drucktitel());
                Malen(Maler, Seite.adjusted(0, 2 * Zeile, 0, 0), Qt::black, Qt::white);
                OkS = Maler.end();
            }
            // An error when painting could not begin or end, or when the printer reports one.
            if (!OkS || Drucker.printerState() == QPrinter::Error)
                Plattform().Fehler(Druckfehler());
            else
                Gedruckt = DruckBestaetigung(Drucker);
        }
    }
    SetActiveControl();
    if (Gedruckt)
        FAnsage->Ansagen(*Gedruckt);
}
