/*
 * Declares TQtPlattform, the seam the running program installs with TPlattformEinsetzen. Each
 * override answers one pure virtual of TPlattform, and the sound calls go through the single
 * TKlang member.
 */
#pragma once
// The seam as the program uses it: Qt's message boxes with German buttons,
// the platform's beep and sound player, Qt's file, font and print dialogs.

#include "Plattform.h"

#include "Klang.h"

// Final: tests do not derive from it but install their own TPlattform.
class TQtPlattform final : public TPlattform {
public:
    TQtPlattform();
    ~TQtPlattform() override;

    TAntwort Frage(const QString& AText, bool AbbrechenS) override;
    TAntwort Wahl(const QString& AText, const QString& AErster, const QString& AZweiter) override;
    void Information(const QString& AText) override;
    void Fehler(const QString& AText) override;
    void Piep() override;
    void WavAbspielen(const QString& ADatei) override;
    void TonAbspielen(const QByteArray& APcm, int ARate) override;
    void TonStoppen() override;
    bool TonLaeuft() override;
    void Mitteilen(const QString& AText) override;
    int Heute() override;
    QString OeffnenDialog(QWidget* AParent, const TDateiDialog& ADialog) override;
    QString SpeichernDialog(QWidget* AParent, TDateiDialog& ADialog) override;
    bool SchriftartDialog(QWidget* AParent, TSchriftart& ASchrift) override;
    bool DruckDialog(QWidget* AParent, QPrinter& APrinter) override;
    bool DruckerVorhanden() override;
    int ShellOeffnen(QWidget* AParent, const QString& ADatei, const QString& AParameter, const QString& AOrdner,
                     const QString& AVerb, int AAnzeige) override;

private:
    // Lives as long as the seam, so a tone started by TonAbspielen can later be stopped or queried
    // through the same instance.
    TKlang FKlang;
};
