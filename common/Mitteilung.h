#pragma once
// A message without a focus change, handed to the platform's screen reader interface where it
// has one for it: UI Automation's notification event on Windows. Elsewhere the program's
// TAnsage is the whole route (Orca speaks a shown Notification widget), and this does nothing.

#include <QString>

class QWidget;

// AFenster: the window the message belongs to; none, or one without a native window, sends nothing.
void Mitteilen(QWidget* AFenster, const QString& AText);
