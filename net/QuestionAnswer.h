#ifndef QUESTIONANSWER_H
#define QUESTIONANSWER_H

// The answer to a yes-or-no question that a worker asks the main window through a blocking call.
// A window that has closed answers nothing (WindowCallGate drops the call), and the call returns
// the value-initialised WindowClosed: neither yes nor no, so a "No" that acts (the cloud unlink,
// say) is never taken for it.
enum class QuestionAnswer { WindowClosed = 0, No, Yes };

#endif
