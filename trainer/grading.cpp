// The grading rules and the literals each output variant prints.
#include "trainer/grading.h"

namespace trainer {

// Only as many boxes as keys are checked: an answer missing for key i counts as an empty string,
// so it is wrong unless that key is empty, and answers past the last key are never looked at.
int countErrors(const QStringList& answers, const QStringList& keys)
{
    int errors = 0;
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const QString answer = i < answers.size() ? answers[i] : QString();
        if (answer != keys[i])  // exactly: no trimming, case and leading zeros count
            ++errors;
    }
    return errors;
}

namespace {

// The four rules, checked in this order; exactly one holds for any count.
enum class Rule { Faultless, Few, Several, Many };

// Example ranges: 0 is Faultless, 1 or 2 Few, 3 to 6 Several, and anything else, 7 or more or a
// negative count, falls through to Many, whose mark is " 2".
Rule ruleFor(int errors)
{
    if (errors == 0)
        return Rule::Faultless;
    if (errors == 1 || errors == 2)
        return Rule::Few;
    if (errors >= 3 && errors <= 6)
        return Rule::Several;
    return Rule::Many;
}

// The mark keeps a leading blank like the error line; the final empty return is reached only for a
// value outside the four rules.
QString markFor(Rule rule)
{
    switch (rule) {
    case Rule::Faultless: return QStringLiteral(" 5");
    case Rule::Few: return QStringLiteral(" 4");
    case Rule::Several: return QStringLiteral(" 3");
    case Rule::Many: return QStringLiteral(" 2");
    }
    return {};
}

// Returns no message for RewardPicture; OneError is the only variant that looks at the count
// itself, telling one error from two within Few, and the leading blanks of each literal are
// printed as given.
std::optional<QString> messageFor(Rule rule, int errors, Variant variant)
{
    switch (variant) {
    case Variant::PraiseStrip:
        switch (rule) {
        case Rule::Faultless: return QStringLiteral("  Отлично получилось!");
        case Rule::Few: return QStringLiteral("Надо ещё потренироваться!");
        case Rule::Several: return QStringLiteral(" Надо ещё тренироваться!");
        case Rule::Many: return QStringLiteral("  Надо ещё тренироваться!");
        }
        break;
    case Variant::OneError:
        switch (rule) {
        case Rule::Faultless: return QStringLiteral(" Отлично! Всё правильно!");
        case Rule::Few:
            return errors == 1 ? QStringLiteral(" Хорошо, но есть ошибка!") : QStringLiteral("  Есть ошибки!");
        case Rule::Several: return QStringLiteral("  Есть ошибки!");
        case Rule::Many: return QStringLiteral("  Надо тренироваться!");
        }
        break;
    case Variant::ShortMessage:
        switch (rule) {
        case Rule::Faultless: return QStringLiteral("Отлично!");
        case Rule::Few:
        case Rule::Several: return QStringLiteral("Надо проверить!");
        case Rule::Many: return QStringLiteral("Будем тренироваться!");
        }
        break;
    case Variant::RewardPicture:
        break;
    }
    return std::nullopt;
}

}  // namespace

// Example: 0 errors in PraiseStrip gives " 0", " 5", a message and the praise line; the same count
// in RewardPicture gives no message and showReward true.
Outcome outcome(int errors, Variant variant)
{
    const Rule rule = ruleFor(errors);
    Outcome result;
    result.errorLine = QLatin1Char(' ') + QString::number(errors);
    result.markLine = markFor(rule);
    result.message = messageFor(rule, errors, variant);
    if (rule == Rule::Faultless && variant == Variant::PraiseStrip)
        result.praise = QStringLiteral(" Молодец!");
    result.showReward = rule == Rule::Faultless && variant == Variant::RewardPicture;
    return result;
}

Outcome grade(const QStringList& answers, const QStringList& keys, Variant variant)
{
    return outcome(countErrors(answers, keys), variant);
}

// Key i belongs to exercise i, the same order the layouts number their answer boxes in, so
// countErrors pairs each box with its own key.
QStringList keysOf(const Sheet& sheet)
{
    QStringList keys;
    for (const Exercise& exercise : sheet.exercises)
        keys << QString::fromUtf8(exercise.key);
    return keys;
}

}  // namespace trainer
