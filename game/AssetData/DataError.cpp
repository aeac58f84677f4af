/*
 * Builds the message of a data fault from its file, record, field and problem, leaving out an
 * empty record or field and cutting over-long parts.
 */
#include "AssetData/DataError.h"

#include <cstddef>

namespace Keldo {

namespace {
// A message quotes at most this much of any text taken from the data (a key, a value).
constexpr std::size_t kMaxPart = 300;

std::string shortened(std::string text) {
    if (text.size() <= kMaxPart) return text;
    // Taken before resize, which loses the original length. A text of 1000 characters keeps its
    // first 300 and ends in "... (1000 characters)".
    const std::size_t length = text.size();
    text.resize(kMaxPart);
    return text + "... (" + std::to_string(length) + " characters)";
}

std::string composeMessage(const std::string& file, const std::string& record, const std::string& field,
                           const std::string& problem) {
    std::string message = file;
    if (!record.empty()) message += ": " + record;
    if (!field.empty()) message += ": " + field;
    return message + ": " + problem;
}
} // namespace

DataError::DataError(std::string file, std::string record, std::string field, std::string problem)
    : std::runtime_error(""),
      file_(shortened(std::move(file))),
      record_(shortened(std::move(record))),
      field_(shortened(std::move(field))),
      problem_(shortened(std::move(problem))) {
    // The base is built before the members, so it starts empty and gets its text here, from the
    // parts already shortened.
    static_cast<std::runtime_error&>(*this) = std::runtime_error(composeMessage(file_, record_, field_, problem_));
}

} // namespace Keldo
