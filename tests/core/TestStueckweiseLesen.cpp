#include "Dateizugriff.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <sys/stat.h>
#endif

using namespace Qt::StringLiterals;

class TestStueckweiseLesen : public QObject {
    Q_OBJECT

    QTemporaryDir FOrdner;

    QString Datei(const QString& AName, const QByteArray& AInhalt)
    {
        const QString Pfad = FOrdner.filePath(AName);
        QFile F(Pfad);
        if (!F.open(QIODevice::WriteOnly) || F.write(AInhalt) != AInhalt.size())
            return {};
        return Pfad;
    }

private Q_SLOTS:
    // The pieces, each at most as large as asked and with the size of the whole file, make up the file.
    void Stuecke_data()
    {
        QTest::addColumn<QByteArray>("Inhalt");
        QTest::addColumn<qsizetype>("Stueck");
        QTest::addColumn<QList<qsizetype>>("Groessen");
        QTest::newRow("Rest am Ende") << QByteArray("0123456789") << qsizetype(3) << QList<qsizetype>{3, 3, 3, 1};
        QTest::newRow("genau aufgeteilt") << QByteArray("012345") << qsizetype(2) << QList<qsizetype>{2, 2, 2};
        QTest::newRow("ein Stück") << QByteArray("0123") << qsizetype(1 << 20) << QList<qsizetype>{4};
        QTest::newRow("leer") << QByteArray() << qsizetype(4) << QList<qsizetype>{};
    }
    void Stuecke()
    {
        QFETCH(QByteArray, Inhalt);
        QFETCH(qsizetype, Stueck);
        QFETCH(QList<qsizetype>, Groessen);
        const QString Pfad = Datei(u"stuecke.csv"_s, Inhalt);
        QVERIFY(!Pfad.isEmpty());
        QByteArray Gelesen;
        QList<qsizetype> Gesehen;
        QString Fehler;
        QVERIFY(DateiStueckweiseLesen(
            Pfad,
            [&](QByteArrayView AStueck, qint64 AGroesse) {
                Gelesen += AStueck;
                Gesehen << AStueck.size();
                return AGroesse == Inhalt.size();
            },
            &Fehler, HoechsteDateigroesse, ZuGrossText, Stueck));
        QCOMPARE(Gesehen, Groessen);
        QCOMPARE(Gelesen, Inhalt);
        QCOMPARE(Fehler, QString());
    }

    // Pieces the reader keeps stay as they were read while reading goes on; and a file read
    // whole comes as it is, a piece size above its own included.
    void Genommen()
    {
        const QByteArray Inhalt("0123456789");
        const QString Pfad = Datei(u"genommen.csv"_s, Inhalt);
        QList<QByteArray> Stuecke;
        QVERIFY(DateiStueckweiseLesen(
            Pfad,
            [&Stuecke](QByteArray& AStueck, qint64) {
                Stuecke << std::move(AStueck);
                return true;
            },
            nullptr, HoechsteDateigroesse, ZuGrossText, 4));
        QCOMPARE(Stuecke, (QList<QByteArray>{"0123", "4567", "89"}));

        for (const qint64 Grenze : {qint64(Inhalt.size()), HoechsteDateigroesse}) {
            QByteArray Gelesen;
            QVERIFY(DateiEinlesen(Pfad, Gelesen, nullptr, Grenze));
            QCOMPARE(Gelesen, Inhalt);
        }
    }

#ifdef Q_OS_LINUX
    // A file that reports no size is read whole all the same, and not a byte at a time.
    void OhneGroesse()
    {
        QList<qsizetype> Groessen;
        QByteArray Gelesen;
        QVERIFY(DateiStueckweiseLesen(
            u"/proc/self/status"_s,
            [&](QByteArrayView AStueck, qint64 AGroesse) {
                Groessen << AStueck.size();
                Gelesen += AStueck;
                return AGroesse == 0;
            },
            nullptr));
        QVERIFY(Gelesen.startsWith("Name:"));
        QVERIFY(Gelesen.endsWith('\n'));
        QCOMPARE(Groessen.first(), Gelesen.size());
    }
#endif

