#pragma once
// A chart played left to right as tones through the platform's sound, in pieces of a few weeks:
// a piece is computed and handed on while the one before still sounds, so a lifetime's course
// starts at once and plays without a gap one hears. A day's profile is one piece.

#include "Tonfolge.h"
#include "Verlauf.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

class TWiedergabe : public QObject {
    Q_OBJECT

public:
    // The days a piece holds, and the sample rate of its tones.
    static constexpr int Stueck = 40;
    static constexpr int Rate = 22050;

    explicit TWiedergabe(QObject* AParent = nullptr);

    // The tones of steps AVon … ABis − 1.
    using TToene = std::function<std::vector<TTon>(int AVon, int ABis)>;

    // What to play: AAnzahl steps and their tones; a playing one stops.
    void setToene(int AAnzahl, TToene AToene);
    // The course to play, a tone a day; a playing one stops.
    void setVerlauf(std::shared_ptr<const TVerlauf> AVerlauf);
    // Plays the whole from its first step; nothing without steps.
    void Start();
    // Stops the sound; nothing when nothing plays.
    void Stopp();
    // From Start until the last piece has sounded or Stopp.
    bool Laeuft() const { return FNaechster >= 0; }

private:
    // Hands on the next piece once the one before has sounded; ends after the last.
    void Weiter();

    int FAnzahl = 0;
    TToene FToene;
    // The first step of the next piece; −1 when nothing plays.
    int FNaechster = -1;
    // Asks the platform whether the piece still sounds: the seam has no signal for its end.
    QTimer FUhr;
};
