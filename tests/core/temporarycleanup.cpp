// The clean-up of tst_staletemporaries, for a run as another user than the
// test's (mode bits stop nobody with root's rights):
//
//     vellumix-temporarycleanup FOLDER
//
// It removes the temporaries in FOLDER that nobody holds locked, as the next
// batch or Save As there does, and says how many went.
#include "staletemporaries.h"

#include <QString>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2)
        return 64;
    std::printf("%d\n", removeStaleTemporaries(QString::fromLocal8Bit(argv[1])));
    return 0;
}
