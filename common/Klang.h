#pragma once
// The beep, the entry sound and generated tones, each platform with its own player: QSoundEffect
// and QAudioSink where Qt Multimedia runs, PlaySoundW and MessageBeep on Windows.

#include <QByteArray>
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
    // Starts 16-bit mono PCM and returns at once, ending a tone still playing.
    void TonAbspielen(const QByteArray& APcm, int ARate);
    void TonStoppen();
    bool TonLaeuft() const;

private:
    struct TDaten;
    std::unique_ptr<TDaten> F;
};
