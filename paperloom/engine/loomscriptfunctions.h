#ifndef LOOMSCRIPTFUNCTIONS_H
#define LOOMSCRIPTFUNCTIONS_H

#include <QScriptValue>
#include <QString>

class LoomValueRegister;
class QScriptContext;
class QScriptEngine;

// The functions a report expression may call: Sum (all aggregates), NumberToWords and Frac.
class LoomScriptFunctions
{
public:
    static void install(QScriptEngine &script, const LoomValueRegister *values);
    // A text as a script string literal, quotes included, that no character of the text can end early.
    static QString stringLiteral(const QString &text);

private:
    static QScriptValue sum(QScriptContext *context, QScriptEngine *script, void *values);
    static QScriptValue numberToWords(QScriptContext *context, QScriptEngine *script);
    static QScriptValue frac(QScriptContext *context, QScriptEngine *script);
    static double numberArgument(const QScriptValue &argument);
};

#endif
