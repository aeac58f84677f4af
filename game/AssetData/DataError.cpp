#include "AssetData/DataError.h"

namespace Keldo {

namespace {
std::string composeMessage(const std::string& file, const std::string& record, const std::string& field,
                           const std::string& problem) {
    std::string message = file;
    if (!record.empty()) message += ": " + record;
    if (!field.empty()) message += ": " + field;
    return message + ": " + problem;
}
} // namespace

DataError::DataError(std::string file, std::string record, std::string field, std::string problem)
    : std::runtime_error(composeMessage(file, record, field, problem)),
      file_(std::move(file)),
      record_(std::move(record)),
      field_(std::move(field)),
      problem_(std::move(problem)) {}

} // namespace Keldo
