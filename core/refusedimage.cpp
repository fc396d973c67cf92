#include "refusedimage.h"

#include "animationcheck.h"
#include "icnscheck.h"

bool isRefusedImage(const QString &path)
{
    return isDamagedIcns(path) || isRefusedAnimation(path);
}