    // A piece refused stops the reading: no further piece, false, and the caller's reason stays.
    void Abbruch()
    {
        const QString Pfad = Datei(u"abbruch.csv"_s, "0123456789");
        int Aufrufe = 0;
        QString Fehler = u"vom Leser"_s;
        QVERIFY(!DateiStueckweiseLesen(
            Pfad,
            [&](QByteArrayView, qint64) {
                ++Aufrufe;
                return false;
            },
            &Fehler, HoechsteDateigroesse, ZuGrossText, 4));
        QCOMPARE(Aufrufe, 1);
        QCOMPARE(Fehler, u"vom Leser"_s);
    }

    // What is no file to read is refused with its reason before a single byte is handed on, and at
    // once: a named pipe (its open would wait for a writer), a device without end, a file above the
    // limit; one exactly at the limit is read.
    void Verweigert_data()
    {
        QTest::addColumn<QString>("Art");
        QTest::addColumn<QString>("Grund");  // empty: read
        QTest::newRow("fehlt") << "fehlt" << SystemfehlerText(ENOENT);
        QTest::newRow("Ordner") << "ordner" << SystemfehlerText(EISDIR);
        QTest::newRow("Pipe") << "fifo" << KeineDateiText;
        QTest::newRow("Gerät") << "geraet" << KeineDateiText;
        QTest::newRow("über der Grenze") << "gross" << u"zu groß"_s;
        QTest::newRow("an der Grenze") << "grenze" << QString();
    }
    void Verweigert()
    {
        QFETCH(QString, Art);
        QFETCH(QString, Grund);
        constexpr qint64 Grenze = 4096;
        QString Pfad;
#ifdef Q_OS_WIN
        // A named pipe waiting for its client, whose open would succeed; NUL, the device without content.
        struct TPipe {
            HANDLE H = INVALID_HANDLE_VALUE;
            ~TPipe()
            {
                if (H != INVALID_HANDLE_VALUE)
                    CloseHandle(H);
            }
        } Pipe;
#endif
        if (Art == u"fehlt") {
            Pfad = FOrdner.filePath(u"fehlt.csv"_s);
        } else if (Art == u"ordner") {
            Pfad = FOrdner.path();
        } else if (Art == u"fifo") {
#ifdef Q_OS_WIN
            Pfad = u"\\\\.\\pipe\\merovan-stueckweise-%1"_s.arg(GetCurrentProcessId());
            Pipe.H = CreateNamedPipeW(reinterpret_cast<const wchar_t*>(Pfad.utf16()), PIPE_ACCESS_DUPLEX,
                                      PIPE_TYPE_BYTE | PIPE_WAIT, PIPE_UNLIMITED_INSTANCES, 4096, 4096, 0, nullptr);
            QVERIFY(Pipe.H != INVALID_HANDLE_VALUE);
#else
            Pfad = FOrdner.filePath(u"pipe.csv"_s);
            QVERIFY(::mkfifo(QFile::encodeName(Pfad).constData(), 0600) == 0);
#endif
        } else if (Art == u"geraet") {
#ifdef Q_OS_WIN
            Pfad = u"NUL"_s;
#else
            Pfad = u"/dev/zero"_s;
#endif
        } else {
            Pfad = Datei(Art + u".csv"_s, "x");
            QVERIFY(QFile::resize(Pfad, Art == u"gross" ? Grenze + 1 : Grenze));
        }
        qint64 Gelesen = 0;
        QString Fehler;
        const bool OkS = DateiStueckweiseLesen(
            Pfad,
            [&Gelesen](QByteArrayView AStueck, qint64) {
                Gelesen += AStueck.size();
                return true;
            },
            &Fehler, Grenze, u"zu groß"_s, 1000);
        QCOMPARE(OkS, Grund.isEmpty());
        QCOMPARE(Fehler, Grund);
        QCOMPARE(Gelesen, Grund.isEmpty() ? Grenze : 0);
    }
};

QTEST_GUILESS_MAIN(TestStueckweiseLesen)
#include "TestStueckweiseLesen.moc"
