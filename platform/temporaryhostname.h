#pragma once

#include <QString>

// This machine's name as our temporary files carry it, so that in a folder
// shared over the network each machine knows its own: the host name as
// QSysInfo::machineHostName gives it (the name QLockFile keeps), with every
// character other than a letter, a digit, "." and "_" written as %XX. It
// therefore holds no "-", which separates the parts of those names, and no
// character a file name cannot hold. A name too long to leave room for the
// rest of a file name becomes a digest of itself; a machine without a name
// is "localhost".
QString temporaryHostName();
