#pragma once
#include <stdexcept>
#include <string>

namespace Keldo {

// A fault in the authored game data: what() reads "<file>: <record>: <field>: <problem>", where
// the record is "id N", "index N" or a key, and the field is a path such as "listSkill[0].icon".
// A fault of the file as a whole (unreadable, not JSON) has an empty record and field. Each part
// is cut to a few hundred characters, so a hostile text is never echoed whole.
class DataError : public std::runtime_error {
public:
    DataError(std::string file, std::string record, std::string field, std::string problem);

    const std::string& file() const { return file_; }
    const std::string& record() const { return record_; }
    const std::string& field() const { return field_; }
    const std::string& problem() const { return problem_; }

private:
    std::string file_;
    std::string record_;
    std::string field_;
    std::string problem_;
};

} // namespace Keldo
