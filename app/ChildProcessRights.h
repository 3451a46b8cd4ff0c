#ifndef CHILDPROCESSRIGHTS_H
#define CHILDPROCESSRIGHTS_H

// The program clears the ARP cache with an outside command, which needs the right to administer
// the network. When the program was given that right as a file capability (setcap) instead of
// running as root, the right is kept for the commands it starts; elsewhere nothing changes.
class ChildProcessRights
{
public:
    // Call it before the threads that start such commands exist: threads take the rights of
    // the thread that creates them. True when the program has the right and commands started
    // afterwards have it too.
    static bool PassNetworkAdministration();
};

#endif
