#ifndef REFUSAL_H
#define REFUSAL_H

#include <QString>
#include <functional>

// The one way a refused change is handled, in the panels, the address books and the dialogs: a
// pick, click, text or tab that a firmware, a missing device, a locked control or a one-time
// caution refuses. putBack shows the control again as it showed before the change, quietly (never
// through its own edit), then tell shows the refusal. The handler then writes nothing, so the
// stored bytes, the panel shown, the change marks and Apply stay as they were.
class Refusal
{
public:
    using PutBack = std::function<void()>;
    using Tell = std::function<void(const QString &)>;

    static void Refuse(const QString &text, const PutBack &putBack, const Tell &tell);
};

#endif
