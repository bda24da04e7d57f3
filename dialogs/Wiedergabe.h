#pragma once
// A course played left to right as tones through the platform's sound, in pieces of a few weeks:
// a piece is computed and handed on while the one before still sounds, so a lifetime's course
// starts at once and plays without a gap one hears.

#include "Verlauf.h"

#include <QObject>
#include <QTimer>

#include <memory>

class TWiedergabe : public QObject {
    Q_OBJECT

public:
    // The days a piece holds, and the sample rate of its tones.
    static constexpr int Stueck = 40;
    static constexpr int Rate = 22050;

    explicit TWiedergabe(QObject* AParent = nullptr);

    // The course to play; a playing one stops.
    void setVerlauf(std::shared_ptr<const TVerlauf> AVerlauf);
    // Plays the whole period from its first day; nothing for a course without days.
    void Start();
    // Stops the sound; nothing when nothing plays.
    void Stopp();
    // From Start until the last piece has sounded or Stopp.
    bool Laeuft() const { return FNaechster >= 0; }

private:
    // Hands on the next piece once the one before has sounded; ends after the last.
    void Weiter();

    std::shared_ptr<const TVerlauf> FVerlauf;
    // The first day of the next piece; −1 when nothing plays.
    int FNaechster = -1;
    // Asks the platform whether the piece still sounds: the seam has no signal for its end.
    QTimer FUhr;
};
