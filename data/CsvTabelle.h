#pragma once
// The days of a data set as a table for spreadsheets and for the doctor: every value exactly as
// the diary holds it, nothing rounded, nothing left out but what a save leaves out too.

#include <QByteArray>
#include <QString>

class TDaten;

// One cell as it stands, or in double quotes with its quotes doubled when it holds a semicolon,
// a quote, a carriage return or a line feed.
QString CsvFeld(const QString& AWert);

// The table in UTF-8 with byte order mark, cells parted by semicolons, rows ended by CR LF.
// First row "Datum;Eintrag;", the field names, "Kommentar". Then the days in list order, one row
// per entry: the date as dd.mm.yyyy, the entry's number from 1, one cell per field name (a line
// the entry lacks is empty; lines beyond the field names are left out, as the diary file leaves
// them out), and on the day's first row its comment. A day without entries has one row with its
// date and comment. The comment is written exactly as stored, line breaks and all.
QByteArray CsvTabelle(const TDaten& ADaten);

// Writes the table of ADaten to ADatei as safely as the diary is saved;
// false with the reason in AFehler when it cannot be written.
bool CsvSpeichern(const QString& ADatei, const TDaten& ADaten, QString* AFehler);
