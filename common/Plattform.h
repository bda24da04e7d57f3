#pragma once
// The seam between the windows and their platform: message boxes, the beep and the entry
// sound, the common dialogs and the shell, and today's date, which it also answers as the
// data layer's clock. The program installs TQtPlattform; tests install a scripted fake.

#include "Uhr.h"

#include <QByteArray>
#include <QString>

class QPrinter;
class QWidget;
struct TSchriftart;

struct TDateiDialog {
    QString Titel;
    QString Filter;  // "Merovan-Dateien (*.MRV);;Alle Dateien (*.*)"
    QString StandardEndung;  // without the dot, e.g. "MRV"
    QString Ordner;  // initial folder
    QString Dateiname;  // initial file name
    bool UeberschreibenFragenS = true;
    int FilterIndex = 1;  // the filter entry shown first, from 1; after a save dialog the one chosen
};

// What ShellOeffnen returns, counted as the platform's shell counts: above 32 is success.
enum TShellErgebnis : int {
    ShellFehlgeschlagen = 0,
    ShellNichtGefunden = 2,
    ShellKeineZuordnung = 31,
    ShellErfolg = 42
};
inline bool ShellErfolgreich(int AErgebnis)
{
    return AErgebnis > 32;
}

class TPlattform : public TUhr {
public:
    enum class TAntwort { Ja, Nein, Abbrechen };

    virtual ~TPlattform() = default;

    // Yes/No, or Yes/No/Cancel when AbbrechenS; closing the box answers
    // Abbrechen (or Nein without a cancel button).
    virtual TAntwort Frage(const QString& AText, bool AbbrechenS) = 0;
    // A question whose two answers are named by AErster and AZweiter (where Ja and Nein would not
    // say which is which): Ja for the first, Nein for the second, Abbrechen for the cancel button
    // beside them or a closed box.
    virtual TAntwort Wahl(const QString& AText, const QString& AErster, const QString& AZweiter) = 0;
    virtual void Information(const QString& AText) = 0;
    virtual void Fehler(const QString& AText) = 0;

    virtual void Piep() = 0;
    // Plays a WAV file without waiting; a missing or unplayable file is ignored.
    virtual void WavAbspielen(const QString& ADatei) = 0;
    // Plays 16-bit mono PCM at ARate samples a second without waiting; a new call or TonStoppen
    // ends the one playing. TonLaeuft: still sounding (false where no sound device answers).
    virtual void TonAbspielen(const QByteArray& APcm, int ARate) = 0;
    virtual void TonStoppen() = 0;
    virtual bool TonLaeuft() = 0;
    // A message the program shows without moving the focus, also handed to the screen reader as
    // one to speak where the platform has a way for it (UI Automation's notification on Windows).
    virtual void Mitteilen(const QString& AText) = 0;

    // The chosen file, or empty when the user cancelled. A confirmed save dialog
    // keeps the chosen file and filter entry in ADialog, as the next one's start.
    virtual QString OeffnenDialog(QWidget* AParent, const TDateiDialog& ADialog) = 0;
    virtual QString SpeichernDialog(QWidget* AParent, TDateiDialog& ADialog) = 0;
    // The font with its colour; true when the user confirmed, ASchrift then holds the choice.
    virtual bool SchriftartDialog(QWidget* AParent, TSchriftart& ASchrift) = 0;
    // True when the user confirmed the print dialog for APrinter.
    virtual bool DruckDialog(QWidget* AParent, QPrinter& APrinter) = 0;
    virtual bool DruckerVorhanden() = 0;

    // Opens a link, mail link or document, or starts a program; one of the results above.
    virtual int ShellOeffnen(QWidget* AParent, const QString& ADatei, const QString& AParameter, const QString& AOrdner,
                             const QString& AVerb, int AAnzeige)
        = 0;
};

// The installed seam. Before anything is installed, a quiet fallback answers:
// the system's date, messages to standard error, every question answered Abbrechen.
TPlattform& Plattform();

// Installs APlattform, as the seam and as the clock, for as long as the guard lives and puts
// the former ones back.
class TPlattformEinsetzen {
public:
    explicit TPlattformEinsetzen(TPlattform& APlattform);
    ~TPlattformEinsetzen();
    TPlattformEinsetzen(const TPlattformEinsetzen&) = delete;
    TPlattformEinsetzen& operator=(const TPlattformEinsetzen&) = delete;

private:
    TPlattform* FVorher;
    TUhrEinsetzen FUhr;
};
