/*
 * Splits a count of seconds by integer division and joins the padded fields into a text. The
 * largest unit is not wrapped: 6000 seconds give "100M 00S".
 */
#include "data/ConversionTime.h"

namespace gg::DataCollection {

namespace {
// The first field of each format is padded by testing the whole time, the others by their own value.
std::string Padded(int value, bool pad) {
    return (pad ? "0" : "") + std::to_string(value);
}
}  // namespace

std::string ConversionTime::ConversionMinuteAndSecond(int time) {
    const int minutes = time / 60;
    const int seconds = time % 60;
    // For times from zero up, time < 600 is the same test as minutes < 10.
    return Padded(minutes, time < 600) + "M " + Padded(seconds, seconds < 10) + "S";
}

std::string ConversionTime::ConversionMinuteAndSecondWithoutM(int time) {
    const int minutes = time / 60;
    const int seconds = time % 60;
    return Padded(minutes, time < 600) + ":" + Padded(seconds, seconds < 10);
}

std::string ConversionTime::ConversionSecondReturnTime(int time) {
    const int hours = time / 3600;
    const int minutes = time % 3600 / 60;
    const int seconds = time % 60;
    return Padded(hours, time < 36000) + ":" + Padded(minutes, minutes < 10) + ":" + Padded(seconds, seconds < 10);
}

std::string ConversionTime::ConversionSecondReturnTimeDayHourAndMinute(int time) {
    const int days = time / 86400;
    // Whole hours less those already counted as days: 200000 s is 2 days and 55 hours in all,
    // leaving 55 - 48 = 7, so "02D 07H 33M".
    const int hours = time / 3600 - days * 24;
    const int minutes = time % 3600 / 60;
    return Padded(days, time < 864000) + "D " + Padded(hours, hours < 10) + "H " + Padded(minutes, minutes < 10) + "M";
}

}  // namespace gg::DataCollection
