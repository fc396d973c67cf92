#pragma once

#include <QString>

// The login name of the user this process runs as (the effective user), the
// name the single-instance guard keys on. When the account database has no
// entry for the user, the USER environment variable stands in.
QString windowsUserName();
