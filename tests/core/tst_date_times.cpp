/*
 * Checks the time helpers against fixed texts and a settable clock. Stored texts are read into a
 * Moment. That Moment becomes seconds since 2020-12-04T00:00:00Z, a whole-second time stamp
 * rounded half to even, a UTC stored form and a local display form, and record ids are built from
 * those seconds. Tests that need a time zone set TZ through LocalZone for their own scope. Tests
 * that fake the clock rely on cleanup to clear it after each test.
 */
#include "core/date_times.h"
#include "core/record_ids.h"
#include "core/talvo_clock.h"
#include "test_registry.h"

#include <QLocale>
#include <QTest>
#include <ctime>

namespace {


// Runs the test with the local time zone set to `zone` (POSIX form).
class LocalZone
{
public:
    // Saves the current TZ before overwriting it. tzset makes the C library reread TZ, so the new
    // zone applies to every conversion made while this object lives.
    explicit LocalZone(const char *zone)
        : old(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    // Restores the saved TZ and rereads it. A failing comparison that returns from the test early
    // still puts the zone back.
    ~LocalZone()
    {
        qputenv("TZ", old);
        tzset();
    }

private:
    QByteArray old;
};

} // namespace

class DateTimesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Fixes the default locale so that results depending on it do not vary with the machine
    // running the tests.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    // Clears any clock a test set, by passing an empty function after every test, so a fake
    // reading does not carry into the next test.
    void cleanup() { TalvoClock::setClock({}); }

    // Each row pairs a text with its seconds since the origin (2020-12-04T00:00:00Z is 0) and its
    // time-stamp text. The .5 rows round half to even: 0.5 gives 0, 1.5 gives 2, 2.5 gives 2 and
    // 3.5 gives 4. 2.500001 is past half and gives 3.
    void elapsedAndTimeStamp_data()
    {
        QTest::addColumn<QString>("when");
        QTest::addColumn<double>("elapsed");
        QTest::addColumn<QString>("stamp");
        QTest::newRow("one day") << "2020-12-05T00:00:00Z" << 86400.0 << "86400";
        QTest::newRow("origin") << "2020-12-04T00:00:00+00:00" << 0.0 << "0";
        QTest::newRow("half goes to even 0") << "2020-12-04T00:00:00.500000+00:00" << 0.5 << "0";
        QTest::newRow("half goes to even 2") << "2020-12-04T00:00:01.500000+00:00" << 1.5 << "2";
        QTest::newRow("2.5 gives 2") << "2020-12-04T00:00:02.500000+00:00" << 2.5 << "2";
        QTest::newRow("3.5 gives 4") << "2020-12-04T00:00:03.500000+00:00" << 3.5 << "4";
        QTest::newRow("just over half") << "2020-12-04T00:00:02.500001+00:00" << 2.500001 << "3";
        QTest::newRow("100 s") << "2020-12-04T00:01:40+00:00" << 100.0 << "100";
        // 01:00:10 at +01:00 is 00:00:10 UTC, so the offset is taken out before counting, which
        // gives 10 s.
        QTest::newRow("offset") << "2020-12-04T01:00:10+01:00" << 10.0 << "10";
    }

    void elapsedAndTimeStamp()
    {
        QFETCH(QString, when);
        QFETCH(double, elapsed);
        QFETCH(QString, stamp);
        // timeStampText is checked both on the parsed Moment and on the raw text, so the two
        // overloads must agree.
        const std::optional<Moment> moment = DateTimes::readStored(when);
        QVERIFY(moment);
        QCOMPARE(DateTimes::getTalvoDateTime(*moment), elapsed);
        QCOMPARE(DateTimes::timeStampText(*moment), stamp);
        QCOMPARE(DateTimes::timeStampText(when), stamp);
    }

    // An empty text gives an empty stamp, not the stamp of the origin.
    void emptyTextHasNoTimeStamp() { QCOMPARE(DateTimes::timeStampText(QString()), QString()); }

