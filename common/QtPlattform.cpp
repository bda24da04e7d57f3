/*
 * Implements TPlattform with Qt. Message boxes are relabelled in German and open over the active
 * modal or active window. File dialogs are built from a TDateiDialog and, after a save, written
 * back into it. The font dialog is followed by the program's own colour list. Sound, screen-reader
 * and shell calls are handed on to TKlang, the free Mitteilen and the free ShellOeffnen. Every
 * dialog is shown through ModalZeigen, whose result decides the answer.
 */
#include "QtPlattform.h"

#include "LuUtils.h"
#include "LuUtilsGui.h"
#include "LuZugang.h"
#include "Mitteilung.h"
#include "Schriftfarbe.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDate>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QUrl>
#include <optional>

namespace {

// The window a box opens over: the modal dialog being shown if any, else the active window; both
// can be null, and the box then has no parent.
QWidget* Besitzer()
{
    QWidget* W = QApplication::activeModalWidget();
    return W ? W : QApplication::activeWindow();
}

// Yes and No get keyboard accelerators (&Ja, &Nein); Cancel and OK get none. AStandard becomes the
// default button, and the pressed standard button is returned.
QMessageBox::StandardButton Meldung(QMessageBox::Icon AIcon, const QString& AText,
                                    QMessageBox::StandardButtons AKnoepfe, QMessageBox::StandardButton AStandard)
{
    QMessageBox Box(AIcon, ProgrammTitel, AText, AKnoepfe, Besitzer());
    if (auto* K = Box.button(QMessageBox::Yes))
        K->setText(QStringLiteral("&Ja"));
    if (auto* K = Box.button(QMessageBox::No))
        K->setText(QStringLiteral("&Nein"));
    if (auto* K = Box.button(QMessageBox::Cancel))
        K->setText(QStringLiteral("Abbrechen"));
    if (auto* K = Box.button(QMessageBox::Ok))
        K->setText(QStringLiteral("OK"));
    Box.setDefaultButton(AStandard);
    return QMessageBox::StandardButton(ModalZeigen(Box));
}

// The extension of a filter entry "Name (*.EXT)", or AStandard when it has none of its own.
QString FilterEndung(const QString& AFilter, const QString& AStandard)
{
    // For "Merovan-Dateien (*.MRV)" the capture is "MRV"; for "Alle Dateien (*.*)" \w+ cannot
    // match the star, so AStandard is returned.
    const QRegularExpressionMatch M = QRegularExpression(QStringLiteral("\\(\\*\\.(\\w+)")).match(AFilter);
    return M.hasMatch() ? M.captured(1) : AStandard;
}

// A folder's name typed into the name box and Enter open that folder, as in the platform's own
// dialogs. Qt's adds the default extension first, unless the name is a folder of the working
// directory rather than its own: "Sicherungen" and Enter said "Sicherungen.MRV" was not found, and
// in a save dialog wrote a file of that name.
class TDateiFenster : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    void accept() override
    {
        // fileNameEdit is the object name of the name box in Qt's widget-based dialog; where no
        // such child is found, or it is empty, the usual accept runs.
        if (auto* Eingabe = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            Eingabe && !Eingabe->text().isEmpty()) {
            // The typed text is resolved against the folder shown, not the working directory; an
            // absolute path stays as typed. In C:/Daten, typing Sicherungen checks
            // C:/Daten/Sicherungen.
            const QFileInfo Ordner(directory().absoluteFilePath(Eingabe->text()));
            if (Ordner.isDir()) {
                // Opens the folder and empties the box, then returns without accepting, so the
                // dialog stays open.
                setDirectory(Ordner.absoluteFilePath());
                Eingabe->clear();
                return;
            }
        }
        QFileDialog::accept();
    }
};

