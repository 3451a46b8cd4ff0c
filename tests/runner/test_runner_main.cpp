/*
 * The registry picks the test to run from the first argument.
 */
#include "TestRegistry.h"

int main(int argc, char **argv)
{
    return TestRegistry::Run(argc, argv);
}