    void timeStampComparison_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("newer");
        // 100 counts as newer than 99 although "100" sorts before "99" as text, so stamps are
        // compared by value.
        QTest::newRow("as numbers, not as texts") << "100" << "99" << true;
        QTest::newRow("equal") << "100" << "100" << false;
        QTest::newRow("older") << "99" << "100" << false;
        // An empty stamp loses even to 0. A stamp that is not a number, such as x1, is not newer
        // even than 5.
        QTest::newRow("anything beats empty") << "0" << "" << true;
        QTest::newRow("malformed is oldest") << "x1" << "5" << false;
    }

    void timeStampComparison()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, newer);
        QCOMPARE(DateTimes::timeStampIsNewer(a, b), newer);
    }

    // In every row the stored form ends in +00:00. A fraction gets six digits (.25 becomes
    // .250000), a whole second gets none, and a text with no zone counts as UTC. A -05:30 offset
    // is added back, so 10:00 becomes 15:30.
    void storedText_data()
    {
        QTest::addColumn<QString>("when");
        QTest::addColumn<QString>("stored");
        QTest::newRow("fraction") << "2021-01-01T09:30:05.25Z" << "2021-01-01T09:30:05.250000+00:00";
        QTest::newRow("whole second") << "2021-01-01T09:30:05Z" << "2021-01-01T09:30:05+00:00";
        QTest::newRow("microsecond") << "2021-01-01T09:30:05.000001" << "2021-01-01T09:30:05.000001+00:00";
        QTest::newRow("to utc") << "2021-01-01T10:00:00.5-05:30" << "2021-01-01T15:30:00.500000+00:00";
        // A moment half a second before 1970 still prints as 23:59:59.500000, on the right side of
        // the second.
        QTest::newRow("before 1970") << "1969-12-31T23:59:59.5Z" << "1969-12-31T23:59:59.500000+00:00";
    }

    void storedText()
    {
        QFETCH(QString, when);
        QFETCH(QString, stored);
        QCOMPARE(DateTimes::storedText(*DateTimes::readStored(when)), stored);
    }

    // Each row sets TZ in POSIX form, where the sign is the reverse of the UTC offset: CET-1 is
    // UTC+1 and XYZ+3:30 is UTC-3:30. Midnight UTC on New Year's Day therefore shows as Friday
    // 01:00 in the first zone and Thursday 20:30 in the second.
    void displayText_data()
    {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QString>("when");
        QTest::addColumn<QString>("shown");
        const QString newYearEast = QStringLiteral("Fri,  01 Jan 2021 01:00:00 (UTC+0100)");
        QTest::newRow("offset form") << "CET-1" << "2021-01-01T00:00:00+00:00" << newYearEast;
        QTest::newRow("Z form") << "CET-1" << "2021-01-01T00:00:00Z" << newYearEast;
        QTest::newRow("no zone is utc") << "CET-1" << "2021-01-01T00:00:00" << newYearEast;
        // 01:00 at +01:00 is midnight UTC, so the moment decides what is shown, not the clock time
        // written in the text.
        QTest::newRow("local offset keeps its moment") << "CET-1" << "2021-01-01T01:00:00+01:00" << newYearEast;
        QTest::newRow("west with minutes") << "XYZ+3:30" << "2021-01-01T00:00:00Z"
                                           << QStringLiteral("Thu,  31 Dec 2020 20:30:00 (UTC-0330)");
    }

    void displayText()
    {
        QFETCH(QString, zone);
        QFETCH(QString, when);
        QFETCH(QString, shown);
        // LocalZone must still be alive when displayText runs. It is destroyed when this function
        // returns.
        LocalZone local(zone.toLatin1().constData());
        QCOMPARE(DateTimes::displayText(*DateTimes::readStored(when)), shown);
    }

    // Unlike readStored, fromIsoFormat refuses a text without a zone, a space in place of T,
    // letters in the date and an impossible day such as 30 February. It keeps the written offset
    // in offsetSeconds: -05:30 is -(5·3600 + 30·60) = -19800.
    void fromIsoFormat_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("offset");
        QTest::newRow("negative offset and half second")
            << "2021-01-01T10:00:00.5-05:30" << true << "2021-01-01T15:30:00.500000+00:00" << -(5 * 3600 + 30 * 60);
        QTest::newRow("no fraction") << "2021-01-01T10:00:00Z" << true << "2021-01-01T10:00:00+00:00" << 0;
        QTest::newRow("positive offset") << "2021-01-01T10:00:00+02:00" << true << "2021-01-01T08:00:00+00:00" << 7200;
        QTest::newRow("no zone") << "2021-01-01T10:00:00" << false << "" << 0;
        QTest::newRow("no T") << "2021-01-01 10:00:00Z" << false << "" << 0;
        QTest::newRow("not numeric") << "2021-0a-01T10:00:00Z" << false << "" << 0;
        QTest::newRow("bad day") << "2021-02-30T10:00:00Z" << false << "" << 0;
    }

    void fromIsoFormat()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(QString, stored);
        QFETCH(int, offset);
        const std::optional<Moment> moment = DateTimes::fromIsoFormat(text);
        // Whether a Moment came back must match the row's validity. The stored form and offset are
        // compared only when one did.
        QCOMPARE(bool(moment), valid);
        if (moment) {
            QCOMPARE(DateTimes::storedText(*moment), stored);
            QCOMPARE(moment->offsetSeconds, offset);
        }
    }

    // In CET-1 a QDateTime marked local at midnight comes out at 01:00, so its clock time is read
    // as UTC. 03:00 at +03:00 is midnight UTC and also becomes 01:00.
    void toLocalDateTime()
    {
        LocalZone local("CET-1");
        const QDateTime naive(QDate(2021, 1, 1), QTime(0, 0), Qt::LocalTime);
        QCOMPARE(DateTimes::to_local_datetime(naive).time(), QTime(1, 0));
        const QDateTime zoned(QDate(2021, 1, 1), QTime(3, 0), Qt::OffsetFromUTC, 3 * 3600);
        QCOMPARE(DateTimes::to_local_datetime(zoned).time(), QTime(1, 0));
    }

    // The id is the decimal digits of the seconds without the point, with trailing zeros dropped
    // but one fractional digit kept. So 7.25 gives 725, 7.0 gives 70, 12345678.5 gives 123456785
    // and 120000000.0 gives 1200000000.
    void idDigits_data()
    {
        QTest::addColumn<double>("elapsed");
        QTest::addColumn<qint64>("id");
        QTest::newRow("7.25") << 7.25 << qint64(725);
        QTest::newRow("whole seconds keep .0") << 7.0 << qint64(70);
        QTest::newRow("six digits") << 12345678.123456 << qint64(12345678123456);
        QTest::newRow("trailing zeros dropped") << 12345678.5 << qint64(123456785);
        QTest::newRow("large whole") << 120000000.0 << qint64(1200000000);
    }

    void idDigits()
    {
        QFETCH(double, elapsed);
        QFETCH(qint64, id);
        QCOMPARE(RecordIds::idFromElapsed(elapsed), id);
    }

    void newIdsComeFromTheClockAndNeverRepeat()
    {
        // The clock stands still for two readings each time, then moves 250 ms.
        qint64 reading = 0;
        // 1500000 units of kOriginUsec make 1.5 s in the last test, so these are microseconds and
        // start is 7 s after the origin.
        const qint64 start = DateTimes::kOriginUsec + 7 * 1000000;
        // Integer division by 3 gives readings 0 to 2 the time 7.0 s, readings 3 to 5 the time
        // 7.25 s and readings 6 to 8 the time 7.5 s.
        TalvoClock::setClock([&] { return start + (reading++ / 3) * 250000; });
        RecordIds ids;
        const qint64 first = ids.getNewId();
        QCOMPARE(first, qint64(725)); // waited past 7.0 s, the value at the first call
        const qint64 second = ids.getNewId();
        QVERIFY(second != first);
        // 75 means 7.5 s. The second id comes from a later reading than the first one at 7.25 s,
        // so the two cannot be equal.
        QCOMPARE(second, qint64(75));
    }

    // Each temporary id is one n longer than the one before. clearTempIds starts the count again
    // from a single n.
    void tempIds()
    {
        RecordIds ids;
        QCOMPARE(ids.getTempId(), QStringLiteral("n"));
        QCOMPARE(ids.getTempId(), QStringLiteral("nn"));
        QCOMPARE(ids.getTempId(), QStringLiteral("nnn"));
        ids.clearTempIds();
        QCOMPARE(ids.getTempId(), QStringLiteral("n"));
    }

    void momentNowReadsTheSettableClock()
    {
        // 1500000 µs after the origin is 1.5 s. The stored text carries .500000, and the stamp
        // rounds half to even up to 2.
        TalvoClock::setClock([] { return DateTimes::kOriginUsec + 1500000; });
        QCOMPARE(DateTimes::storedText(Moment::now()), QStringLiteral("2020-12-04T00:00:01.500000+00:00"));
        QCOMPARE(DateTimes::timeStampText(Moment::now()), QStringLiteral("2"));
    }
};

TALVO_TEST(DateTimesTest)
#include "tst_date_times.moc"
