#ifndef BOUNDEDINTVALIDATOR_H
#define BOUNDEDINTVALIDATOR_H

#include <QIntValidator>

// An integer validator that also refuses, while typing, a number above its top that has no more
// digits than the top (QIntValidator lets such a number stand as intermediate input).
class BoundedIntValidator : public QIntValidator
{
    Q_OBJECT
public:
    BoundedIntValidator(int bottom, int top, QObject *parent);

    State validate(QString &input, int &position) const override;
};

#endif