QFileDialog* DateiDialog(QWidget* AParent, const TDateiDialog& ADialog, QFileDialog::AcceptMode AModus)
{
    // The caller owns and deletes the dialog; D is also the context object of the connection
    // below, so the lambda cannot outlive it.
    auto* D = new TDateiFenster(AParent, ADialog.Titel, ADialog.Ordner, ADialog.Filter);
    D->setAcceptMode(AModus);
    D->setFileMode(AModus == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    D->setOption(QFileDialog::DontConfirmOverwrite, !ADialog.UeberschreibenFragenS);
    const QStringList Filter = D->nameFilters();
    // FilterIndex counts from 1, so 2 selects the second entry; an index out of range leaves Qt's
    // own first selection.
    if (ADialog.FilterIndex >= 1 && ADialog.FilterIndex <= Filter.size())
        D->selectNameFilter(Filter.at(ADialog.FilterIndex - 1));
    // A name typed without extension gets the one of the chosen format.
    D->setDefaultSuffix(FilterEndung(D->selectedNameFilter(), ADialog.StandardEndung));
    // Switching the filter switches the default suffix; choosing "Alle Dateien (*.*)" falls back
    // to StandardEndung.
    QObject::connect(D, &QFileDialog::filterSelected, D,
                     [D, Standard = ADialog.StandardEndung](const QString& AFilter) {
                         D->setDefaultSuffix(FilterEndung(AFilter, Standard));
                     });
    if (!ADialog.Dateiname.isEmpty())
        D->selectFile(ADialog.Dateiname);
    return D;
}

QString DateiWahl(QWidget* AParent, TDateiDialog& ADialog, QFileDialog::AcceptMode AModus)
{
    // The unique_ptr deletes the dialog on every return; a null AParent gets Besitzer() instead.
    std::unique_ptr<QFileDialog> D(DateiDialog(AParent ? AParent : Besitzer(), ADialog, AModus));
    // Cancelling, or accepting with no file selected, returns empty and leaves ADialog unchanged.
    if (ModalZeigen(*D) != QDialog::Accepted || D->selectedFiles().isEmpty())
        return {};
    const QString Datei = QDir::toNativeSeparators(D->selectedFiles().constFirst());
    // Only a save writes back, so the next save dialog starts from this file and filter.
    if (AModus == QFileDialog::AcceptSave) {
        ADialog.Dateiname = Datei;
        // indexOf gives -1 for a filter not in the list, which stores 0, and the next dialog then
        // keeps Qt's default; the entry at index 1 stores 2.
        ADialog.FilterIndex = int(D->nameFilters().indexOf(D->selectedNameFilter())) + 1;
    }
    return Datei;
}

}

TQtPlattform::TQtPlattform() = default;

TQtPlattform::~TQtPlattform() = default;

TPlattform::TAntwort TQtPlattform::Frage(const QString& AText, bool AbbrechenS)
{
    const auto Knoepfe
        = AbbrechenS ? QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel : QMessageBox::Yes | QMessageBox::No;
    // Yes is the default button. Escape or closing the box returns neither Yes nor No, which maps
    // to Abbrechen, or to Nein when there is no cancel button.
    switch (Meldung(QMessageBox::Question, AText, Knoepfe, QMessageBox::Yes)) {
    case QMessageBox::Yes:
        return TAntwort::Ja;
    case QMessageBox::No:
        return TAntwort::Nein;
    default:
        return AbbrechenS ? TAntwort::Abbrechen : TAntwort::Nein;
    }
}

// With its own buttons the answer comes from clickedButton, not the return value. Escape clicks
// Abbrechen; any close that matches neither named button also gives Abbrechen.
TPlattform::TAntwort TQtPlattform::Wahl(const QString& AText, const QString& AErster, const QString& AZweiter)
{
    QMessageBox Box(QMessageBox::Question, ProgrammTitel, AText, QMessageBox::NoButton, Besitzer());
    QPushButton* Erster = Box.addButton(AErster, QMessageBox::YesRole);
    QPushButton* Zweiter = Box.addButton(AZweiter, QMessageBox::NoRole);
    QPushButton* Abbrechen = Box.addButton(QStringLiteral("Abbrechen"), QMessageBox::RejectRole);
    Box.setDefaultButton(Erster);
    Box.setEscapeButton(Abbrechen);
    ModalZeigen(Box);
    if (Box.clickedButton() == Erster)
        return TAntwort::Ja;
    if (Box.clickedButton() == Zweiter)
        return TAntwort::Nein;
    return TAntwort::Abbrechen;
}

