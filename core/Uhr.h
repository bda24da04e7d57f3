#pragma once
// What the data layer asks of its platform: today's date. The program's platform seam
// (common/Plattform.h) answers it too; tests of the data layer install a fake clock.

class TUhr {
public:
    virtual ~TUhr() = default;
    // Today as a day number.
    virtual int Heute() = 0;
};

// The installed clock. Before anything is installed, the system's date.
TUhr& Uhr();

// Installs AUhr for as long as the guard lives and puts the former one back.
class TUhrEinsetzen {
public:
    explicit TUhrEinsetzen(TUhr& AUhr);
    ~TUhrEinsetzen();
    TUhrEinsetzen(const TUhrEinsetzen&) = delete;
    TUhrEinsetzen& operator=(const TUhrEinsetzen&) = delete;

private:
    TUhr* FVorher;
};
