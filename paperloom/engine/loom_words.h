#ifndef LOOM_WORDS_H
#define LOOM_WORDS_H

#include <QString>

// Numbers and money amounts written in words.
QString amountToWordsUkr(double amount, bool currencyWords);
QString amountToWordsRus(double amount, int currency);
QString numberToWordsEng(double number);
QString amountToWords(double amount, const QString &language);

#endif
