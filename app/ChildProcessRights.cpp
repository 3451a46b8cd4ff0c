/*
 * Passes the network-administration capability on to started commands on Linux by raising it as an
 * ambient right; on other systems it reports success and changes nothing.
 */
#include "ChildProcessRights.h"

#include <QtGlobal>

#ifdef Q_OS_LINUX
#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

bool ChildProcessRights::PassNetworkAdministration()
{
#ifdef Q_OS_LINUX
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct sets[_LINUX_CAPABILITY_U32S_3] = {};
    // Reads this thread's capability sets; version 3 keeps them in two 32-bit words, so
    // CAP_TO_INDEX picks the word and CAP_TO_MASK the bit.
    if (syscall(SYS_capget, &header, sets) != 0)
        return false;
    __user_cap_data_struct &word = sets[CAP_TO_INDEX(CAP_NET_ADMIN)];
    const quint32 bit = CAP_TO_MASK(CAP_NET_ADMIN);
    if (!(word.permitted & bit))
        return false;
    // An ambient right must be both permitted and inheritable.
    word.inheritable |= bit;
    if (syscall(SYS_capset, &header, sets) != 0)
        return false;
    // With the bit now permitted and inheritable, the ambient raise is allowed; its result is the
    // answer.
    return prctl(PR_CAP_AMBIENT, PR_CAP_AMBIENT_RAISE, CAP_NET_ADMIN, 0, 0) == 0;
#else
    return true;
#endif
}
