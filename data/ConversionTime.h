#pragma once
// Count-down texts from a number of seconds: "01M 05S", "01:05", "01:01:01", "01D 01H 01M". Fields are integer
// quotients and remainders; a field gets a leading "0" below 10.
#include <string>

namespace gg::DataCollection {

struct ConversionTime {
    static std::string ConversionMinuteAndSecond(int time);
    static std::string ConversionMinuteAndSecondWithoutM(int time);
    static std::string ConversionSecondReturnTime(int time);
    /// Seconds are dropped.
    static std::string ConversionSecondReturnTimeDayHourAndMinute(int time);
};

}  // namespace gg::DataCollection
