// libFuzzer target: a received UDP datagram through the command frame parser.

#include "Command.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Command frame;
    if (!frame.ParseByteArray(QByteArray(reinterpret_cast<const char *>(data), int(size))))
        return 0;
    // What a parsed frame writes out must parse again into the same bytes.
    const QByteArray again = frame.ToByteArray();
    Command copy;
    if (!copy.ParseByteArray(again) || copy.ToByteArray() != again)
        __builtin_trap();
    return 0;
}
