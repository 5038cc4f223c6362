// Checks the compiled lunar month table against the sky: a lunar month begins on the day of
// the new moon, and a leap month is a month in which the sun reaches no principal term (a
// multiple of 30 degrees of longitude). The table reckons days in the time of 120 degrees east
// before 1912 and in Korean standard time (135 degrees east) since. New moons and terms are
// computed with the series of Meeus, Astronomical Algorithms (chapters 25 and 49), good to about
// a minute, so instants within a margin of midnight are not judged. The reckoning before 1912
// used older theories of the moon that put a few new moons some minutes to the other side of
// midnight, so the margin is wider there.
#include "shell/LunarMonthTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr double kMinutesPerDay = 24 * 60;
constexpr double kUnixEpochJulianDay = 2440587.5;

double Radians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

// Days since 1 January 1970 of a Gregorian date.
long DaysFromCivil(int year, int month, int day)
{
    year -= month <= 2 ? 1 : 0;
    const long era = (year >= 0 ? year : year - 399) / 400;
    const long yearOfEra = year - era * 400;
    const long dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

int YearOfDay(long day)
{
    // Good enough to choose the time zone: the year of 1 January on or before the day.
    int year = static_cast<int>(1970 + day / 365.2425);
    while (DaysFromCivil(year, 1, 1) > day) {
        --year;
    }
    while (DaysFromCivil(year + 1, 1, 1) <= day) {
        ++year;
    }
    return year;
}

double ZoneHours(int year)
{
    return year < 1912 ? 8.0 : 9.0;
}

double MarginDays(int year)
{
    return (year < 1912 ? 15.0 : 3.0) / kMinutesPerDay;
}

// Terrestrial time less universal time, in days: seconds at a few years, linear between.
double DeltaTDays(double julianDay)
{
    struct Point
    {
        double year;
        double seconds;
    };
    static const Point points[] = {{1840, 6},  {1870, 1},  {1900, -3}, {1920, 21}, {1940, 24},
                                   {1960, 33}, {1980, 51}, {2000, 64}, {2020, 69}, {2045, 80}};
    const double year = 2000.0 + (julianDay - 2451545.0) / 365.2425;
    for (std::size_t i = 1; i < std::size(points); ++i) {
        if (year <= points[i].year || i + 1 == std::size(points)) {
            const double share = (year - points[i - 1].year) / (points[i].year - points[i - 1].year);
            return (points[i - 1].seconds + share * (points[i].seconds - points[i - 1].seconds)) / 86400.0;
        }
    }
    return 0;
}

// The instant of the k-th new moon counted from that of 6 January 2000, as a Julian day of
// terrestrial time.
double NewMoon(int k)
{
    const double t = k / 1236.85;
    double jde = 2451550.09766 + 29.530588861 * k + 0.00015437 * t * t - 0.000000150 * t * t * t +
                 0.00000000073 * t * t * t * t;
    const double e = 1 - 0.002516 * t - 0.0000074 * t * t;
    const double m = Radians(2.5534 + 29.10535670 * k - 0.0000014 * t * t - 0.00000011 * t * t * t);
    const double mp = Radians(201.5643 + 385.81693528 * k + 0.0107582 * t * t + 0.00001238 * t * t * t -
                              0.000000058 * t * t * t * t);
    const double f = Radians(160.7108 + 390.67050284 * k - 0.0016118 * t * t - 0.00000227 * t * t * t +
                             0.000000011 * t * t * t * t);
    const double omega = Radians(124.7746 - 1.56375588 * k + 0.0020672 * t * t + 0.00000215 * t * t * t);
    jde += -0.40720 * std::sin(mp) + 0.17241 * e * std::sin(m) + 0.01608 * std::sin(2 * mp) +
           0.01039 * std::sin(2 * f) + 0.00739 * e * std::sin(mp - m) - 0.00514 * e * std::sin(mp + m) +
           0.00208 * e * e * std::sin(2 * m) - 0.00111 * std::sin(mp - 2 * f) -
           0.00057 * std::sin(mp + 2 * f) + 0.00056 * e * std::sin(2 * mp + m) - 0.00042 * std::sin(3 * mp) +
           0.00042 * e * std::sin(m + 2 * f) + 0.00038 * e * std::sin(m - 2 * f) -
           0.00024 * e * std::sin(2 * mp - m) - 0.00017 * std::sin(omega) - 0.00007 * std::sin(mp + 2 * m) +
           0.00004 * std::sin(2 * mp - 2 * f) + 0.00004 * std::sin(3 * m) +
           0.00003 * std::sin(mp + m - 2 * f) + 0.00003 * std::sin(2 * mp + 2 * f) -
           0.00003 * std::sin(mp + m + 2 * f) + 0.00003 * std::sin(mp - m + 2 * f) -
           0.00002 * std::sin(mp - m - 2 * f) - 0.00002 * std::sin(3 * mp + m) + 0.00002 * std::sin(4 * mp);
    const double arguments[14] = {
        299.77 + 0.107408 * k - 0.009173 * t * t,
        251.88 + 0.016321 * k,
        251.83 + 26.651886 * k,
        349.42 + 36.412478 * k,
        84.66 + 18.206239 * k,
        141.74 + 53.303771 * k,
        207.14 + 2.453732 * k,
        154.84 + 7.306860 * k,
        34.52 + 27.261239 * k,
        207.19 + 0.121824 * k,
        291.34 + 1.844379 * k,
        161.72 + 24.198154 * k,
        239.56 + 25.513099 * k,
        331.55 + 3.592518 * k,
    };
    const double coefficients[14] = {325, 165, 164, 126, 110, 62, 60, 56, 47, 42, 40, 37, 35, 23};
    for (int i = 0; i < 14; ++i) {
        jde += coefficients[i] * 1e-6 * std::sin(Radians(arguments[i]));
    }
    return jde;
}

// The sun's apparent longitude in degrees at a Julian day of terrestrial time.
double SunLongitude(double julianDay)
{
    const double t = (julianDay - 2451545.0) / 36525;
    const double meanLongitude = 280.46646 + 36000.76983 * t + 0.0003032 * t * t;
    const double anomaly = Radians(357.52911 + 35999.05029 * t - 0.0001537 * t * t);
    const double center = (1.914602 - 0.004817 * t - 0.000014 * t * t) * std::sin(anomaly) +
                          (0.019993 - 0.000101 * t) * std::sin(2 * anomaly) +
                          0.000289 * std::sin(3 * anomaly);
    const double omega = Radians(125.04 - 1934.136 * t);
    const double longitude = meanLongitude + center - 0.00569 - 0.00478 * std::sin(omega);
    return std::fmod(std::fmod(longitude, 360.0) + 360.0, 360.0);
}

struct LunarMonth
{
    int year;
    int month;
    bool leap;
    long firstDay; // days since 1 January 1970
};

// Every month of the table, from the lunar year 1841 (day 1 = 23 January 1841), and the day
// after the last.
std::vector<LunarMonth> ListMonths(long& endDay)
{
    std::vector<LunarMonth> months;
    long day = DaysFromCivil(1841, 1, 23);
    for (int row = 0; row < kLunarYearCount; ++row) {
        for (int m = 0; m < kLunarMonthsPerYear; ++m) {
            const BYTE code = g_lunarMonthCodes[row][m];
            months.push_back({kFirstLunarYear + row, m + 1, false, day});
            day += code == 2 || code == 5 || code == 6 ? 30 : 29;
            if (code >= 3) {
                months.push_back({kFirstLunarYear + row, m + 1, true, day});
                day += code == 4 || code == 6 ? 30 : 29;
            }
        }
    }
    endDay = day;
    return months;
}

// The local day of an instant given in terrestrial time, and whether it lies too near a
// midnight to judge.
long LocalDay(double julianDay, bool& nearMidnight)
{
    const double universal = julianDay - DeltaTDays(julianDay) - kUnixEpochJulianDay;
    const int year = YearOfDay(static_cast<long>(std::floor(universal)));
    const double local = universal + ZoneHours(year) / 24.0;
    const double day = std::floor(local);
    const double fraction = local - day;
    nearMidnight = fraction < MarginDays(year) || fraction > 1 - MarginDays(year);
    return static_cast<long>(day);
}

std::string Describe(const LunarMonth& month)
{
    return std::to_string(month.year) + (month.leap ? " leap " : " ") + std::to_string(month.month);
}

TEST(LunarMonthTable, KnownRows)
{
    struct Row
    {
        int year;
        const char* codes;
    };
    const Row rows[] = {
        {1841, "124112121221"}, {1842, "221211212121"}, {1900, "121121252212"},
        {2000, "221121121221"}, {2001, "222321121212"}, {2009, "221151212122"},
        {2010, "212121121212"}, {2012, "216212112121"}, {2043, "121121122122"},
    };
    for (const auto& row : rows) {
        std::string codes;
        for (BYTE code : g_lunarMonthCodes[row.year - kFirstLunarYear]) {
            codes.push_back(static_cast<char>('0' + code));
        }
        EXPECT_EQ(row.codes, codes) << row.year;
    }
}

TEST(LunarMonthTable, EveryMonthBeginsOnTheDayOfTheNewMoon)
{
    long endDay = 0;
    const std::vector<LunarMonth> months = ListMonths(endDay);
    EXPECT_EQ(DaysFromCivil(2044, 1, 30), endDay); // lunar 2044-01-01
    const double firstJulianDay = kUnixEpochJulianDay + static_cast<double>(months.front().firstDay);
    const int firstK = static_cast<int>(std::lround((firstJulianDay - 2451550.09766) / 29.530588861));
    int judged = 0;
    for (std::size_t i = 0; i <= months.size(); ++i) {
        const long tableDay = i < months.size() ? months[i].firstDay : endDay;
        bool nearMidnight = false;
        const long newMoonDay = LocalDay(NewMoon(firstK + static_cast<int>(i)), nearMidnight);
        if (nearMidnight) {
            EXPECT_LE(std::abs(newMoonDay - tableDay), 1) << i;
            continue;
        }
        ++judged;
        EXPECT_EQ(newMoonDay, tableDay) << (i < months.size() ? Describe(months[i]) : std::string("end"));
    }
    EXPECT_GT(judged, static_cast<int>(months.size()) * 9 / 10);
}

TEST(LunarMonthTable, LeapMonthsHoldNoPrincipalTerm)
{
    long endDay = 0;
    const std::vector<LunarMonth> months = ListMonths(endDay);
    int leapMonths = 0;
    for (std::size_t i = 0; i < months.size(); ++i) {
        if (!months[i].leap) {
            continue;
        }
        ++leapMonths;
        const long nextDay = i + 1 < months.size() ? months[i + 1].firstDay : endDay;
        // The low-precision sun is good to a quarter of an hour; a term within an hour of either
        // midnight is not judged.
        const double zone = ZoneHours(YearOfDay(months[i].firstDay)) / 24.0;
        const double start = kUnixEpochJulianDay + static_cast<double>(months[i].firstDay) - zone + 1.0 / 24;
        const double end = kUnixEpochJulianDay + static_cast<double>(nextDay) - zone - 1.0 / 24;
        EXPECT_EQ(std::floor(SunLongitude(start + DeltaTDays(start)) / 30),
                  std::floor(SunLongitude(end + DeltaTDays(end)) / 30))
            << Describe(months[i]);
    }
    // A leap month comes about seven times in nineteen years.
    EXPECT_GE(leapMonths, 203 * 7 / 19 - 2);
    EXPECT_LE(leapMonths, 203 * 7 / 19 + 2);
}

} // namespace