void TQtPlattform::Information(const QString& AText)
{
    Meldung(QMessageBox::Information, AText, QMessageBox::Ok, QMessageBox::Ok);
}

void TQtPlattform::Fehler(const QString& AText)
{
    Meldung(QMessageBox::Critical, AText, QMessageBox::Ok, QMessageBox::Ok);
}

void TQtPlattform::Piep()
{
    FKlang.Piep();
}

void TQtPlattform::WavAbspielen(const QString& ADatei)
{
    FKlang.WavAbspielen(ADatei);
}

void TQtPlattform::TonAbspielen(const QByteArray& APcm, int ARate)
{
    FKlang.TonAbspielen(APcm, ARate);
}

void TQtPlattform::TonStoppen()
{
    FKlang.TonStoppen();
}

bool TQtPlattform::TonLaeuft()
{
    return FKlang.TonLaeuft();
}

// The qualified call in the body reaches the free Mitteilen, not this member; Besitzer() supplies
// the window whose native handle carries the notification.
void TQtPlattform::Mitteilen(const QString& AText)
{
    ::Mitteilen(Besitzer(), AText);
}

int TQtPlattform::Heute()
{
    // Converts the system's current date with DatumZuTag into the number Heute returns.
    return DatumZuTag(QDate::currentDate());
}

QString TQtPlattform::OeffnenDialog(QWidget* AParent, const TDateiDialog& ADialog)
{
    // A copy, because DateiWahl writes back into its argument, and an open dialog must leave the
    // caller's settings alone.
    TDateiDialog Kopie = ADialog;
    return DateiWahl(AParent, Kopie, QFileDialog::AcceptOpen);
}

QString TQtPlattform::SpeichernDialog(QWidget* AParent, TDateiDialog& ADialog)
{
    return DateiWahl(AParent, ADialog, QFileDialog::AcceptSave);
}

bool TQtPlattform::SchriftartDialog(QWidget* AParent, TSchriftart& ASchrift)
{
    QWidget* Eltern = AParent ? AParent : Besitzer();
    // Made unheard: Qt's dialog fills its lists and tells each first line as the focus.
    std::optional<TZugangStumm> Stumm(std::in_place);
    QFontDialog D(ASchrift.Font, Eltern);
    // Reset right after the constructor, so only the filling of the lists is silenced, not what
    // the dialog says once shown.
    Stumm.reset();
    // These work on the children the constructor created, so they must come after it.
    ListenBenennen(&D);
    KuerzelEindeutig(&D);
    for (QAbstractItemView* Liste : D.findChildren<QAbstractItemView*>(Qt::FindDirectChildrenOnly))
        ZeileNurImFokus(Liste);
    // Cancelling the font dialog returns before the colour list and leaves ASchrift untouched.
    if (ModalZeigen(D) != QDialog::Accepted)
        return false;
    // Qt's font dialog has no colour: the same flow goes on with the colour, as a list of names.
    TSchriftart Neu = ASchrift;
    Neu.Font = D.selectedFont();
    if (!SchriftfarbeWaehlen(Eltern, Neu))
        return false;
    // ASchrift changes only when both dialogs were confirmed; cancelling the colour list discards
    // the chosen font too.
    ASchrift = Neu;
    return true;
}

bool TQtPlattform::DruckDialog(QWidget* AParent, QPrinter& APrinter)
{
    QPrintDialog D(&APrinter, AParent ? AParent : Besitzer());
    return ModalZeigen(D) == QDialog::Accepted;
}

bool TQtPlattform::DruckerVorhanden()
{
    // True as soon as the system names any printer.
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

int TQtPlattform::ShellOeffnen(QWidget* AParent, const QString& ADatei, const QString& AParameter,
                               const QString& AOrdner, const QString& AVerb, int AAnzeige)
{
    // Forwards to the free ShellOeffnen, whose result follows TShellErgebnis.
    return ::ShellOeffnen(AParent, ADatei, AParameter, AOrdner, AVerb, AAnzeige);
}
