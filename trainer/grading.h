// The check's arithmetic: how many answer boxes are wrong, and what the result
// areas print for that count in each output variant. Pure functions, so the
// windows only print what they are given.
#pragma once

#include "trainer/sheet.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace trainer {

struct Outcome {
    QString errorLine;               // the error area: the count after a blank, " 0" .. " 15"
    QString markLine;                // the mark area: " 5" .. " 2"
    std::optional<QString> message;  // the message area; none in the reward-picture variant
    std::optional<QString> praise;   // the praise strip; only a faultless check in the praise-strip variant
    bool showReward = false;         // the reward picture; only a faultless check in the reward-picture variant
};

// One error for every box whose text is not exactly its key (box i goes with key i).
int countErrors(const QStringList& answers, const QStringList& keys);

// What a check with so many errors prints in the given variant.
Outcome outcome(int errors, Variant variant);

// The whole check: count the wrong boxes, then grade the count.
Outcome grade(const QStringList& answers, const QStringList& keys, Variant variant);

// The answer key of a sheet, in box order.
QStringList keysOf(const Sheet& sheet);

}  // namespace trainer
