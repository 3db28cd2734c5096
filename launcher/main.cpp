/*
 * Hands the arguments to runLauncher and returns its exit code.
 */
#include "Launcher.h"

int main(int argc, char** argv)
{
    return launcher::runLauncher(argc, argv);
}
