/*
 * Declares the overloads that fill shared records and enumerations from JSON. The type of the
 * output argument alone picks the overload: readFields takes a record apart key by key through a
 * RecordReader, while readData turns one JSON value into an enumeration member.
 */
#pragma once
#include "AssetData/BuffFormation.h"
#include "AssetData/DataReader.h"
#include "AssetData/PackageItem.h"
#include "AssetData/BuffTypes.h"
#include "Helper/TimedRewardInfo.h"
#include "ZorvFoundation/Utility/EffectStat.h"
#include "ZorvFoundation/Utility/MinMax.h"
#include "ZorvFoundation/Utility/StringFormation.h"
#include "ZorvFoundation/Utility/ValueFormation.h"
#include "ZorvFoundation/Utility/ValueIncrement.h"

namespace Keldo {

// Field readers of the records that many tables nest; each reads every field of the record.
void readFields(RecordReader& reader, MinMaxInt& out);
void readFields(RecordReader& reader, ValueFormation& out);
// ValueIncrement derives from ValueFormation, so without this overload a call would still compile,
// bind to the base one and leave the two increment fields unread.
void readFields(RecordReader& reader, ValueIncrement& out);
void readFields(RecordReader& reader, StringFormation& out);
void readFields(RecordReader& reader, StringValueIncrement& out);
void readFields(RecordReader& reader, EffectStat& out);
void readFields(RecordReader& reader, TimedRewardInfo& out);
void readFields(RecordReader& reader, BuffValue& out);
void readFields(RecordReader& reader, BuffTarget& out);
void readFields(RecordReader& reader, PackageItem& out);
void readFields(RecordReader& reader, ListPackageItem& out);
void readFields(RecordReader& reader, PackagePricing& out);
void readFields(RecordReader& reader, BuffFormation& out);
void readFields(RecordReader& reader, BuffIncrement& out);
void readFields(RecordReader& reader, ListBuffFormation& out);
void readFields(RecordReader& reader, TalentDisplay& out);

// An enumeration is a single string with no keys of its own, so these take the value itself, plus
// the place to name when it is rejected.
void readData(const DataJson& json, StackType& out, const DataPlace& place);
void readData(const DataJson& json, TimedRewardId& out, const DataPlace& place);
void readData(const DataJson& json, TimedStyle& out, const DataPlace& place);
void readData(const DataJson& json, TimedCycle& out, const DataPlace& place);

} // namespace Keldo
