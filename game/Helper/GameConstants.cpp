/*
 * Turns date-times into the fixed text form and back, and numbers the weeks. Parsing walks one
 * cursor through the text, each helper advancing it past what it accepted, and the first mismatch
 * ends the chain.
 */
#include "Helper/GameConstants.h"

#include <cstdio>

namespace Keldo {
namespace {

// Reads 1 to `maxDigits` digits; false when there are none.
bool readNumber(std::string_view text, std::size_t& pos, int maxDigits, int& value) {
    // Digits past maxDigits stay unread, so in "123/" the 3 is left for the next expect, which
    // then fails.
    std::size_t start = pos;
    value = 0;
    while (pos < text.size() && pos - start < std::size_t(maxDigits) && text[pos] >= '0' && text[pos] <= '9')
        value = value * 10 + (text[pos++] - '0');
    return pos > start;
}

bool expect(std::string_view text, std::size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}

} // namespace

std::string Culture::formatDateTime(const Engine::DateTime& value) const {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d:%02d", value.month(), value.day(), value.year(),
                  value.hour(), value.minute(), value.second());
    return buf;
}

std::optional<Engine::DateTime> Culture::parseDateTime(std::string_view text) const {
    std::size_t pos = 0;
    int month, day, year, hour, minute, second;
    bool ok = readNumber(text, pos, 2, month) && expect(text, pos, '/') && readNumber(text, pos, 2, day) &&
              expect(text, pos, '/') && readNumber(text, pos, 4, year) && expect(text, pos, ' ') &&
              readNumber(text, pos, 2, hour) && expect(text, pos, ':') && readNumber(text, pos, 2, minute) &&
              expect(text, pos, ':') && readNumber(text, pos, 2, second) && pos == text.size();
    // The six numbers are read only when ok is true, since a chain that stopped early leaves the
    // later ones unset.
    if (!ok || !Engine::DateTime::valid(year, month, day, hour, minute, second)) return std::nullopt;
    return Engine::DateTime(year, month, day, hour, minute, second);
}

// For Sunday 1 January 2023 offset is 1 and day is -1, so the loop moves to 31 December 2022;
// there dayOfYear is 364, offset 2, and 362 / 7 + 1 gives week 52. That second pass always ends
// the loop.
int Culture::weekOfYear(const Engine::DateTime& value) const {
    constexpr int monday = 1;
    Engine::DateTime date = value.date();
    while (true) {
        int dayOfYear = date.dayOfYear() - 1;
        int dayOfWeekOfJan1 = ((date.dayOfWeek() - dayOfYear % 7) + 7) % 7;
        // Days from 1 January to the year's first Monday, 0 to 6.
        int offset = (monday - dayOfWeekOfJan1 + 14) % 7;
        int day = dayOfYear - offset;
        if (day >= 0) return day / 7 + 1;
        date = date.addDays(-(dayOfYear + 1));
    }
}

const Culture& GameConstants::fixedCulture() {
    static const Culture culture("invariant");
    return culture;
}

} // namespace Keldo
