/*
 * Fills shared data records and enumerations from JSON. Each readFields overload passes a record's
 * keys and the members they fill to the RecordReader, and each key is spelled exactly like its
 * member. The readData overloads handle enumerations written as names: they all go through
 * readForeignEnum, which differs only in the lookup function it is given and reports bad input
 * through the DataPlace.
 */
#include "AssetData/AssetRecordReaders.h"

namespace Keldo {

namespace {

// Names of enumerations declared outside the data folder; they come with their own name lookups.
template <typename E, typename Parse>
void readForeignEnum(const DataJson& json, E& out, const DataPlace& place, std::string_view typeName, Parse parse) {
    // The type is checked first because get_ref throws its own error on a value that is not a
    // string, and that error would not carry the place.
    if (!json.is_string()) place.fail("expected a " + std::string(typeName) + " name");
    const auto& name = json.get_ref<const std::string&>();
    const std::optional<E> member = parse(name);
    if (!member) place.fail("\"" + name + "\" is not a member of " + std::string(typeName));
    // Reached with a member only if fail() does not return; dereferencing an empty optional is
    // undefined. Writing last also means that a rejected name leaves `out` as it was.
    out = *member;
}

} // namespace

void readFields(RecordReader& reader, MinMaxInt& out) {
    reader.field("min", out.min);
    reader.field("max", out.max);
}

void readFields(RecordReader& reader, ValueFormation& out) {
    reader.field("isPercentage", out.isPercentage);
    reader.field("value", out.value);
}

void readFields(RecordReader& reader, ValueIncrement& out) {
    // The cast selects the base overload. Without it the call would pick this same function again
    // and recurse without end. The base's keys are read from the same reader, so all four keys sit
    // side by side in one JSON object.
    readFields(reader, static_cast<ValueFormation&>(out));
    reader.field("incrementValue", out.incrementValue);
    reader.field("incrementInterval", out.incrementInterval);
}

void readFields(RecordReader& reader, StringFormation& out) {
    reader.field("content", out.content);
    reader.field("listValue", out.listValue);
}

void readFields(RecordReader& reader, StringValueIncrement& out) {
    reader.field("content", out.content);
    reader.field("listValue", out.listValue);
}

void readFields(RecordReader& reader, EffectStat& out) {
    reader.field("stackType", out.stackType);
    reader.field("value", out.value);
    reader.field("duration", out.duration);
    reader.field("cooldown", out.cooldown);
}

void readFields(RecordReader& reader, TimedRewardInfo& out) {
    reader.field("rewardId", out.rewardId);
    reader.field("timedStyle", out.timedStyle);
    reader.field("timedHourEachStep", out.timedHourEachStep);
    reader.field("stepLimit", out.stepLimit);
    reader.field("timedCycle", out.timedCycle);
}

void readFields(RecordReader& reader, BuffValue& out) {
    reader.field("value", out.value);
    reader.field("percent", out.percent);
}

void readFields(RecordReader& reader, BuffTarget& out) {
    reader.field("entity", out.entity);
    reader.field("stat", out.stat);
    reader.field("grade", out.grade);
}

// Both `amount` and `rangedAmount` are read whatever `randomAmount` says; choosing between them is
// left to the code that uses the record.
void readFields(RecordReader& reader, PackageItem& out) {
    reader.field("rewardType", out.rewardType);
    reader.field("randomAmount", out.randomAmount);
    reader.field("amount", out.amount);
    reader.field("rangedAmount", out.rangedAmount);
    reader.field("itemId", out.itemId);
}

void readFields(RecordReader& reader, ListPackageItem& out) { reader.field("listPackage", out.listPackage); }

void readFields(RecordReader& reader, PackagePricing& out) {
    reader.field("priceCurrency", out.priceCurrency);
    reader.field("pid", out.pid);
    reader.field("price", out.price);
}

void readFields(RecordReader& reader, BuffFormation& out) {
    reader.field("target", out.target);
    reader.field("buffValue", out.buffValue);
    reader.field("isShortDesc", out.isShortDesc);
}

// Takes the same three keys as BuffFormation, so the JSON does not tell the two apart: the type of
// `out` does.
void readFields(RecordReader& reader, BuffIncrement& out) {
    reader.field("target", out.target);
    reader.field("buffValue", out.buffValue);
    reader.field("isShortDesc", out.isShortDesc);
}

void readFields(RecordReader& reader, ListBuffFormation& out) { reader.field("list", out.list); }

void readFields(RecordReader& reader, TalentDisplay& out) {
    reader.field("buffTarget", out.buffTarget);
    reader.field("icon", out.icon);
}

void readData(const DataJson& json, StackType& out, const DataPlace& place) {
    // EffectStat's owner gives StackType no name table; these are its members as declared.
    readForeignEnum(json, out, place, "StackType", [](const std::string& name) -> std::optional<StackType> {
        // The match is exact, case included: "StackTime" is accepted, while "stackTime" falls
        // through to nullopt and is reported as not a member of StackType. A member added to
        // StackType needs a line here before data can name it.
        if (name == "NoStackLonger") return StackType::NoStackLonger;
        if (name == "NoStackShorter") return StackType::NoStackShorter;
        if (name == "StackValue") return StackType::StackValue;
        if (name == "StackTime") return StackType::StackTime;
        // nullopt and StackType are different types, so the lambda has to spell out its optional
        // return type.
        return std::nullopt;
    });
}

void readData(const DataJson& json, TimedRewardId& out, const DataPlace& place) {
    readForeignEnum(json, out, place, "TimedRewardId", timedRewardIdFromName);
}

void readData(const DataJson& json, TimedStyle& out, const DataPlace& place) {
    readForeignEnum(json, out, place, "TimedStyle", timedStyleFromName);
}

void readData(const DataJson& json, TimedCycle& out, const DataPlace& place) {
    readForeignEnum(json, out, place, "TimedCycle", timedCycleFromName);
}

} // namespace Keldo
