/*
 * Registers three native functions in a Qt Script engine's global object and builds escaped script
 * string literals. Sum reads aggregates from the LoomValueRegister given to install as the
 * function's data pointer, so that register must stay alive while the engine can call Sum. Sum
 * also reads the script global showInGroup to choose group scope. NumberToWords and Frac take
 * their number through numberArgument, which accepts script numbers or numeric text.
 */
#include "loomscriptfunctions.h"

#include "loom_words.h"
#include "loomvalueregister.h"

#include <QScriptContext>
#include <QScriptEngine>

#include <cmath>

void LoomScriptFunctions::install(QScriptEngine &script, const LoomValueRegister *values)
{
    QScriptValue global = script.globalObject();
    global.setProperty(QStringLiteral("Sum"),
                       script.newFunction(&LoomScriptFunctions::sum, const_cast<LoomValueRegister *>(values)));
    global.setProperty(QStringLiteral("NumberToWords"), script.newFunction(&LoomScriptFunctions::numberToWords));
    global.setProperty(QStringLiteral("Frac"), script.newFunction(&LoomScriptFunctions::frac));
}

QString LoomScriptFunctions::stringLiteral(const QString &text)
{
    QString literal;
    literal.reserve(text.size() + 2);
    literal += QLatin1Char('\'');
    for (const QChar c : text) {
        const ushort code = c.unicode();
        if (c == QLatin1Char('\\') || c == QLatin1Char('\'') || c == QLatin1Char('"') || code < 0x20
            || code == 0x2028 || code == 0x2029)
            literal += QStringLiteral("\\u%1").arg(code, 4, 16, QLatin1Char('0'));
        else
            literal += c;
    }
    literal += QLatin1Char('\'');
    return literal;
}

// Argument 0 is the aggregate kind and argument 1 the value name. An Int result returns as a
// script integer; any other result returns as a double, so an invalid QVariant gives 0.
QScriptValue LoomScriptFunctions::sum(QScriptContext *context, QScriptEngine *script, void *values)
{
    const auto *registerOfValues = static_cast<const LoomValueRegister *>(values);
    const int kind = context->argument(0).toInt32();
    const QString name = context->argument(1).toString();
    const bool inGroup = script->globalObject().property(QStringLiteral("showInGroup")).toBool();
    const QVariant result = registerOfValues->aggregate(kind, name, inGroup);
    if (result.type() == QVariant::Int)
        return QScriptValue(result.toInt());
    return QScriptValue(result.toDouble());
}

// The argument's text read as a number; a script number is taken as it is, so that Infinity stays infinite.
double LoomScriptFunctions::numberArgument(const QScriptValue &argument)
{
    if (argument.isNumber())
        return argument.toNumber();
    return argument.toString().toDouble();
}

QScriptValue LoomScriptFunctions::numberToWords(QScriptContext *context, QScriptEngine *)
{
    const QString language = context->argument(0).toString();
    const double number = numberArgument(context->argument(1));
    // Only the codes ENG and UKR give words; UKR calls amountToWordsUkr with false. Any other code
    // gives an empty string.
    if (language == QLatin1String("ENG"))
        return QScriptValue(numberToWordsEng(number));
    if (language == QLatin1String("UKR"))
        return QScriptValue(amountToWordsUkr(number, false));
    return QScriptValue(QString());
}

QScriptValue LoomScriptFunctions::frac(QScriptContext *context, QScriptEngine *)
{
    const double number = numberArgument(context->argument(0));
    // Infinity and NaN give 0 here, because converting them to int is undefined.
    if (!std::isfinite(number))
        return QScriptValue(0);
    // This gives the first two fractional digits, truncated: 12.75 gives 75, and -1.25 gives 75
    // because floor(-1.25) is -2.
    return QScriptValue(int((number - std::floor(number)) * 100.0));
}
