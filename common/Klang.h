#pragma once
// The beep and the entry sound, each platform with its own player: QSoundEffect where Qt
// Multimedia runs, PlaySoundW and MessageBeep on Windows.

#include <QString>

#include <memory>

class TKlang {
public:
    TKlang();
    ~TKlang();
    TKlang(const TKlang&) = delete;
    TKlang& operator=(const TKlang&) = delete;

    void Piep();
    // Starts the WAV file and returns at once; a missing or unplayable file plays nothing.
    void WavAbspielen(const QString& ADatei);

private:
    struct TDaten;
    std::unique_ptr<TDaten> F;
};
